/*
 * Drives the teacher's form over fake modules and checks what its views show and which calls it
 * makes. A test first gives the fake its pupils, sections and records, then builds the form and
 * runs FormShow, which reads them. Choosing a pupil reads the report and refills the section list,
 * the first section fills the grid, and a chosen grid row fills the detail line. The fake's state,
 * its call log and the recorded messages build up during a test, so they are reset between cases
 * or cleared just before the step being checked.
 */
#include "BtnImgTransD1QX.h"
#include "DayDate.h"
#include "ResultTexts.h"
#include "TeacherLayout.h"
#include "TemporaryCourse.h"
#include "U_Teacher.h"
#include "ViewerTest.h"
#include "WindowHandle.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTest>

namespace {

namespace Layout = TeacherLayout;

// The name is both the text of the row and what PupilbaseGetRecord is asked for; the folder is
// what ReadReport gets, backslash and all.
const QString ivanov = QStringLiteral("Иванов Петя");
const QString smirnova = QStringLiteral("Смирнова Аня");
const std::string ivanovFolder = "Pupils\\Ivanov";
const std::string smirnovaFolder = "Pupils\\Smirnova";
// A day count as a double, the form in which a record keeps its date; adding 1 gives the next day.
const double savedOnTuesday5March2024 = dayCountOf(QDate(2024, 3, 5));

class TeacherForm : public ViewerTest {
protected:
    // Ivanov comes first, and the tests rely on it: FormShow chooses the first row, so his folder
    // is the one read on showing.
    static void giveTwoPupils()
    {
        givePupils({{ivanov, QString::fromStdString(ivanovFolder)}, {smirnova, QString::fromStdString(smirnovaFolder)}});
    }
};

// Follows Qt's focus chain, which is a ring, past the widgets that Tab does not stop at, such as
// labels. If no other widget takes Tab, the walk comes back to `from` and returns it. It needs no
// visible window and does not look at whether a widget is shown or enabled.
QWidget *nextTabStop(QWidget *from)
{
    QWidget *widget = from->nextInFocusChain();
    while (widget != from && !(widget->focusPolicy() & Qt::TabFocus))
        widget = widget->nextInFocusChain();
    return widget;
}

QPoint designOrigin(const TFormTeacher &form)
{
    // Image1 fills the layout from its point (0, 0), so where it lies in the form is where the
    // whole layout begins.
    return form.Image1->mapTo(&form, QPoint(0, 0));
}

QPoint centreOfRow(const QListWidget *list, int row)
{
    // In the coordinates of the viewport, so a click at this point must be sent to the viewport,
    // not to the list. The row must exist.
    return list->visualItemRect(list->item(row)).center();
}

// Looks at the form as constructed: FormShow has not run, so the texts and places come from the
// constructor alone.
TEST_F(TeacherForm, ComponentsSitAtTheirPlacesWithTheirFonts)
{
    TFormTeacher form;
    EXPECT_EQ(form.objectName(), QStringLiteral("FormTeacher"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("FormTeacher"));
    EXPECT_EQ(form.size(), Layout::Design);
    EXPECT_EQ(form.font().pixelSize(), Layout::FormFontPixels);

    struct Case {
        const char *name;
        QWidget *component;
        QRect place;
        int fontPixels; // 0: no font of its own
    };
    const Case cases[] = {
        {"Image1", form.Image1, QRect(QPoint(0, 0), Layout::Design), 0},
        {"BtnImgTransD1QX1", form.BtnImgTransD1QX1, Layout::BtnImgTransD1QX1, 0},
        {"Label1", form.Label1, Layout::Label1, Layout::HeadingFontPixels},
        {"Label2", form.Label2, Layout::Label2, Layout::HeadingFontPixels},
        {"Shape1", form.Shape1, Layout::Shape1, 0},
        {"LabelRes", form.LabelRes, Layout::LabelRes, Layout::TextFontPixels},
        {"Shape2", form.Shape2, Layout::Shape2, 0},
        {"ListBoxMain", form.ListBoxMain, Layout::ListBoxMain, Layout::TextFontPixels},
        {"ListBoxUsers", form.ListBoxUsers, Layout::ListBoxUsers, Layout::TextFontPixels},
        {"StrGridSec", form.StrGridSec, Layout::StrGridSec, Layout::TextFontPixels},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.component->geometry(), c.place);
        // geometry() is relative to the parent, so the places can be compared with the layout only
        // while all the components share one parent.
        EXPECT_EQ(c.component->parentWidget(), form.Image1->parentWidget());
        if (c.fontPixels != 0) {
            // The course's label face, as the shell's labels have it.
            EXPECT_EQ(c.component->font().family(), QStringLiteral("Liberation Sans"));
            EXPECT_EQ(c.component->font().pixelSize(), c.fontPixels);
        }
    }
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Пользователь"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Разделы"));
    EXPECT_TRUE(form.LabelRes->text().isEmpty());
    EXPECT_TRUE(form.BtnImgTransD1QX1->showHint());
    EXPECT_TRUE(form.BtnImgTransD1QX1->hint().isEmpty());

    // Tab order: the section list, the pupil list, the grid.
    EXPECT_EQ(nextTabStop(form.ListBoxMain), form.ListBoxUsers);
    EXPECT_EQ(nextTabStop(form.ListBoxUsers), form.StrGridSec);

    // Two columns under an empty heading row, both 18 pixels high like every row.
    EXPECT_EQ(form.StrGridSec->columnCount(), 2);
    EXPECT_EQ(form.StrGridSec->columnWidth(0), Layout::GridTitleColumnWidth);
    EXPECT_EQ(form.StrGridSec->columnWidth(1), Layout::GridResultColumnWidth);
    EXPECT_FALSE(form.StrGridSec->horizontalHeader()->isHidden());
    EXPECT_EQ(form.StrGridSec->horizontalHeader()->height(), Layout::GridRowHeight);
    EXPECT_EQ(form.StrGridSec->verticalHeader()->defaultSectionSize(), Layout::GridRowHeight);
    EXPECT_TRUE(form.StrGridSec->verticalHeader()->isHidden());
    // The heading row is the table's own header, not a row of data. Each column needs a header
    // item even though its text is empty: horizontalHeaderItem gives null for a column without
    // one.
    for (int column = 0; column < 2; ++column)
        EXPECT_TRUE(form.StrGridSec->horizontalHeaderItem(column)->text().isEmpty()) << column;
}

