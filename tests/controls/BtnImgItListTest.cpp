/*
 * Checks the menu entry widget by drawing it into an image and by sending it input. The drawing
 * tests compare the grabbed entry with a picture built from given positions, with single pixels,
 * or with a second entry that was set up in another order. The input tests put handlers on the
 * entry and count or log the calls, with the entry as the expected sender. Tests that need focus
 * or a native window show the parent window first; the others grab the entry without showing it.
 */
#include "BtnImgItList.h"

#include "MessageBox.h"
#include "ScopedBackend.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Uses the same format as grabbed() and expectedEntry(), with no alpha channel.
QImage solid(int width, int height, QColor color)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// grab() paints the widget at once, even when its window was never shown. The conversion matters
// because two QImages of different formats do not compare as equal.
QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A menu entry of the course menu's size on a window of its own.
struct Entry {
    // The window must be declared before the item, whose initializer takes its address. As the
    // parent it also deletes the item, so nothing else may.
    QWidget window;
    TBtnImgItListQX *item = new TBtnImgItListQX(&window);

    Entry()
    {
        window.resize(340, 60);
        item->setGeometry(10, 10, 320, 40);
    }
};

// The position is the top left corner of the line. drawText wants the baseline instead, so
// expectedEntry adds the font's ascent.
struct Placed {
    QPoint at;
    QString text;
};

// What the entry should look like: drawn independently from the positions a case gives.
QImage expectedEntry(const QFont &font, const QImage &title, QPoint titleAt, const QImage &mark, QPoint markAt,
                     const QList<Placed> &texts)
{
    // The size must be that of Entry's item, since images of different sizes are never equal.
    QImage image(320, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Some cases have no title or mark. Their null image draws nothing, so the position given for
    // it has no effect.
    painter.drawImage(titleAt, title);
    painter.drawImage(markAt, mark);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    for (const Placed &placed : texts)
        painter.drawText(placed.at + QPoint(0, metrics.ascent()), placed.text);
    return image;
}

} // namespace

