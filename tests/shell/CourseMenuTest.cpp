/*
 * Drives the main form of the course menu against fake modules and checks the two lists it builds:
 * the sections on the left and the open section's exercises on the right. A test fills the fakes
 * with sections and stored results, starts the form, calls the form's handlers through
 * FormMainParts, and reads back entries, labels, sounds and the log of module calls. Whatever
 * start-up should show has to be in place before the form starts, because start-up already opens
 * the first section. Entries count from 1 in their names and numbers, while ItemsMain and ItemsSec
 * are indexed from 0.
 */
#include "ShellFixture.h"

#include "BtnImgItList.h"
#include "DayDate.h"
#include "F_MainMirvellEng.h"
#include "MainWindowLayout.h"
#include "ShortStringText.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstring>

namespace {

// Titles count from 1, so exercises(12) puts number 12 at index 11. The nodes share one kind and
// therefore one title picture; tests that need different pictures build their nodes singly.
std::vector<TRecNode> exercises(int count, std::uint8_t kind = 2)
{
    std::vector<TRecNode> nodes;
    for (int i = 1; i <= count; ++i)
        nodes.push_back(FakeModules::exercise(QStringLiteral("Упражнение %1").arg(i), kind));
    return nodes;
}

class CourseMenuTest : public ShellTest {
protected:
    // Runs before the test body, so results stored under "P" belong to the pupil whose marks the
    // menu shows.
    CourseMenuTest() { chooseUser(QStringLiteral("P"), QStringLiteral("Петя")); }

    // One pixel stands for the whole picture: the tests compare this corner with colourOf of the
    // expected bitmap, so the fixture's bitmaps must differ in colour there.
    QColor markColour(TBtnImgItListQX *entry) const { return entry->bitMark().pixelColor(0, 0); }
    QColor titleColour(TBtnImgItListQX *entry) const { return entry->bitTitle().pixelColor(0, 0); }
};

TEST_F(CourseMenuTest, EntriesAreStackedAndNamedByTheirNumbers)
{
    // Start-up opens section 1, so the right list checked below is this one.
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(12));
    fakes.addSection(QStringLiteral("Раздел 2"));
    fakes.addSection(QString()); // an empty title shows the entry's name
    const FormMainParts main = startedForm();
    ASSERT_EQ(main.ItemsMain.size(), 3u);
    ASSERT_EQ(main.ItemsSec.size(), 12u);
    TBtnImgItListQX *third = main.ItemsMain[2];
    EXPECT_EQ(third->geometry(), MainWindowLayout::entryBounds(3));
    EXPECT_EQ(third->objectName(), QStringLiteral("Item3"));
    EXPECT_EQ(third->caption(), QStringLiteral("Item3"));
    EXPECT_EQ(third->number(), 3);
    // Section entries carry group 0, exercise entries the number of their section. Group and
    // number together thus name a node: 1 and 12 are the twelfth exercise of section 1.
    EXPECT_EQ(third->group(), 0);
    EXPECT_EQ(third->parentWidget(), main.ScrollBoxLeft->widget());
    TBtnImgItListQX *twelfth = main.ItemsSec[11];
    EXPECT_EQ(twelfth->geometry(), MainWindowLayout::entryBounds(12));
    EXPECT_EQ(twelfth->objectName(), QStringLiteral("ItemS12"));
    EXPECT_EQ(twelfth->caption(), QStringLiteral("Упражнение 12"));
    EXPECT_EQ(twelfth->group(), 1);
    EXPECT_EQ(twelfth->number(), 12);
    EXPECT_EQ(twelfth->parentWidget(), main.ScrollBoxRight->widget());
    EXPECT_EQ(main.LabelMain->text(), QStringLiteral("Раздел 1"));
}

TEST_F(CourseMenuTest, TheFirstSectionIsFocusedAndOpenedBeforeTheOthersAreCreated)
{
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(1));
    fakes.addSection(QStringLiteral("Раздел 2"), exercises(1));
    // A widget has the focus only while its window is active, so the window is shown and activated
    // before start-up focuses the first section.
    form().window.show();
    QApplication::setActiveWindow(&form().window);
    startedForm();
    const auto &calls = fakes.calls;
    // The log keeps the calls in order, so comparing positions compares times. If the first
    // listing were missing, the search would give end() and the check would fail.
    const auto firstListed = std::find(calls.begin(), calls.end(), "GetCount(1, 1)");
    const auto secondRead = std::find(calls.begin(), calls.end(), "GetNodeExec(2, 0)");
    EXPECT_LT(firstListed, secondRead);
    EXPECT_TRUE(form().ItemsMain[0]->hasFocus());
    // Entering the first section played the sound and wrote its info line, and the menu
    // added its keys.
    EXPECT_FALSE(sounds.empty());
    EXPECT_EQ(form().LabelRes->text(),
              QStringLiteral("Раздел не выполнен.\nEsc — выйти из курса, F2 — сменить ученика."));
}