// Everything lies in the window definition; the grid lies inside its frame's line, from
// its top-left corner across its width, and its two columns fit in it; the line between
// the lists stands between them; the close button sits below the detail line.
TEST(TeacherLayout, TheGridLiesInItsFrameAndTheLineStandsBetweenTheLists)
{
    const QRect design(QPoint(0, 0), Layout::Design);
    for (const QRect &place : {Layout::BtnImgTransD1QX1, Layout::Label1, Layout::Label2, Layout::LabelRes,
                               Layout::Shape1, Layout::Shape2, Layout::ListBoxMain, Layout::ListBoxUsers,
                               Layout::StrGridSec})
        EXPECT_TRUE(design.contains(place)) << place.x() << "," << place.y();
    // The frame's line is one pixel wide, so one pixel is taken off each side.
    const QRect insideTheFrame = Layout::Shape1.adjusted(1, 1, -1, -1);
    EXPECT_TRUE(insideTheFrame.contains(Layout::StrGridSec));
    EXPECT_EQ(Layout::StrGridSec.topLeft(), insideTheFrame.topLeft());
    EXPECT_EQ(Layout::StrGridSec.right(), insideTheFrame.right());
    // Strict comparisons: the line may not share a pixel column with either list.
    EXPECT_GT(Layout::Shape2.left(), Layout::ListBoxUsers.right());
    EXPECT_LT(Layout::Shape2.right(), Layout::ListBoxMain.left());
    EXPECT_GT(Layout::BtnImgTransD1QX1.top(), Layout::LabelRes.bottom());
    EXPECT_LT(Layout::GridTitleColumnWidth + Layout::GridResultColumnWidth, Layout::StrGridSec.width());
}

