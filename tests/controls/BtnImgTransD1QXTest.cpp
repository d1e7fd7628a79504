/*
 * Checks a picture button by what appears on screen. Each test picture has a colour of its own, so
 * one grabbed pixel of the window tells which picture shows. Window builds the button with a
 * chosen set of pictures, perform() plays one user action on it, and the state test runs lists of
 * such steps, checking the picture after each and the clicks at the end. The later tests use the
 * same helpers for the picture's size, the key colour and the order of the handler calls. Several
 * actions move the real mouse pointer, because the button's look after a release depends on it.
 */
#include "BtnImgTransD1QX.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// It must differ from the fill colours below, as shown() takes it to mean that no picture is
// drawn.
const QColor windowColour(200, 200, 200);

// The pictures of one test button: each a solid colour, with a key colour of its own in
// its top-right pixel and, to show that it is left out, in its top-left pixel too.
struct Look {
    // The letter selects the setter in Window's constructor and is what shown() returns: N normal,
    // U released, O pointer over, D pressed, X disabled.
    char name;
    QColor fill;
    QColor key;
};
// The order matters: tests pick entries by index, and toState in the key colour test lists its
// actions in this same order.
const Look looks[] = {
    {'N', Qt::red, QColor(1, 2, 3)},      {'U', Qt::yellow, QColor(4, 5, 6)},
    {'O', Qt::green, QColor(7, 8, 9)},    {'D', Qt::blue, QColor(10, 11, 12)},
    {'X', Qt::darkGray, QColor(13, 14, 15)},
};

// The default size is the one that screen() and shown() assume. With another size the pixel they
// look at need no longer be the picture's centre.
QImage pictureOf(const Look &look, QSize size = {34, 28})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(look.fill);
    picture.setPixelColor(size.width() - 1, 0, look.key);
    picture.setPixelColor(0, 0, look.key);
    return picture;
}

// A window with a plain background and one button on it.
struct Window {
    // Mutable because screen() is const while QWidget::grab() is not.
    mutable QWidget window;
    // The window is the button's parent and deletes it.
    TBtnImgTransD1QX *button = new TBtnImgTransD1QX(&window);
    int clicks = 0;

    // Takes the letters of the pictures to set. The others stay null, and an empty string gives a
    // button without pictures.
    explicit Window(const std::string &pictures)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, windowColour);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(200, 120);
        button->move(20, 20);
        for (const Look &look : looks) {
            if (pictures.find(look.name) == std::string::npos)
                continue;
            const QImage picture = pictureOf(look);
            switch (look.name) {
            case 'N': button->setBitmap(picture); break;
            case 'U': button->setBitmapUp(picture); break;
            case 'O': button->setBitmapOver(picture); break;
            case 'D': button->setBitmapDown(picture); break;
            case 'X': button->setBitmapDisabled(picture); break;
            }
        }
        // A test that assigns its own OnClick replaces this counter, and clicks then stays 0.
        button->OnClick = [this](TBtnImgTransD1QX *) { ++clicks; };
        window.show();
    }

    // Grabs the window rather than the button, so the window's colour is seen wherever the button
    // leaves pixels out.
    QImage screen() const
    {
        return window.grab(QRect(button->pos(), QSize(34, 28))).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Which picture shows, by its colour; '-' for none.
    char shown() const
    {
        // The middle of a 34 by 28 picture, well away from the key coloured pixels in its top row.
        // A colour that is neither a fill nor the window's gives '?', which no case expects.
        const QColor centre = screen().pixelColor(17, 14);
        for (const Look &look : looks)
            if (centre == look.fill)
                return look.name;
        return centre == windowColour ? '-' : '?';
    }

    QPoint centre() const { return QPoint(17, 14); }
    // Moves the real pointer. The events sent by the tests carry positions of their own and do not
    // move it.
    void pointerOnButton() const { QCursor::setPos(button->mapToGlobal(centre())); }
    // The point (190, 110) is inside the 200 by 120 window but off the button, which starts at
    // (20, 20).
    void pointerAway() const { QCursor::setPos(window.mapToGlobal(QPoint(190, 110))); }
};

