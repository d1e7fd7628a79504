/*
 * Drives the program with outside tools and then lets Qt's event loop take in what they caused.
 * Input and property queries go through run(), which turns a tool's failure into a test failure.
 * keys(), type() and keyboardLayout() end with settle(), while clickOn() and pressKey() return at
 * once, so their effects have to be waited for with waitUntil(). whenModal() and onNextShow() are
 * to be called before the step that opens the window, because that step may not return until the
 * window closes.
 */
#include "XDisplay.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace xdisplay {

namespace {

class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void()> steps) : m_steps(std::move(steps)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Once: a window may hear of its showing twice, from Qt and from the X server.
        if (event->type() == QEvent::Show && !m_fired) {
            m_fired = true;
            // The steps run from the event loop after the show event has been dealt with, not
            // inside the filter. The timer holds its own copy of them, so they outlive this
            // object.
            QTimer::singleShot(0, m_steps);
            // A plain delete would destroy the filter while it is still running. Until the
            // deferred deletion happens it can be called again, which is what m_fired guards
            // against.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_steps;
    bool m_fired = false;
};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    // EXPECT, since ASSERT cannot be used in a function that returns a value: after a failure the
    // caller still gets whatever was printed.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << qPrintable(program) << " " << qPrintable(arguments.join(u' ')) << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

QString xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

void clickOn(const QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    // --sync holds the click back until the pointer has moved; the coordinates are those of the
    // screen, hence the mapping above.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
             QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void clickOn(const QWidget *widget)
{
    clickOn(widget, widget->rect().center());
}

void pressKey(const QString &key)
{
    xdotool({QStringLiteral("key"), key});
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of zero.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

void settle()
{
    QGuiApplication::sync();
}

void keys(const QString &sequence)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                        QStringLiteral("30")}
            + sequence.split(u' ', Qt::SkipEmptyParts));
    settle();
}

void keyboardLayout(const QString &layout)
{
    run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout});
    // The new layout is announced to the program by an X event, which should be handled before the
    // next keys arrive.
    settle();
}

void type(const QString &text)
{
    // Printable ASCII only: "cat" is typed, while "кот", or a text with a tab or line break in it,
    // is pasted whole and replaces the clipboard's contents.
    const bool latin =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (latin) {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
    } else {
        QApplication::clipboard()->setText(text);
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+v")});
    }
    settle();
}

bool giveKeyboard(QWidget *window)
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    // The X focus alone is not enough: Qt marks the window active only after its events are
    // processed, which waitUntil() does.
    return waitUntil([window] { return window->isActiveWindow(); }, std::chrono::seconds(10));
}

void whenModal(std::function<void()> steps)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    // A QPointer turns null when that window is deleted, so a new dialog at the same address is
    // not taken for the old one.
    const QPointer<QWidget> openBefore = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [poll, steps, openBefore] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == openBefore)
            return;
        // Stopped before the steps, as giveKeyboard() and the steps may run event loops in which
        // the timer would fire again.
        poll->stop();
        poll->deleteLater();
        if (giveKeyboard(modal))
            steps();
        else
            ADD_FAILURE() << "the dialog never got the keyboard";
    });
    poll->start();
}

void onNextShow(QWidget *window, std::function<void()> steps)
{
    window->installEventFilter(new ShowWatcher(std::move(steps)));
}

int colourAtTheEdges(QWidget *widget, const QColor &colour)
{
    const QImage picture = widget->grab().toImage();
    // Six logical pixels in device pixels: at a ratio of 1.5 the band is 9 wide.
    const int band = qCeil(6 * picture.devicePixelRatio());
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (x >= band && y >= band && x < picture.width() - band && y < picture.height() - band)
                continue;
            const QRgb pixel = picture.pixel(x, y);
            // The three channel differences are added up: 20, 20 and 19 make 59 and count, 20 each
            // make 60 and do not.
            count += std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
                             + std::abs(qBlue(pixel) - colour.blue())
                         < 60
                     ? 1
                     : 0;
        }
    }
    return count;
}

QString windowProperty(unsigned long window, const QString &property)
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), property});
}

std::vector<QImage> windowIcons(unsigned long window)
{
    // Every number of the property: a width, a height, that many ARGB pixels, and again.
    const QString printed = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("-notype"),
                                                          QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                                                          QStringLiteral("=$0+"), QStringLiteral("_NET_WM_ICON")});
    // Output without an equals sign gives no numbers, and so an empty result.
    const QStringList numbers = printed.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    std::vector<QImage> icons;
    qsizetype at = 0;
    const auto next = [&] { return numbers.value(at++).trimmed().toUInt(); };
    while (at + 2 <= numbers.size()) {
        const int width = static_cast<int>(next()), height = static_cast<int>(next());
        // Both sizes are consumed by now, so a 2 by 2 icon needs four more numbers from here. The
        // product is taken in qsizetype to keep large sizes from overflowing int.
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > numbers.size()) {
            ADD_FAILURE() << "a malformed _NET_WM_ICON: " << printed.left(200).toStdString();
            break;
        }
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, next());
        icons.push_back(icon);
    }
    return icons;
}

} // namespace xdisplay