// The origin is half the spare room in each direction, rounded down, and never negative. For
// 1281x1025 that is 481 / 2 = 240 and 425 / 2 = 212. Each direction stands alone: 1024x500 is
// still centred across, at 112, but starts at the top.
TEST_F(TeacherForm, TheLayoutSitsInTheMiddleOfALargerWindow)
{
    struct Case {
        QSize window;
        QPoint origin;
    };
    const Case cases[] = {
        {{800, 600}, {0, 0}},
        {{1024, 768}, {112, 84}},
        {{1281, 1025}, {240, 212}},
        // A smaller window shows the layout from its top-left corner.
        {{640, 480}, {0, 0}},
        {{1024, 500}, {112, 0}},
    };
    // One form goes through all the sizes, so the layout must also come back: after 1281x1025 the
    // smaller window has to bring the origin from (240, 212) to (0, 0).
    TFormTeacher form;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        const QSize before = form.size();
        form.resize(c.window);
        // Qt holds back the resize event of a widget that is not shown yet, so the test sends it
        // itself.
        QResizeEvent resized(c.window, before);
        QApplication::sendEvent(&form, &resized);
        EXPECT_EQ(designOrigin(form), c.origin);
    }
}

TEST_F(TeacherForm, DrawsTheBackgroundTheFramesAndTheCloseButton)
{
    // FormShow is not run here, so the lists and the grid have no rows and the points checked in
    // them fall on bare white, not on a letter.
    TFormTeacher form;
    const QImage screen = form.grab().toImage();
    struct Case {
        const char *what;
        QPoint at;
        QColor colour;
    };
    // The points at x = 290 and x = 293 lie three pixels apart at the same height: the first must
    // still be background and the second the line, which pins down the line's left side.
    const Case cases[] = {
        {"background", {5, 5}, backgroundColour},
        {"background between the lists", {290, 150}, backgroundColour},
        {"line between the lists", {293, 150}, Qt::black},
        {"frame around the grid", {25, 300}, Qt::black},
        {"frame around the grid, bottom", {400, 425}, Qt::black},
        {"pupil list", {100, 200}, Qt::white},
        {"section list", {500, 200}, Qt::white},
        {"grid", {400, 400}, Qt::white},
        {"close button", Layout::BtnImgTransD1QX1.center(), buttonColour},
    };
    for (const Case &c : cases)
        EXPECT_EQ(screen.pixelColor(c.at), c.colour) << c.what;
}

TEST_F(TeacherForm, OpensPlainlyWithoutItsPictures)
{
    // Makes an empty folder the current directory, so pictures looked up by relative name are not
    // found. It must come before the form, and as it is declared first it also outlives it.
    const TemporaryCourse emptyCourse;
    TFormTeacher form;
    EXPECT_TRUE(form.Image1->pixmap().isNull());
    // The close button keeps its place, so it can still be clicked.
    EXPECT_EQ(form.BtnImgTransD1QX1->geometry(), Layout::BtnImgTransD1QX1);
}

