// Painting a course menu's worth of entries against painting as many plain push buttons
// of the same size: the floor that any button painted by Qt's style costs.

#include "BtnImgItList.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Builds 200 entries and 200 push buttons with the same captions and geometry, then times painting
// each set into an off-screen image. The widgets are built at the first call of menu() and shared
// by the three benchmarks through sharedMenu. Two benchmarks time one kind each; the third times
// both in each round and reports their ratio. main creates the application before any widget and
// drops the shared ones before it ends.
constexpr int entries = 200;
constexpr QSize entrySize(320, 40);

QImage badge(QColor colour, QColor around)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill must come first; it also leaves the corners
    // outside the circle in one exact colour.
    picture.fill(around);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(4, 4, 32, 32));
    return picture;
}

struct Menu {
    QWidget items;
    QWidget buttons;
    // Both lists only borrow: the widgets are children of items and buttons, which delete them.
    std::vector<QWidget *> itemList;
    std::vector<QWidget *> buttonList;

    Menu()
    {
        const QImage title = badge(QColor(47, 111, 191), Qt::white);
        const QImage mark = badge(QColor(60, 179, 74), QColor(102, 255, 0));
        for (int i = 0; i < entries; ++i) {
            const QString caption = QStringLiteral("Упражнение %1: прочитайте и послушайте текст урока").arg(i + 1);
            auto *item = new TBtnImgItListQX(&items);
            item->setGeometry(QRect(QPoint(10, 40 * i + 5), entrySize));
            item->setCaption(caption);
            item->setBitTitTransparent(true);
            item->setBitTitTransColor(0x00FFFFFF);
            item->setBitTitle(title);
            item->setBitMarkTransparent(true);
            // Read from the low byte, 0x66, 0xFF, 0x00 are 102, 255, 0: the red, green and blue
            // that surround the mark's circle. Changing one means changing the other.
            item->setBitMarkTransColor(0x0200FF66);
            item->setBitMark(mark);
            // Runs from 50% to 99% and starts again: entry 49 shows 99%, entry 50 shows 50%.
            item->setMark(QStringLiteral("%1%").arg(50 + i % 50));
            itemList.push_back(item);

            auto *button = new QPushButton(caption, &buttons);
            button->setGeometry(QRect(QPoint(10, 40 * i + 5), entrySize));
            buttonList.push_back(button);
        }
        // The last entry starts at 40 * 199 + 5 = 7965 and ends at 8005, within the height of
        // 8010.
        items.resize(340, 40 * entries + 10);
        buttons.resize(340, 40 * entries + 10);
        items.show();
        buttons.show();
    }
};

// Made at the first use and gone before the application object, whose widgets they are.
std::unique_ptr<Menu> sharedMenu;

Menu &menu()
{
    if (!sharedMenu)
        sharedMenu = std::make_unique<Menu>();
    return *sharedMenu;
}

// Paints every widget into one image, one below the other, as the menu shows them.
void paintAll(const std::vector<QWidget *> &widgets, QImage &target)
{
    QPainter painter(&target);
    int y = 0;
    for (QWidget *widget : widgets) {
        // Without DrawWindowBackground, render() does not fill the background first, so the time
        // is that of the widget's own painting and its children's.
        widget->render(&painter, QPoint(0, y), QRegion(), QWidget::DrawChildren);
        y += entrySize.height();
    }
}

QImage target()
{
    return QImage(entrySize.width(), entrySize.height() * entries, QImage::Format_ARGB32_Premultiplied);
}

void BM_PaintMenuItems(benchmark::State &state)
{
    QImage image = target();
    for (auto _ : state) {
        paintAll(menu().itemList, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintMenuItems)->Unit(benchmark::kMillisecond);

void BM_PaintPushButtons(benchmark::State &state)
{
    QImage image = target();
    for (auto _ : state) {
        paintAll(menu().buttonList, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintPushButtons)->Unit(benchmark::kMillisecond);

// Both in turn, so that the ratio compares runs under the same load of the machine.
void BM_MenuItemsAgainstPushButtons(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    QImage image = target();
    Clock::duration items{};
    Clock::duration buttons{};
    for (auto _ : state) {
        const auto start = Clock::now();
        paintAll(menu().itemList, image);
        const auto middle = Clock::now();
        paintAll(menu().buttonList, image);
        const auto end = Clock::now();
        items += middle - start;
        buttons += end - middle;
        benchmark::DoNotOptimize(image.constBits());
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["items_ms"] = ms(items);
    state.counters["push_buttons_ms"] = ms(buttons);
    // The number of rounds cancels out here: 30 ms against 20 ms gives 1.5.
    state.counters["ratio"] = ms(items) / ms(buttons);
}
BENCHMARK(BM_MenuItemsAgainstPushButtons)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Left to static destruction, the widgets would outlive the application, which goes when main
    // returns.
    sharedMenu.reset();
    return 0;
}