enum class Act {
    Enter,
    Leave,
    Press,
    Release,             // with the pointer still on the button
    ReleaseAway,         // outside, the pointer elsewhere
    ReleasePointerGone,  // inside, but the pointer has moved on since (a modal window came and went)
    DoubleClick,         // two presses and releases, through the window as the window system sends them
    RightPress,
    RightRelease,
    DragOut,             // moved off the button with the left button held
    DragIn,
    Disable,
    Enable,
};

void perform(Window &w, Act act)
{
    TBtnImgTransD1QX *b = w.button;
    switch (act) {
    case Act::Enter: {
        // The pointer moves first, so that its real position already agrees with the event when
        // the button handles it.
        w.pointerOnButton();
        QEnterEvent enter(w.centre(), w.centre(), b->mapToGlobal(QPointF(w.centre())));
        QApplication::sendEvent(b, &enter);
        break;
    }
    case Act::Leave: {
        w.pointerAway();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        break;
    }
    case Act::Press: QTest::mousePress(b, Qt::LeftButton, {}, w.centre()); break;
    case Act::Release:
        w.pointerOnButton();
        QTest::mouseRelease(b, Qt::LeftButton, {}, w.centre());
        break;
    case Act::ReleaseAway:
        w.pointerAway();
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-30, -10));
        break;
    // Differs from Release just in where the real pointer is; the event's position is the same.
    // The click still counts, but the button then shows N instead of U.
    case Act::ReleasePointerGone:
        w.pointerAway();
        QTest::mouseRelease(b, Qt::LeftButton, {}, w.centre());
        break;
    case Act::DoubleClick:
        w.pointerOnButton();
        // Goes to the native window, so that Qt itself turns the second press into a double click
        // event, as it does for a user.
        QTest::mouseDClick(w.window.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w.window, w.centre()));
        break;
    case Act::RightPress: QTest::mousePress(b, Qt::RightButton, {}, w.centre()); break;
    case Act::RightRelease: QTest::mouseRelease(b, Qt::RightButton, {}, w.centre()); break;
    case Act::DragOut: QTest::mouseMove(b, QPoint(-30, -10)); break;
    case Act::DragIn: QTest::mouseMove(b, w.centre()); break;
    case Act::Disable: b->setEnabled(false); break;
    case Act::Enable: b->setEnabled(true); break;
    }
}

struct Step {
    Act act;
    char shown; // the picture on screen afterwards
};

struct StateCase {
    const char *what;
    std::string pictures; // which of N U O D X the button has
    std::vector<Step> steps;
    int clicks;
};

} // namespace

TEST(BtnImgTransD1QX, StartsEmptyAt50By50WithoutFocus)
{
    TBtnImgTransD1QX button;
    EXPECT_EQ(button.size(), QSize(50, 50));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(button.showHint());
    for (const QImage &picture : {button.bitmap(), button.bitmapUp(), button.bitmapOver(), button.bitmapDown(),
                                  button.bitmapDisabled(), button.bitmapCurrent()})
        EXPECT_TRUE(picture.isNull());
}