// The first empty entry ends the list. So a final separator adds no row, two separators in a row
// hide the pupils after them, and a separator at the very start leaves the list empty.
TEST_F(TeacherForm, PupilListGivesOneRowPerEntryAndShowsTheFirstPupil)
{
    struct Case {
        const char *name;
        QString listText;
        QStringList rows;
    };
    const Case cases[] = {
        {"two entries", ivanov + u'\r' + smirnova, {ivanov, smirnova}},
        {"two entries and a final separator", ivanov + u'\r' + smirnova + u'\r', {ivanov, smirnova}},
        {"an empty entry in the middle", ivanov + QStringLiteral("\r\r") + smirnova, {ivanov}},
        {"one entry", smirnova, {smirnova}},
        {"a separator first", u'\r' + ivanov, {}},
        {"an empty list", QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake().reset();
        giveTwoPupils();
        // Replaces only the list's text; both pupils stay known to the fake, so whichever name
        // comes first can be looked up.
        fake().userListText = cp1251(c.listText);
        fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});

        TFormTeacher form;
        form.FormShow();

        EXPECT_EQ(rowsOf(form.ListBoxUsers), c.rows);
        // The list is read once, whatever its length.
        EXPECT_EQ(fake().callsTo("PupilbaseGetUserList").size(), 1u);
        // With no pupil there is nothing to choose, so no report is read and the course is not
        // asked for its sections, though the fake has one.
        if (c.rows.isEmpty()) {
            EXPECT_EQ(form.ListBoxUsers->currentRow(), -1);
            EXPECT_TRUE(fake().callsTo("PupilbaseGetRecord").empty());
            EXPECT_TRUE(fake().callsTo("ReadReport").empty());
            EXPECT_TRUE(fake().callsTo("GetCount").empty());
            EXPECT_EQ(form.ListBoxMain->count(), 0);
            EXPECT_EQ(form.StrGridSec->rowCount(), 0);
        } else {
            // The first row differs between the cases, and the folder read must be that of the
            // pupil in it.
            const std::string folder = c.rows.first() == ivanov ? ivanovFolder : smirnovaFolder;
            EXPECT_EQ(form.ListBoxUsers->currentRow(), 0);
            EXPECT_EQ(fake().callsTo("PupilbaseGetRecord"),
                      std::vector<std::string>{"PupilbaseGetRecord(" + c.rows.first().toStdString() + ")"});
            EXPECT_EQ(fake().callsTo("ReadReport"), std::vector<std::string>{"ReadReport(" + folder + ")"});
            EXPECT_EQ(rowsOf(form.ListBoxMain), QStringList{QStringLiteral("Раздел 1")});
            EXPECT_EQ(form.ListBoxMain->currentRow(), 0);
            EXPECT_EQ(columnOf(form.StrGridSec, 0), QStringList{QStringLiteral("Текст")});
        }
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(TeacherForm, OnlyACompletedSectionIsMarkedDone)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        bool done;
    };
    // Only a passed percentage marks a section, and its size does not matter: 0 counts as 85 does.
    // A pass without a percentage is not enough.
    const Case cases[] = {
        {KindResNotDone, 0, false},       {KindResViewed, 0, false},        {KindResPassFail, 1, false},
        {KindResPercentPassed, 85, true}, {KindResPercentPassed, 0, true},  {KindResPercentFailed, 40, false},
        {KindResInstructionOnly, 0, false}, {9, 3, false},
    };
    giveTwoPupils();
    QStringList expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString title = QStringLiteral("Раздел %1").arg(i + 1);
        fake().addSection(title);
        const std::int32_t section = static_cast<std::int32_t>(i + 1);
        // Item 0 of a section holds the result of the section itself; its exercises count from 1.
        // Sections count from 1 too, so the fourth case, i = 3, is stored under {4, 0}.
        fake().setRecord(ivanovFolder, {section, 0}, cases[i].kind, cases[i].mark);
        expected.append(cases[i].done ? title + QStringLiteral(" - Выполнен") : title);
    }
    TFormTeacher form;
    form.FormShow();
    EXPECT_EQ(rowsOf(form.ListBoxMain), expected);
}

TEST_F(TeacherForm, ChoosingAnotherPupilShowsThatPupilsMarks)
{
    giveTwoPupils();
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});
    // Ivanov has a result for the section as a whole and Smirnova has none, so a mark left over
    // from him would show in her list.
    fake().setRecord(ivanovFolder, {1, 0}, KindResPercentPassed, 90);
    fake().setRecord(ivanovFolder, {1, 1}, KindResPassFail, 1);
    fake().setRecord(smirnovaFolder, {1, 1}, KindResPassFail, 0);
    TFormTeacher form;
    form.FormShow();
    EXPECT_EQ(rowsOf(form.ListBoxMain), QStringList{QStringLiteral("Раздел 1 - Выполнен")});
    EXPECT_EQ(columnOf(form.StrGridSec, 1), QStringList{QStringLiteral("Зачет")});

    // Changes the row from code, without a click: the change of the current row alone must run the
    // handler.
    form.ListBoxUsers->setCurrentRow(1);

    EXPECT_EQ(fake().callsTo("ReadReport").back(), "ReadReport(" + smirnovaFolder + ")");
    EXPECT_EQ(rowsOf(form.ListBoxMain), QStringList{QStringLiteral("Раздел 1")});
    EXPECT_EQ(form.ListBoxMain->currentRow(), 0);
    EXPECT_EQ(columnOf(form.StrGridSec, 1), QStringList{QStringLiteral("Незачет")});
}