TEST_F(CourseMenuTest, EntriesShowTheirPicturesAndMarks)
{
    fakes.addSection(QStringLiteral("Раздел 1"),
                     {FakeModules::exercise(QStringLiteral("A"), 7), FakeModules::exercise(QStringLiteral("B"), 100)});
    // Results are keyed by section and exercise, with exercise 0 for the section itself. So 82
    // goes to the section's entry and 85 to its first exercise; the second has no result and must
    // show NoExecut.bmp.
    fakes.setRecord("P", {1, 0}, KindResPercentPassed, 82);
    fakes.setRecord("P", {1, 1}, KindResPercentPassed, 85);
    const FormMainParts main = startedForm();
    TBtnImgItListQX *section = main.ItemsMain[0];
    EXPECT_EQ(titleColour(section), colourOf(QStringLiteral("BitMap\\00.bmp")));
    EXPECT_FALSE(section->bitTitTransparent());
    EXPECT_EQ(markColour(section), colourOf(QStringLiteral("BitMap\\4.bmp")));
    EXPECT_EQ(section->mark(), QStringLiteral("82%"));
    EXPECT_TRUE(section->bitMarkTransparent());
    EXPECT_EQ(section->bitMarkTransColor(), 0x0200FF66u);

    TBtnImgItListQX *kind7 = main.ItemsSec[0];
    // The picture's name is the kind padded to two digits: 7 gives 07.bmp, while 100 keeps its
    // three digits.
    EXPECT_EQ(titleColour(kind7), colourOf(QStringLiteral("BitMap\\07.bmp")));
    EXPECT_TRUE(kind7->bitTitTransparent());
    // The mask drops the top byte, so only the three colour bytes are compared.
    EXPECT_EQ(kind7->bitTitTransColor() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(kind7->mark(), QStringLiteral("85%"));
    EXPECT_EQ(titleColour(main.ItemsSec[1]), colourOf(QStringLiteral("BitMap\\100.bmp")));
    EXPECT_EQ(markColour(main.ItemsSec[1]), colourOf(QStringLiteral("BitMap\\NoExecut.bmp")));
}

TEST_F(CourseMenuTest, AResultKindTheMenuDoesNotKnowChangesNothing)
{
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(1));
    fakes.setRecord("P", {1, 1}, KindResPercentPassed, 95);
    const FormMainParts main = startedForm();
    TBtnImgItListQX *entry = main.ItemsSec[0];
    // Entering the entry once writes a line from the valid result of 95; the end of the test
    // compares against it.
    main.ItListEnter(entry);
    const QString infoLine = main.LabelRes->text();
    TRecReport strange;
    // With everything else zero, an unknown kind treated as a result would bring the mark 0 with
    // it. The entry has to keep 95% and its picture instead.
    std::memset(&strange, 0, sizeof strange);
    strange.KindRes = 6;
    main.ChangeItemSec(entry, strange);
    EXPECT_EQ(entry->mark(), QStringLiteral("95%"));
    EXPECT_EQ(markColour(entry), colourOf(QStringLiteral("BitMap\\5.bmp")));
    // The second way in: here the unknown kind comes from the stored record when the entry is
    // entered again, not from a report handed to ChangeItemSec.
    fakes.setRecord("P", {1, 1}, 9, 0);
    main.ItListEnter(entry);
    EXPECT_EQ(main.LabelRes->text(), infoLine);
}

TEST_F(CourseMenuTest, TheGradedInfoLineShowsTheBareNumberOnTwoLines)
{
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(1));
    fakes.setRecord("P", {1, 1}, KindResPercentPassed, 85, dayCountOf(QDate(2026, 12, 14)));
    const FormMainParts main = startedForm();
    // Start-up plays sounds as well. Clearing them lets the next check demand exactly one sound
    // from the mouse entering.
    sounds.clear();
    main.ItListMouseEnter(main.ItemsSec[0]);
    EXPECT_EQ(sounds, std::vector<QString>{QStringLiteral("error.WAV")});
    const QStringList lines = main.LabelRes->text().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Тип прохождения: Оценивается. Оценка: 85"));
    // The prefix and the year are checked, which leaves the way the day and month are written
    // open.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Дата выполнения: "))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("2026"))) << qPrintable(lines[1]);
    EXPECT_EQ(main.ItemsSec[0]->mark(), QStringLiteral("85%"));
}