TEST(BtnImgTransD1QX, FollowsThePointerTheLeftButtonAndTheEnabledState)
{
    using A = Act;
    // How the picture is chosen: a press shows D, and a release with the pointer still there shows
    // U. Without U the release gives N, and without D the press leaves O. Dragging back in shows
    // O, not D, yet the release still clicks. A button without X keeps its look while disabled: it
    // ignores the leave, still shows O when enabled again, and returns to N at the next enter and
    // leave.
    const StateCase cases[] = {
        {"press and release inside", "NUODX", {{A::Enter, 'O'}, {A::Press, 'D'}, {A::Release, 'U'}}, 1},
        {"release outside", "NUODX", {{A::Enter, 'O'}, {A::Press, 'D'}, {A::DragOut, 'N'}, {A::ReleaseAway, 'N'}}, 0},
        {"dragged out and back in before the release", "NUODX",
         {{A::Enter, 'O'}, {A::Press, 'D'}, {A::DragOut, 'N'}, {A::DragIn, 'O'}, {A::Release, 'U'}}, 1},
        {"the pointer moved on while the click was handled", "NUODX",
         {{A::Enter, 'O'}, {A::Press, 'D'}, {A::ReleasePointerGone, 'N'}}, 1},
        {"a double click is one click", "NUODX",
         {{A::Enter, 'O'}, {A::DoubleClick, 'U'}}, 1},
        {"the right button changes nothing", "NUODX",
         {{A::Enter, 'O'}, {A::RightPress, 'O'}, {A::RightRelease, 'O'}}, 0},
        {"disabled with a disabled picture", "NUODX",
         {{A::Enter, 'O'}, {A::Disable, 'X'}, {A::Leave, 'X'}, {A::Press, 'X'}, {A::Release, 'X'}, {A::Enable, 'O'}},
         0},
        {"disabled without a disabled picture keeps its look", "NUOD",
         {{A::Enter, 'O'}, {A::Disable, 'O'}, {A::Leave, 'O'}, {A::Enable, 'O'}, {A::Enter, 'O'}, {A::Leave, 'N'}}, 0},
        {"hover and normal pictures", "NO", {{A::Enter, 'O'}, {A::Leave, 'N'}, {A::Enter, 'O'}}, 0},
        {"only normal and pressed pictures, as the exit button", "ND",
         {{A::Enter, 'N'}, {A::Leave, 'N'}, {A::Enter, 'N'}, {A::Press, 'D'}, {A::Release, 'N'}}, 1},
        {"no released picture after the pointer moved on", "NOD",
         {{A::Enter, 'O'}, {A::Press, 'D'}, {A::ReleasePointerGone, 'N'}}, 1},
        {"no pressed picture", "NUO", {{A::Enter, 'O'}, {A::Press, 'O'}, {A::Release, 'U'}}, 1},
        {"no pictures at all", "", {{A::Enter, '-'}, {A::Press, '-'}, {A::Release, '-'}}, 1},
    };
    for (const StateCase &c : cases) {
        Window w(c.pictures);
        // Checks the starting look. Each case with pictures includes N, so 'N' is right for these.
        EXPECT_EQ(w.shown(), c.pictures.empty() ? '-' : 'N') << c.what;
        int index = 0;
        for (const Step &step : c.steps) {
            perform(w, step.act);
            // The look is checked after each step, so a wrong picture in between is found even if
            // the last one is right. The index counts from 0.
            EXPECT_EQ(w.shown(), step.shown) << c.what << ", step " << index;
            ++index;
        }
        EXPECT_EQ(w.clicks, c.clicks) << c.what;
    }
}

TEST(BtnImgTransD1QX, TheReleasedPictureDoesNotBecomeTheCurrentOne)
{
    Window w("NUODX");
    perform(w, Act::Enter);
    perform(w, Act::Press);
    perform(w, Act::Release);
    EXPECT_EQ(w.shown(), 'U');
    // The release draws U on screen, while bitmapCurrent() still gives the pressed picture.
    EXPECT_EQ(w.button->bitmapCurrent(), w.button->bitmapDown());
    // A repaint by the window system keeps what the user saw.
    w.button->repaint();
    EXPECT_EQ(w.shown(), 'U');
}

TEST(BtnImgTransD1QX, TakesTheSizeOfThePictureItShows)
{
    Window w("");
    EXPECT_EQ(w.button->size(), QSize(50, 50));
    // The button is showing nothing yet, so the normal picture shows at once and sets the size.
    w.button->setBitmap(pictureOf(looks[0], {30, 20}));
    EXPECT_EQ(w.button->size(), QSize(30, 20));
    // The sizes 30 by 20, 40 by 24 and 34 by 28 differ, so each check tells which picture the
    // button took its size from.
    w.button->setBitmapOver(pictureOf(looks[2], {40, 24}));
    EXPECT_EQ(w.button->size(), QSize(30, 20)); // assigning another picture keeps the size
    perform(w, Act::Enter);
    EXPECT_EQ(w.button->size(), QSize(40, 24));
    w.button->setBitmapDisabled(pictureOf(looks[4], {34, 28}));
    perform(w, Act::Disable);
    EXPECT_EQ(w.button->size(), QSize(34, 28));
}