TEST_F(TeacherForm, ExerciseGridShowsEachResult)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        QString text;
    };
    const Case cases[] = {
        {KindResNotDone, 0, QString()},
        {KindResViewed, 0, QStringLiteral("Просмотренно")},
        {KindResPassFail, 0, QStringLiteral("Незачет")},
        {KindResPassFail, 1, QStringLiteral("Зачет")},
        {KindResPercentPassed, 85, QStringLiteral("Выполненно 85%")},
        {KindResPercentFailed, 40, QStringLiteral("Не выполненно 40%")},
        {KindResInstructionOnly, 0, QStringLiteral("Инструкция")},
        {6, 85, QString()},
        {200, 1, QString()},
    };
    giveTwoPupils();
    std::vector<TRecNode> exercises;
    QStringList titles, results;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        titles.append(QStringLiteral("Упражнение %1").arg(i + 1));
        results.append(cases[i].text);
        exercises.push_back(FakeModules::exercise(titles.back(), 2));
        // The results belong to section 2, which is not the one shown at first, so the grid is
        // right only if it reads the chosen section's own records. Item numbers are one above the
        // index: the first case is {2, 1}.
        fake().setRecord(ivanovFolder, {2, static_cast<std::int32_t>(i + 1)}, cases[i].kind, cases[i].mark);
    }
    // Its one exercise has another title than those of section 2, so a row left behind by the
    // first filling would be noticed.
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Другое"), 1)});
    fake().addSection(QStringLiteral("Раздел 2"), exercises);
    TFormTeacher form;
    form.FormShow();

    form.ListBoxMain->setCurrentRow(1);

    EXPECT_EQ(columnOf(form.StrGridSec, 0), titles);
    EXPECT_EQ(columnOf(form.StrGridSec, 1), results);
    for (int row = 0; row < form.StrGridSec->rowCount(); ++row)
        EXPECT_EQ(form.StrGridSec->rowHeight(row), Layout::GridRowHeight) << row;
    // Before the rows can be measured both lists must be filled: row 1 of the pupil list is the
    // second pupil.
    EXPECT_EQ(form.ListBoxMain->sizeHintForRow(0), Layout::ListRowHeight);
    EXPECT_EQ(form.ListBoxUsers->sizeHintForRow(1), Layout::ListRowHeight);
}

TEST_F(TeacherForm, ASectionWithoutExercisesLeavesTheHeadingRowOnly)
{
    giveTwoPupils();
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Первое"), 2),
                                                   FakeModules::exercise(QStringLiteral("Второе"), 3)});
    fake().addSection(QStringLiteral("Раздел 2"));
    TFormTeacher form;
    form.FormShow();
    // Makes sure that there are two rows to remove; otherwise an empty grid afterwards would prove
    // nothing.
    ASSERT_EQ(form.StrGridSec->rowCount(), 2);
    fake().calls.clear();

    form.ListBoxMain->setCurrentRow(1);

    EXPECT_EQ(form.StrGridSec->rowCount(), 0);
    EXPECT_FALSE(form.StrGridSec->horizontalHeader()->isHidden());
    // The whole log, not only the calls of one name: the section is asked for its count and, as
    // that is zero, no title and no result is read.
    EXPECT_EQ(fake().calls, std::vector<std::string>{"GetCount(2, 1)"});
}