TEST(BtnImgItList, StartsAsAPlainFocusableEntry)
{
    TBtnImgItListQX item;
    EXPECT_EQ(item.size(), QSize(150, 35));
    EXPECT_EQ(item.font().pointSize(), 10);
    EXPECT_EQ(item.fontColor(), QColor(Qt::black));
    EXPECT_EQ(item.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(item.caption().isEmpty());
    EXPECT_EQ(item.group(), 0);
    EXPECT_EQ(item.number(), 0);
    EXPECT_TRUE(item.bitTitle().isNull());
    EXPECT_TRUE(item.bitMark().isNull());
    EXPECT_FALSE(item.bitTitTransparent());
    EXPECT_FALSE(item.bitMarkTransparent());
    EXPECT_EQ(item.bitTitTransColor(), 0x00FFFFFFu);
    EXPECT_EQ(item.bitMarkTransColor(), 0x00FFFFFFu);
    EXPECT_TRUE(item.mark().isEmpty());
    // The names a window definition uses reach the same state.
    item.setProperty("Group", 3);
    // setProperty with an undeclared name would just add a dynamic property and leave group() and
    // caption() alone, so the getters prove that these names are declared ones.
    item.setProperty("Caption", QStringLiteral("Раздел"));
    EXPECT_EQ(item.group(), 3);
    EXPECT_EQ(item.caption(), QStringLiteral("Раздел"));
}

TEST(BtnImgItList, DrawsEveryPartAtItsPlace)
{
    const QImage title = solid(40, 30, Qt::red);
    const QImage mark = solid(30, 30, Qt::blue);
    const QImage lowMark = solid(30, 20, Qt::darkGreen);
    const QString longWord = QStringLiteral("Сверхдлинноесловокотороеникакневлезаетводнустроку");
    // The widths are measured with a new entry's own font, so the expected positions follow the
    // font the platform supplies.
    const QFontMetrics metrics(TBtnImgItListQX().font());
    const int markTextWidth = metrics.horizontalAdvance(QStringLiteral("85%"));
    // A second line too long for the room between the title and the mark ends with "…": the
    // longest start of it that stays narrower than the room with the "…".
    const int room = 320 - 40 - 30;
    QString cutWord = longWord;
    // The room is 320 - 40 - 30 = 250 pixels. A start that is exactly 250 wide together with the
    // "…" is still cut; one of 249 stays.
    while (metrics.horizontalAdvance(cutWord + QChar(0x2026)) >= room)
        cutWord.chop(1);
    // The "…" is added even if the loop cut nothing, so longWord has to be wider than the room by
    // itself.
    cutWord += QChar(0x2026);

    // The pictures and texts are what the case sets on the entry; the two positions and the placed
    // lines are what must come out.
    struct DrawCase {
        const char *what;
        QImage title;
        QImage mark;
        QString markText;
        QString caption;
        QPoint titleAt;
        QPoint markAt;
        QList<Placed> texts;
    };
    // The numbers follow from the 320 by 40 entry and its 10 point font. A title 30 high starts at
    // (40 - 30) / 2 = 5, and a mark 30 wide at 320 - 30 = 290. A single line has its top at 20 -
    // 10 / 2 = 15, and two lines have theirs at 5 and 25, the quarter heights 10 and 30 less the
    // same 5. Text begins where the title ends, at 40, or at 0 without one.
    const DrawCase cases[] = {
        {"title at the left, mark at the right with the title's top", title, mark, "", "", {0, 5}, {290, 5}, {}},
        {"a mark lower than the title keeps the title's top", title, lowMark, "", "", {0, 5}, {290, 5}, {}},
        {"without a title the mark's top is at mid height", QImage(), lowMark, "", QStringLiteral("Урок"), {0, 0},
         {290, 20}, {{{0, 15}, QStringLiteral("Урок")}}},
        {"the mark text ends where the mark picture begins", title, mark, QStringLiteral("85%"), "", {0, 5}, {290, 5},
         {{{290 - markTextWidth, 15}, QStringLiteral("85%")}}},
        {"a caption that fits is one line at mid height after the title", title, mark, "",
         QStringLiteral("Урок 1. Знакомство"), {0, 5}, {290, 5}, {{{40, 15}, QStringLiteral("Урок 1. Знакомство")}}},
        {"a caption that does not fit breaks after its last fitting word", title, mark, "",
         QStringLiteral("Урок ") + longWord, {0, 5}, {290, 5},
         {{{40, 5}, QStringLiteral("Урок ")}, {{40, 25}, cutWord}}},
        {"a first word that does not fit goes to the second line", title, mark, "", longWord, {0, 5}, {290, 5},
         {{{40, 25}, cutWord}}},
        {"an ampersand is drawn as it is", QImage(), QImage(), "", QStringLiteral("Rock & Roll"), {0, 0}, {320, 20},
         {{{0, 15}, QStringLiteral("Rock & Roll")}}},
    };
    for (const DrawCase &c : cases) {
        Entry entry;
        entry.item->setBitTitle(c.title);
        entry.item->setBitMark(c.mark);
        entry.item->setMark(c.markText);
        entry.item->setCaption(c.caption);
        const QImage expected =
            expectedEntry(entry.item->font(), c.title, c.titleAt, c.mark, c.markAt, c.texts);
        // Compares the whole picture, so a stray line, a focus frame or a text that is drawn twice
        // fails the case as well.
        EXPECT_EQ(grabbed(*entry.item), expected) << c.what;
    }
}

TEST(BtnImgItList, TheSplitLinesSitAtTheFixedHeightsOfA40PixelEntry)
{
    // Independent of the font's pixel height: the lines sit by half the point size.
    Entry entry;
    // There are no pictures here, so both lines start at the left edge. The first word is short
    // enough to fit and the 80 letters after it are not, which forces the split.
    entry.item->setCaption(QStringLiteral("Ж ") + QString(80, u'Ж'));
    const QImage image = grabbed(*entry.item);
    // Finds the first row in the range with a dark pixel among the 30 leftmost columns. It gives
    // -1 when there is none, and the lower bounds checked below then fail.
    const auto inkRows = [&](int from, int to) {
        int first = -1;
        for (int y = from; y < to && first < 0; ++y)
            for (int x = 0; x < 30; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    first = y;
        return first;
    };
    const int ascent = QFontMetrics(entry.item->font()).ascent();
    const int firstInk = inkRows(0, 40);
    // A letter's ink begins somewhere below the top of its line, depending on the font, so the
    // check allows the whole ascent: rows 5 up to, but not including, 5 + ascent.
    EXPECT_GE(firstInk, 5);
    EXPECT_LT(firstInk, 5 + ascent);
    // The search starts below the first line's baseline. Ж does not reach under it, so the ink
    // found next belongs to the second line.
    const int secondInk = inkRows(5 + ascent + 1, 40);
    EXPECT_GE(secondInk, 25);
    EXPECT_LT(secondInk, 25 + ascent);
}

TEST(BtnImgItList, AChangeAfterTheFirstPaintShowsAsIfItHadBeenSetFirst)
{
    using Change = std::function<void(TBtnImgItListQX *)>;
    QFont large = TBtnImgItListQX().font();
    large.setPointSize(14);
    const struct {
        const char *what;
        Change change;
    } cases[] = {
        {"mark text", [](TBtnImgItListQX *b) { b->setMark(QStringLiteral("100%")); }},
        {"caption", [](TBtnImgItListQX *b) { b->setCaption(QStringLiteral("Урок 2. Погода и времена года")); }},
        {"font", [&](TBtnImgItListQX *b) { b->setFont(large); }},
        {"size", [](TBtnImgItListQX *b) { b->resize(200, 60); }},
        {"title picture", [](TBtnImgItListQX *b) { b->setBitTitle(solid(20, 36, Qt::magenta)); }},
        {"mark picture", [](TBtnImgItListQX *b) { b->setBitMark(solid(50, 10, Qt::cyan)); }},
    };
    const auto prepare = [](TBtnImgItListQX *b) {
        b->setCaption(QStringLiteral("Урок 1. Знакомство с героями курса"));
        b->setBitTitle(solid(40, 30, Qt::red));
        b->setBitMark(solid(30, 30, Qt::blue));
        b->setMark(QStringLiteral("85%"));
    };
    for (const auto &c : cases) {
        Entry changed;
        prepare(changed.item);
        changed.window.show();
        // The image is dropped. The call is here to make the entry paint once with its old values,
        // so that a layout kept from that paint would be out of date after the change.
        grabbed(*changed.item);
        c.change(changed.item);

        // This entry gets the same change before it is painted at all, so it shows what a layout
        // made from the new values looks like.
        Entry direct;
        prepare(direct.item);
        c.change(direct.item);
        EXPECT_EQ(grabbed(*changed.item), grabbed(*direct.item)) << c.what;
        // If a change were invisible, the comparison above would pass without proving anything.
        // This one makes sure that the change alters the picture.
        EXPECT_NE(grabbed(*changed.item), [&] {
            Entry unchanged;
            prepare(unchanged.item);
            return grabbed(*unchanged.item);
        }()) << c.what << " made no difference";
    }
}

TEST(BtnImgItList, LeavesOutTheTransparentColourOnlyWhenAsked)
{
    // The same colour as 0x0200FF66 below: red 0x66 = 102, green 0xFF = 255, blue 0.
    const QRgb courseGreen = qRgb(102, 255, 0);
    QImage mark = solid(30, 30, courseGreen);
    mark.setPixel(15, 15, qRgb(0, 0, 255));
    // At 40 pixels the title fills the entry's height, so its top is at 0. The mark takes that
    // top, and its pixel (15, 15) appears at (305, 15).
    QImage title = solid(40, 40, Qt::red);

    Entry entry;
    entry.item->setBitMarkTransparent(true);
    entry.item->setBitMarkTransColor(0x0200FF66); // the flag byte takes no part
    entry.item->setBitTitTransColor(0x000000FF);  // red, but the title is drawn opaque
    entry.item->setBitMark(mark);
    entry.item->setBitTitle(title);
    QImage image = grabbed(*entry.item);
    // This is pixel (5, 10) of the mark. It is green, so it is left out and the white ground
    // shows.
    EXPECT_EQ(image.pixel(295, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(290 + 15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));

    entry.item->setBitTitTransparent(true);
    entry.item->repaint();
    image = grabbed(*entry.item);
    // The key was red from the start; turning transparency on is enough to make it count, and the
    // red title gives way to white.
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(BtnImgItList, FramesTheFocusedEntryWithADottedLine)
{
    QWidget window;
    auto *first = new TBtnImgItListQX(&window);
    auto *second = new TBtnImgItListQX(&window);
    first->setGeometry(10, 5, 320, 40);
    second->setGeometry(10, 45, 320, 40);
    window.show();
    // A widget has keyboard focus only in the active window, so without this line hasFocus() could
    // stay false after setFocus().
    QApplication::setActiveWindow(&window);
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());

    // Counts black pixels along the four edges. The corners lie on a row and on a column and are
    // counted twice.
    const auto frameDots = [](TBtnImgItListQX *item) {
        const QImage image = grabbed(*item);
        int dots = 0;
        for (int x = 0; x < image.width(); ++x)
            dots += (image.pixel(x, 0) == qRgb(0, 0, 0)) + (image.pixel(x, image.height() - 1) == qRgb(0, 0, 0));
        for (int y = 0; y < image.height(); ++y)
            dots += (image.pixel(0, y) == qRgb(0, 0, 0)) + (image.pixel(image.width() - 1, y) == qRgb(0, 0, 0));
        return dots;
    };
    // With corners counted twice, the edges have 2 * (320 + 40) = 720 places. A dotted frame has
    // to blacken more than 240 and fewer than 480 of them; a solid one would reach 720.
    const int perimeter = 2 * (first->width() + first->height());
    EXPECT_GT(frameDots(first), perimeter / 3);
    EXPECT_LT(frameDots(first), perimeter * 2 / 3); // dotted, not solid
    EXPECT_EQ(frameDots(second), 0);

    // Tab follows the order in which the entries were created, so the focus goes to the second
    // one.
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(frameDots(first), 0);
    EXPECT_GT(frameDots(second), perimeter / 3);
}

TEST(BtnImgItList, ClicksByMouseSpaceAndEnterAndTwiceOnADoubleClick)
{
    struct ClickCase {
        const char *what;
        std::function<void(TBtnImgItListQX *)> act;
        int clicks;
    };
    const ClickCase cases[] = {
        {"left press and release inside", [](TBtnImgItListQX *b) { QTest::mouseClick(b, Qt::LeftButton); }, 1},
        {"release outside",
         [](TBtnImgItListQX *b) {
             QTest::mousePress(b, Qt::LeftButton);
             QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));
         },
         0},
        {"right button", [](TBtnImgItListQX *b) { QTest::mouseClick(b, Qt::RightButton); }, 0},
        {"space", [](TBtnImgItListQX *b) { QTest::keyClick(b, Qt::Key_Space); }, 1},
        {"enter", [](TBtnImgItListQX *b) { QTest::keyClick(b, Qt::Key_Return); }, 1},
        {"keypad enter", [](TBtnImgItListQX *b) { QTest::keyClick(b, Qt::Key_Enter); }, 1},
        {"another key", [](TBtnImgItListQX *b) { QTest::keyClick(b, Qt::Key_A); }, 0},
        {"double click, through the window as the window system sends it",
         [](TBtnImgItListQX *b) {
             QTest::mouseDClick(b->window()->windowHandle(), Qt::LeftButton, {}, b->mapTo(b->window(), QPoint(5, 5)));
         },
         2},
    };
    for (const ClickCase &c : cases) {
        QWidget window;
        auto *item = new TBtnImgItListQX(&window);
        // Showing the window creates the native window that the double click case reaches through
        // windowHandle().
        window.show();
        QApplication::setActiveWindow(&window);
        item->setFocus();
        // Collecting the senders checks two things at once: the number of calls, and that the
        // entry passes itself.
        std::vector<TBtnImgItListQX *> senders;
        item->OnClick = [&](TBtnImgItListQX *sender) { senders.push_back(sender); };
        c.act(item);
        EXPECT_EQ(static_cast<int>(senders.size()), c.clicks) << c.what;
        for (TBtnImgItListQX *sender : senders)
            EXPECT_EQ(sender, item) << c.what;
    }
}

TEST(BtnImgItList, ReportsFocusAndPointerWithItselfAsSender)
{
    QWidget window;
    auto *item = new TBtnImgItListQX(&window);
    auto *other = new QPushButton(&window);
    other->move(0, 50);
    window.show();
    QApplication::setActiveWindow(&window);
    // The focus starts on the other button, so that the entry's setFocus() below is a real change.
    // The handlers are set after this, which keeps the setup out of the log.
    other->setFocus();

    QStringList events;
    // Makes a handler that logs its name. It keeps just the pointer to the name, which is fine for
    // the string literals passed here.
    const auto log = [&](const char *name) {
        return [&events, item, name](TBtnImgItListQX *sender) {
            EXPECT_EQ(sender, item);
            events << name;
        };
    };
    item->OnEnter = log("enter");
    item->OnExit = log("exit");
    item->OnMouseEnter = log("mouse enter");
    item->OnMouseLeave = log("mouse leave");

    item->setFocus();
    other->setFocus();
    // The pointer reports come whatever the entry's state; disabled ones too.
    item->setEnabled(false);
    // Sent straight to the entry, so the result does not depend on where the real pointer is.
    // sendEvent returns after the entry has handled the event.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), item->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(item, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(item, &leave);
    EXPECT_EQ(events, (QStringList{"enter", "exit", "mouse enter", "mouse leave"})) << qPrintable(events.join(u','));
}

TEST(BtnImgItList, AnErrorInAHandlerIsReportedAndTheEntryGoesOn)
{
    std::vector<platform::MessageBoxRequest> shown;
    // Takes the message box requests, so no dialog waits for an answer. It is declared after the
    // list it fills, and is therefore destroyed before it.
    platform::ScopedBackend recorder(platform::messageBoxBackend(),
                                     std::function<int(const platform::MessageBoxRequest &)>(
                                         [&](const platform::MessageBoxRequest &request) {
                                             shown.push_back(request);
                                             return platform::MessageBoxOk;
                                         }));
    TBtnImgItListQX item;
    int clicks = 0;
    item.OnClick = [&](TBtnImgItListQX *) {
        if (++clicks == 1)
            throw std::runtime_error("Нет такого раздела");
    };
    // The exception must not leave click(), or the test would end here. The second click does not
    // throw: two calls and a single message show that the handler stayed in place and that nothing
    // is reported without an error.
    item.click();
    item.click();
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Нет такого раздела"));
    EXPECT_EQ(shown[0].style, 16u);
}