TEST_F(CourseMenuTest, OpeningASectionWithoutExercisesEmptiesTheRightList)
{
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(3));
    fakes.addSection(QStringLiteral("Пустой раздел"));
    const FormMainParts main = startedForm();
    ASSERT_EQ(main.ItemsSec.size(), 3u);
    main.ItemMainClick(main.ItemsMain[1]);
    EXPECT_TRUE(main.ItemsSec.empty());
    // An object given to deleteLater stays a child of its parent until its DeferredDelete event is
    // handled. No event loop runs here, so the event is delivered by hand before the children are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.ScrollBoxRight->widget()->findChildren<TBtnImgItListQX *>().isEmpty());
    EXPECT_EQ(main.LabelMain->text(), QStringLiteral("Пустой раздел"));
}

// The entries of the section open before serve the next one: each shows its new node
// whole, runs it when clicked, and the entries the new section has no use for go.
TEST_F(CourseMenuTest, ASectionOpenedAfterAnotherShowsItsOwnExercisesOnTheEntriesThere)
{
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(3));
    fakes.addSection(QStringLiteral("Раздел 2"),
                     {FakeModules::exercise(QStringLiteral("Слова"), 5), FakeModules::exercise(QStringLiteral("Текст"), 2)});
    // Gives the first exercise of section 2 a mark and the second none, so the loop below sees
    // both a mark appearing and one staying empty on a reused entry.
    fakes.setRecord("P", {2, 1}, KindResPercentPassed, 85, dayCountOf(QDate(2026, 12, 14)));
    QStringList ran;
    // Takes the title from the node the module receives, not from the entry's caption. A new
    // caption over an old node would show up in ran.
    fakes.drill = [&](const std::string &, TRecNode &node, const char *, TRecReport *) {
        ran << common::textOf(node.Title);
        return 0;
    };
    const FormMainParts main = startedForm();
    ASSERT_EQ(main.ItemsSec.size(), 3u);
    main.ItemMainClick(main.ItemsMain[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(main.ItemsSec.size(), 2u);
    EXPECT_EQ(main.ScrollBoxRight->widget()->findChildren<TBtnImgItListQX *>().size(), 2);
    const struct {
        QString caption, name, mark;
        QColor title;
    } expected[] = {
        {QStringLiteral("Слова"), QStringLiteral("ItemS1"), QStringLiteral("85%"), titleColour(main.ItemsSec[0])},
        {QStringLiteral("Текст"), QStringLiteral("ItemS2"), QString(), titleColour(main.ItemsSec[1])},
    };
    // These colours are read off the entries themselves, so they can only be compared with each
    // other. Section 1 had nothing but kind 2; if the first entry kept its old picture, both
    // colours would be equal.
    EXPECT_NE(expected[0].title, expected[1].title) << "the two kinds' title pictures look alike";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        TBtnImgItListQX *entry = main.ItemsSec[i];
        SCOPED_TRACE(qPrintable(expected[i].caption));
        EXPECT_EQ(entry->caption(), expected[i].caption);
        EXPECT_EQ(entry->objectName(), expected[i].name);
        EXPECT_EQ(entry->mark(), expected[i].mark);
        EXPECT_EQ(entry->group(), 2);
        EXPECT_EQ(entry->number(), static_cast<std::int32_t>(i) + 1);
        EXPECT_EQ(entry->geometry(), MainWindowLayout::entryBounds(static_cast<int>(i) + 1));
    }
    main.ItemSecClick(main.ItemsSec[1]);
    EXPECT_EQ(ran, QStringList{QStringLiteral("Текст")});
}

TEST_F(CourseMenuTest, APictureThatCannotBeLoadedStopsAListOfEntriesServingAgainAtThatEntry)
{
    // Takes away the title picture of kind 5. Section 1 uses kind 2 alone, so start-up still
    // succeeds and the failure comes with the click on section 2.
    QFile::remove(course.filePath(QStringLiteral("BitMap/05.bmp")));
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(3));
    fakes.addSection(QStringLiteral("Раздел 2"),
                     {FakeModules::exercise(QStringLiteral("A"), 2), FakeModules::exercise(QStringLiteral("B"), 5),
                      FakeModules::exercise(QStringLiteral("C"), 2)});
    const FormMainParts main = startedForm();
    ASSERT_EQ(main.ItemsSec.size(), 3u);
    EXPECT_THROW(main.ItemMainClick(main.ItemsMain[1]), std::exception);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Of the three entries there, the first already serves A when B's picture fails. B's entry and
    // the one after it must go, or they would still show exercises of section 1.
    ASSERT_EQ(main.ItemsSec.size(), 1u);
    EXPECT_EQ(main.ItemsSec[0]->caption(), QStringLiteral("A"));
    EXPECT_EQ(main.ScrollBoxRight->widget()->findChildren<TBtnImgItListQX *>().size(), 1);
}