TEST_F(TeacherForm, DetailLineOfTheChosenExerciseRow)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t mark;
        QString firstLine; // the rest is the date line
    };
    const Case cases[] = {
        {KindResPassFail, 0, QStringLiteral("Способ оценки: Зачет/Незачет. Оценка: Незачет")},
        {KindResPassFail, 1, QStringLiteral("Способ оценки: Зачет/Незачет. Оценка: Зачет")},
        {KindResPercentPassed, 85, QStringLiteral("Способ оценки: Баллы. Оценка: 85")},
    };
    giveTwoPupils();
    std::vector<TRecNode> exercises;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        exercises.push_back(FakeModules::exercise(QStringLiteral("Упражнение"), 2));
        // Each record is a day later than the one before, 5, 6 and 7 March, so the weekday in the
        // detail line shows whether the right record was used.
        fake().setRecord(ivanovFolder, {1, static_cast<std::int32_t>(i + 1)}, cases[i].kind, cases[i].mark,
                         savedOnTuesday5March2024 + static_cast<double>(i));
    }
    fake().addSection(QStringLiteral("Раздел 1"), exercises);
    TFormTeacher form;
    form.FormShow();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i + 1);
        fake().calls.clear();
        // FormShow leaves no grid row chosen, so setting row 0 is a change as well and runs the
        // handler like the others.
        form.StrGridSec->setCurrentCell(static_cast<int>(i), 0);

        const std::int32_t item = static_cast<std::int32_t>(i + 1);
        // Grid rows count from 0 and items from 1, so row 0 reads item 1. One call for one choice,
        // with no section or title read again.
        EXPECT_EQ(fake().calls, std::vector<std::string>{"GetRepExec(1, " + std::to_string(item) + ")"});
        const QStringList lines = form.LabelRes->text().split(u'\n');
        // ASSERT_, because both lines are indexed below.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], cases[i].firstLine);
        // Exactly one blank between the words and the weekday in the system's language.
        const QDate begun = QDate(2024, 3, 5).addDays(static_cast<qint64>(i));
        // The form uses the system's locale, so the weekday is worked out here instead of written
        // down; the month is left unchecked.
        const QString weekday = QLocale::system().dayName(begun.dayOfWeek());
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Дата выполнения: ") + weekday + u',')) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(", 2024 год."))) << lines[1].toStdString();
    }
}

TEST_F(TeacherForm, AReportThatCannotBeReadIsToldOnceAndEmptiesTheViews)
{
    struct Case {
        const char *name;
        std::string unreadableFolder;
        bool switchToSecondPupil;
    };
    // In the second case the first pupil's report is sound, so sections, grid and detail line are
    // filled before the failure and really have to be emptied.
    const Case cases[] = {
        {"the first pupil's, when shown", ivanovFolder, false},
        {"the pupil chosen next", smirnovaFolder, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake().reset();
        messages.clear();
        giveTwoPupils();
        fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 3)});
        fake().setRecord(ivanovFolder, {1, 0}, KindResPercentPassed, 85);
        fake().setRecord(ivanovFolder, {1, 1}, KindResPercentPassed, 85, savedOnTuesday5March2024);
        // Must be set before FormShow, which already reads the first pupil's report.
        fake().unreadableReportFolders.insert(c.unreadableFolder);
        TFormTeacher form;
        form.FormShow();
        if (c.switchToSecondPupil) {
            form.StrGridSec->setCurrentCell(0, 0);
            // Checks that there is a text to clear; without it the empty detail line at the end
            // could have been empty all along.
            ASSERT_FALSE(form.LabelRes->text().isEmpty());
            form.ListBoxUsers->setCurrentRow(1);
        }

        // Exactly one message, though three views are emptied; ASSERT_, since the lines below read
        // messages[0].
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("Не возможно чтение отчета."));
        EXPECT_EQ(messages[0].caption, QStringLiteral("Error Base"));
        EXPECT_EQ(messages[0].style, 16u);
        EXPECT_EQ(messages[0].owner, platform::handleOf(&form));
        // The pupil list stays, so another pupil can still be chosen after the failure.
        EXPECT_EQ(rowsOf(form.ListBoxUsers), (QStringList{ivanov, smirnova}));
        EXPECT_EQ(form.ListBoxMain->count(), 0);
        EXPECT_EQ(form.StrGridSec->rowCount(), 0);
        EXPECT_TRUE(form.LabelRes->text().isEmpty());
    }
}