TEST(BtnImgTransD1QX, LeavesOutEachPicturesOwnTopRightColour)
{
    // The pressed picture holds the normal picture's key colour: only its own is left out.
    QImage down = pictureOf(looks[3]);
    // If the button used the normal picture's key for the pressed one, this pixel would show the
    // window's colour.
    down.setPixelColor(5, 5, looks[0].key);

    // Entry i holds the actions that bring looks[i] on screen: none for N, then enter, press and
    // release for U, enter for O, enter and press for D, disable for X.
    const std::vector<Act> toState[] = {{}, {Act::Enter, Act::Press, Act::Release}, {Act::Enter},
                                        {Act::Enter, Act::Press}, {Act::Disable}};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        Window fresh("NUODX");
        fresh.button->setBitmapDown(down);
        for (Act act : toState[i])
            perform(fresh, act);
        const QImage screen = fresh.screen();
        // The pixel checks below mean something only when the intended picture is showing.
        ASSERT_EQ(fresh.shown(), looks[i].name);
        EXPECT_EQ(screen.pixelColor(0, 0), windowColour) << looks[i].name;
        EXPECT_EQ(screen.pixelColor(33, 0), windowColour) << looks[i].name;
        // The neighbour of a key coloured pixel is drawn, so just the exact colour is left out,
        // not an area around it.
        EXPECT_EQ(screen.pixelColor(1, 0), looks[i].fill) << looks[i].name;
        if (looks[i].name == 'D') {
            EXPECT_EQ(screen.pixelColor(5, 5), looks[0].key);
        }
    }
}

TEST(BtnImgTransD1QX, CallsMouseDownBeforeThePressedPictureAndMouseUpAfterTheClick)
{
    Window w("NUODX");
    std::vector<std::string> log;
    w.button->OnMouseDown = [&](TBtnImgTransD1QX *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                int x, int y) {
        EXPECT_EQ(sender, w.button);
        EXPECT_EQ(button, Qt::LeftButton);
        EXPECT_EQ(shift, Qt::ShiftModifier);
        EXPECT_EQ(QPoint(x, y), QPoint(3, 4));
        // shown() grabs the window in the middle of the button's own handling, so the log records
        // what a user would see while the handler runs.
        log.push_back(std::string("down, showing ") + w.shown());
    };
    w.button->OnClick = [&](TBtnImgTransD1QX *) { log.push_back(std::string("click, showing ") + w.shown()); };
    w.button->OnMouseUp = [&](TBtnImgTransD1QX *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        log.push_back(std::string("up, showing ") + w.shown());
    };
    perform(w, Act::Enter);
    // Shift and unequal coordinates make a dropped modifier or swapped x and y visible in the
    // checks above.
    QTest::mousePress(w.button, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
    // The button shows U after a release just when the real pointer is over it, so the pointer has
    // to be put there first.
    w.pointerOnButton();
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(3, 4));
    perform(w, Act::RightPress);
    perform(w, Act::RightRelease);
    // The right button adds no entry. Both handlers of the release still see D: U is drawn after
    // OnMouseUp has returned.
    EXPECT_EQ(log, (std::vector<std::string>{"down, showing O", "click, showing D", "up, showing D"}));
    EXPECT_EQ(w.shown(), 'U');
}

// Qt turns the second press of a double click into a double-click event, with no press
// event before it; the button must still take it as a press.
TEST(BtnImgTransD1QX, TheSecondPressOfADoubleClickShowsThePressedPictureAgain)
{
    Window w("NUODX");
    std::vector<std::string> log;
    w.button->OnMouseDown = [&](TBtnImgTransD1QX *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        log.push_back(std::string("down, showing ") + w.shown());
    };
    w.button->OnClick = [&](TBtnImgTransD1QX *) { log.push_back(std::string("click, showing ") + w.shown()); };
    w.button->OnMouseUp = [&](TBtnImgTransD1QX *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        log.push_back(std::string("up, showing ") + w.shown());
    };
    perform(w, Act::Enter);
    perform(w, Act::DoubleClick);
    // The second press starts from U, which the first release left on screen. Its release calls
    // OnMouseUp but not OnClick, so a double click gives two downs, two ups and one click.
    EXPECT_EQ(log, (std::vector<std::string>{"down, showing O", "click, showing D", "up, showing D",
                                             "down, showing U", "up, showing D"}));
}

TEST(BtnImgTransD1QX, ShowsItsHintWithLineBreaksUnlessHintsAreOff)
{
    TBtnImgTransD1QX button;
    // The tool tip gets plain \n line breaks, while hint() returns the text as it was set.
    button.setHint(QStringLiteral("Выбор пользователя,\r\nнастройки."));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Выбор пользователя,\nнастройки."));
    // Turning hints off empties the tool tip but keeps the stored text, as the last check shows.
    button.setShowHint(false);
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_EQ(button.hint(), QStringLiteral("Выбор пользователя,\r\nнастройки."));
}