TEST_F(CourseMenuTest, ACourseWithoutSectionsCreatesNoEntries)
{
    const FormMainParts main = startedForm();
    EXPECT_TRUE(main.ItemsMain.empty());
    EXPECT_TRUE(main.ItemsSec.empty());
    EXPECT_EQ(main.LabelMain->text(), QString());
    // Without a section there is no info line, so the keys stand alone with no line break before
    // them.
    EXPECT_EQ(main.LabelRes->text(), QStringLiteral("Esc — выйти из курса, F2 — сменить ученика."));
}

TEST_F(CourseMenuTest, TwelveEntriesNeedTheScrollBarElevenDoNot)
{
    for (int count : {11, 12}) {
        // Each count needs a course and a form of its own. The pupil is chosen again because the
        // constructor did so once, before the loop.
        fakes.reset();
        m_form.reset();
        chooseUser(QStringLiteral("P"), QStringLiteral("Петя"));
        fakes.addSection(QStringLiteral("Раздел 1"), exercises(count));
        form().window.show();
        startedForm();
        // Lets the pending layout work finish, since the scroll bar's visibility is decided there.
        // The window has to be shown too, because isVisible is false under a hidden parent.
        QApplication::processEvents();
        EXPECT_EQ(form().ScrollBoxRight->verticalScrollBar()->isVisible(), count == 12) << count;
    }
}

TEST_F(CourseMenuTest, EveryRebuiltListStartsAtItsFirstEntry)
{
    chooseUser(QStringLiteral("Q"), QStringLiteral("Аня"));
    // Twenty sections and thirty exercises both exceed the eleven entries that fit, so both lists
    // can be scrolled.
    for (int s = 1; s <= 20; ++s)
        fakes.addSection(QStringLiteral("Раздел %1").arg(s), exercises(30));
    form().window.show();
    const FormMainParts main = startedForm();
    QScrollBar *left = main.ScrollBoxLeft->verticalScrollBar();
    QScrollBar *right = main.ScrollBoxRight->verticalScrollBar();

    right->setValue(right->maximum()); // the pupil scrolled the exercises down
    // Makes sure the list really was scrolled; otherwise the 0 expected after the click would
    // prove nothing.
    ASSERT_GT(right->value(), 0);
    main.ItemMainClick(main.ItemsMain[1]);
    EXPECT_EQ(right->value(), 0) << "another section's list opened scrolled";

    left->setValue(left->maximum());
    right->setValue(right->maximum());
    ASSERT_GT(left->value(), 0);
    main.BtnImgUserClick(main.BtnImgUser); // the next pupil
    EXPECT_EQ(left->value(), 0) << "the section list of the new pupil opened scrolled";
    EXPECT_EQ(right->value(), 0);
}

TEST_F(CourseMenuTest, TabGoesThroughTheSectionsInOrderThenTheExercises)
{
    fakes.addSection(QStringLiteral("Раздел 1"), exercises(2));
    fakes.addSection(QStringLiteral("Раздел 2"), exercises(1));
    fakes.addSection(QStringLiteral("Раздел 3"), exercises(1));
    form().window.show();
    QApplication::setActiveWindow(&form().window);
    const FormMainParts main = startedForm();
    // Start-up leaves the focus on the first section, so the first Tab reaches the second one. The
    // fifth Tab comes back round to the start. Passing over sections 2 and 3 must not open them,
    // as the exercises expected are those of section 1.
    const std::vector<QWidget *> order{main.ItemsMain[1], main.ItemsMain[2], main.ItemsSec[0], main.ItemsSec[1],
                                       main.ItemsMain[0]};
    for (std::size_t i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab number " << i + 1;
    }
}

TEST_F(CourseMenuTest, APictureThatCannotBeLoadedStopsTheListAtThatEntry)
{
    QFile::remove(course.filePath(QStringLiteral("BitMap/05.bmp")));
    fakes.addSection(QStringLiteral("Раздел 1"),
                     {FakeModules::exercise(QStringLiteral("A"), 2), FakeModules::exercise(QStringLiteral("B"), 5),
                      FakeModules::exercise(QStringLiteral("C"), 2)});
    // Takes the form without starting it, so that the exception leaves FormShow inside
    // EXPECT_THROW.
    const FormMainParts main = form();
    EXPECT_THROW(main.FormShow(), std::exception);
    // A stays and C is never reached. No deferred deletes are delivered before the count, so the
    // entry begun for B must be gone as soon as the exception is out.
    EXPECT_EQ(main.ItemsSec.size(), 1u);
    EXPECT_EQ(main.ScrollBoxRight->widget()->findChildren<TBtnImgItListQX *>().size(), 1);
}

} // namespace