// Each handler is called directly with no current row in any view. Emptying goes downwards only:
// the pupil and section handlers clear the grid, while the grid's handler clears just the detail
// line and leaves its one row.
TEST_F(TeacherForm, WithoutAChosenRowTheHandlersEmptyTheViewsAndReadNothing)
{
    struct Case {
        const char *name;
        void (TFormTeacher::*handler)();
        int gridRows; // the grid belongs to the chosen section, which stays
    };
    const Case cases[] = {
        {"pupil list", &TFormTeacher::ListBoxUsersClick, 0},
        {"section list", &TFormTeacher::ListBoxMainClick, 0},
        {"exercise grid", &TFormTeacher::StrGridSecClick, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake().reset();
        giveTwoPupils();
        fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 3)});
        TFormTeacher form;
        form.FormShow();
        form.StrGridSec->setCurrentCell(0, 0);
        ASSERT_FALSE(form.LabelRes->text().isEmpty());
        // Nothing chosen any more, the rows still there.
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(form.ListBoxUsers),
                                        static_cast<QAbstractItemView *>(form.ListBoxMain),
                                        static_cast<QAbstractItemView *>(form.StrGridSec)}) {
            // Without the blocker, taking the choice away would itself signal a change and run the
            // handlers before the call being checked.
            const QSignalBlocker quiet(view);
            view->setCurrentIndex(QModelIndex());
        }
        fake().calls.clear();

        (form.*c.handler)();

        EXPECT_EQ(fake().calls, std::vector<std::string>{});
        EXPECT_EQ(form.StrGridSec->rowCount(), c.gridRows);
        EXPECT_TRUE(form.LabelRes->text().isEmpty());
    }
}

TEST_F(TeacherForm, PointerAndKeyboardRunTheHandlers)
{
    giveTwoPupils();
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2),
                                                   FakeModules::exercise(QStringLiteral("Тест"), 3)});
    fake().setRecord(smirnovaFolder, {1, 2}, KindResPercentPassed, 85, savedOnTuesday5March2024);
    TFormTeacher form;
    form.show(); // showing runs FormShow
    // ASSERT_, because the click below needs the second row to exist.
    ASSERT_EQ(form.ListBoxUsers->count(), 2);

    // Mouse events of an item view go to its viewport, which is also what the row's rectangle is
    // measured in.
    QTest::mouseClick(form.ListBoxUsers->viewport(), Qt::LeftButton, {}, centreOfRow(form.ListBoxUsers, 1));
    EXPECT_EQ(fake().callsTo("ReadReport").back(), "ReadReport(" + smirnovaFolder + ")");

    const QRect secondRow = form.StrGridSec->visualRect(form.StrGridSec->model()->index(1, 0));
    // Choosing Smirnova has chosen the first section again, so the second row is item {1, 2}, the
    // only record she has here.
    QTest::mouseClick(form.StrGridSec->viewport(), Qt::LeftButton, {}, secondRow.center());
    EXPECT_TRUE(form.LabelRes->text().startsWith(QStringLiteral("Способ оценки: Баллы. Оценка: 85\n")));

    form.ListBoxUsers->setFocus();
    // The click left row 1 current, so Up goes to row 0 and reads Ivanov's report.
    QTest::keyClick(form.ListBoxUsers, Qt::Key_Up);
    EXPECT_EQ(fake().callsTo("ReadReport").back(), "ReadReport(" + ivanovFolder + ")");

    // The point is relative to the button, not to the form; the click closes the window.
    QTest::mouseClick(form.BtnImgTransD1QX1, Qt::LeftButton, {}, QPoint(17, 14));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(messages.empty());
}

// A click on a row, as the pointer gives it: press and release on the row.
void clickRow(QAbstractItemView *view, int row)
{
    // Goes through the model's index, so the same helper serves the lists and the grid; in the
    // grid it clicks the first column.
    const QRect place = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

TEST_F(TeacherForm, EveryClickOnARowRunsItsHandlerTheCurrentRowIncluded)
{
    giveTwoPupils();
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});
    fake().addSection(QStringLiteral("Раздел 2"), {FakeModules::exercise(QStringLiteral("Тест"), 3)});
    fake().unreadableReportFolders.insert(ivanovFolder);
    TFormTeacher form;
    form.show();
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(form.ListBoxMain->count(), 0);
    // The pupil stays current although his report failed. The next click therefore changes no row,
    // and only the click itself can start another attempt.
    ASSERT_EQ(form.ListBoxUsers->currentRow(), 0);

    // The report can be read now: clicking the same pupil again tries again, once.
    fake().unreadableReportFolders.clear();
    fake().calls.clear();
    clickRow(form.ListBoxUsers, 0);
    // Compares the complete list of reads, so a handler run twice for one click would fail here.
    EXPECT_EQ(fake().callsTo("ReadReport"), std::vector<std::string>{"ReadReport(" + ivanovFolder + ")"});
    EXPECT_EQ(rowsOf(form.ListBoxMain), (QStringList{QStringLiteral("Раздел 1"), QStringLiteral("Раздел 2")}));

    // Clicking the current pupil again brings the section list back to its first section.
    clickRow(form.ListBoxMain, 1);
    // Confirms that the second section is shown, so that the return to the first one below is a
    // real change.
    ASSERT_EQ(columnOf(form.StrGridSec, 0), QStringList{QStringLiteral("Тест")});
    clickRow(form.ListBoxUsers, 0);
    EXPECT_EQ(form.ListBoxMain->currentRow(), 0);
    EXPECT_EQ(columnOf(form.StrGridSec, 0), QStringList{QStringLiteral("Текст")});

    // The current section and the current exercise row clicked again are read again.
    fake().calls.clear();
    clickRow(form.ListBoxMain, 0);
    EXPECT_EQ(fake().callsTo("GetCount"), std::vector<std::string>{"GetCount(1, 1)"});
    clickRow(form.StrGridSec, 0);
    clickRow(form.StrGridSec, 0);
    // Three calls for two clicks on the grid: the first comes from clicking the section, which
    // reads the result of its one exercise to fill the grid, and each click on the row adds one.
    EXPECT_EQ(fake().callsTo("GetRepExec"),
              (std::vector<std::string>{"GetRepExec(1, 1)", "GetRepExec(1, 1)", "GetRepExec(1, 1)"}));
}

// A click on another row both changes the current row and counts as a click, two signals for one
// action. The handler must still run once, so the complete list of reads is compared.
TEST_F(TeacherForm, AMoveByKeyOrByPointerRunsTheHandlerOnce)
{
    giveTwoPupils();
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2)});
    TFormTeacher form;
    form.show();
    // Keyboard focus goes to a widget only in the active window, so the form is made active before
    // setFocus.
    QApplication::setActiveWindow(&form);
    form.ListBoxUsers->setFocus();

    fake().calls.clear();
    QTest::keyClick(form.ListBoxUsers, Qt::Key_Down);
    EXPECT_EQ(fake().callsTo("ReadReport"), std::vector<std::string>{"ReadReport(" + smirnovaFolder + ")"});

    fake().calls.clear();
    clickRow(form.ListBoxUsers, 0);
    EXPECT_EQ(fake().callsTo("ReadReport"), std::vector<std::string>{"ReadReport(" + ivanovFolder + ")"});
}

TEST_F(TeacherForm, TabGoesFromViewToViewAndTheArrowsStayInside)
{
    giveTwoPupils();
    // Two exercises, so that the Down key has another row to move to inside the grid.
    fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2),
                                                   FakeModules::exercise(QStringLiteral("Тест"), 3)});
    TFormTeacher form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.StrGridSec->setFocus();

    QTest::keyClick(form.StrGridSec, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form.StrGridSec);
    EXPECT_EQ(form.StrGridSec->currentRow(), 1);

    // The order of the window: sections, pupils, exercises, and round again.
    const std::vector<QWidget *> order{form.ListBoxMain, form.ListBoxUsers, form.StrGridSec, form.ListBoxMain};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A table view by default takes Tab to move between its cells; here Tab must leave the
        // grid. Each key goes to the widget that has the focus by then, so one wrong stop also
        // spoils the following steps.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab number " << i + 1;
    }
    // The fourth Tab ended on the section list, so one step back must reach the grid, across the
    // point where the order closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), form.StrGridSec);
}

} // namespace
