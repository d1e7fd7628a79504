// The class journal filled from a scratch course of three pupils, one of whom cannot be
// read: the grid, the attempts of a cell and one attempt in detail, the weak points, the
// filter and the sorting, and a save seen without a restart. The course's outline and the
// pupils' list are the test doubles'; the progress files and the answer logs are real
// files in the pupils' folders.

#include "AnswerLog.h"
#include "AudioServer.h"
#include "CoursePath.h"
#include "DayDate.h"
#include "FakeModules.h"
#include "JournalModel.h"
#include "JournalScratch.h"
#include "JournalWindow.h"
#include "ScopedBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Opens the journal's window over a scratch course and checks what its grid, lists and views show.
// The fixture writes the progress files and answer logs before the window exists; a test then
// picks a section, where index 0 is the whole course, and reads the grid through the view's model.
// Where sorting or filtering may move a pupil, the row is looked up by name. Making a cell current
// fills the attempts, the details, the takes and the weak points. Later saves go to the same logs
// and must reach the grid without a new window.
Attempt attempt(std::int32_t exercise, QDate day, std::optional<AttemptResult> result,
                std::vector<AttemptItem> items = {})
{
    Attempt made;
    // Attempts of one day share the same hour, so their order in the log has to decide which is
    // the newer. The start is left unset.
    made.time = QDateTime(day, QTime(10, 0));
    made.section = 1;
    made.exercise = exercise;
    made.kind = 14;
    made.title = QStringLiteral("Перевод");
    made.result = result;
    made.items = std::move(items);
    return made;
}

// The key is the single accepted answer; the compact form is left empty.
AttemptItem answered(const char *task, const char *answer, const char *key, bool right)
{
    return AttemptItem{QString::fromUtf8(task), QString::fromUtf8(answer), {QString::fromUtf8(key)}, right};
}

class ClassJournalTest : public ::testing::Test {
protected:
    ClassJournalTest()
    {
        // The pupils are added out of alphabetical order, so the sorted grid shows that the
        // journal itself did the sorting.
        for (const char *pupil : {"Smirnova", "Ivanov", "Kozlov"})
            scratch.addPupil(pupil);
        fake().addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Перевод"), 14),
                                                       FakeModules::exercise(QStringLiteral("Текст"), 2)});
        fake().addSection(QStringLiteral("Раздел 2"), {FakeModules::exercise(QStringLiteral("Слова"), 7)});

        // Ivanov: 86 kept from the second of two attempts, and section 1 completed.
        scratch.writeProgress("Ivanov", {{{1, 0}, storedOn(KindResPercentPassed, 86)},
                                         {{1, 1}, storedOn(KindResPercentPassed, 86)},
                                         {{1, 2}, storedOn(KindResViewed, 0)}});
        // One of two answers is right, hence the 50.
        append("Pupils/Ivanov", attempt(1, Monday, AttemptResult{KindResPercentFailed, 50},
                                        {answered("went", "goed", "went", false), answered("saw", "saw", "saw", true)}));
        // The 86 is not worked out from the two right answers. It repeats the mark in the progress
        // file, by which the journal can tell that this attempt was the one kept.
        append("Pupils/Ivanov", attempt(1, Monday, AttemptResult{KindResPercentPassed, 86},
                                        {answered("went", "went", "went", true), answered("saw", "saw", "saw", true)}));
        // Smirnova: nothing stored yet, she works now; her log has a damaged line.
        append("Pupils/Smirnova", attempt(1, Tuesday, AttemptResult{KindResPercentFailed, 50},
                                          {answered("went", "goed", "went", false), answered("saw", "seen", "saw", false)}));
        course.writeFile(QStringLiteral("Pupils/Smirnova/Answers.jsonl"),
                         course.readFile(QStringLiteral("Pupils/Smirnova/Answers.jsonl")) + "{cut off\n");
        // Kozlov: his progress file is damaged, and there is no copy of it.
        scratch.writeFile("Kozlov", QStringLiteral("Progress.rep"), "this is not a progress file at all");
    }

    static FakeModules &fake() { return FakeModules::instance(); }
    // ASSERT_TRUE needs a function that returns nothing. When it fails it ends this helper, and
    // the calling test goes on.
    void append(const char *folder, const Attempt &made) const
    {
        ASSERT_TRUE(AnswerLog(course.filePath(QString::fromLatin1(folder))).append(made));
    }
    static QString cellText(const QAbstractItemModel *model, int row, int column)
    {
        return model->index(row, column).data().toString();
    }
    // The view's row of a pupil, by the name at its start.
    static int rowOf(const QAbstractItemModel *model, const QString &name)
    {
        // Compares the beginning alone, as a damaged pupil's cell goes on after the name, for
        // example "Kozlov — повреждён".
        for (int row = 0; row < model->rowCount(); ++row) {
            if (cellText(model, row, 0).startsWith(name))
                return row;
        }
        // This is also the answer for a pupil whom the filter has hidden, and the filter test
        // relies on it.
        return -1;
    }

    // Initialised before the constructor's body, which already uses both days. An attempt on
    // Tuesday is newer than Ivanov's two.
    const QDate Monday = QDate(2026, 3, 2);
    const QDate Tuesday = QDate(2026, 3, 3);
    JournalScratch scratch;
    // Refers to a member of scratch, so scratch must stay declared before it.
    const TemporaryCourse &course = scratch.course;
};

TEST_F(ClassJournalTest, TheGridShowsEachPupilsResultsAttemptsAndWhoCannotBeRead)
{
    JournalWindow window;
    window.load();
    window.sectionChoice()->setCurrentIndex(1); // section 1: its exercises across
    // The pointer is kept while the section changes below, so the view has to go on using this
    // same model.
    const QAbstractItemModel *grid = window.grid()->model();

    ASSERT_EQ(grid->rowCount(), 3);
    // The pupil's name and the two exercises of section 1.
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal).toString(), QStringLiteral("1. Перевод"));
    EXPECT_EQ(grid->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Упражнение 1. Перевод"));
    // A cell shows the stored mark, the number of attempts in square brackets, and a star where
    // the log's latest attempt is not in the progress file. Ivanov has a stored 86 and two
    // attempts, so "86% [2]"; Smirnova has one attempt and nothing stored, so "[1] *". A viewed
    // exercise without attempts shows its word alone.
    struct Row {
        const char *pupil;
        const char *shownName;
        const char *translation;
        const char *text;
        bool readable;
    };
    // Sorted by name as it starts.
    const Row rows[] = {
        {"Ivanov", "Ivanov", "86% [2]", "просмотрено", true},
        {"Kozlov", "Kozlov — повреждён", "повреждён", "повреждён", false},
        {"Smirnova", "Smirnova", "[1] *", "", true},
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(rows[row].pupil);
        EXPECT_EQ(cellText(grid, row, 0), QString::fromUtf8(rows[row].shownName));
        EXPECT_EQ(cellText(grid, row, 1), QString::fromUtf8(rows[row].translation));
        EXPECT_EQ(cellText(grid, row, 2), QString::fromUtf8(rows[row].text));
        EXPECT_EQ(grid->index(row, 1).data(JournalModel::ReadableRole).toBool(), rows[row].readable);
    }
    EXPECT_TRUE(grid->index(rowOf(grid, QStringLiteral("Kozlov")), 1)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Progress.rep» повреждён: заголовок испорчен")));
    EXPECT_TRUE(grid->index(rowOf(grid, QStringLiteral("Smirnova")), 0)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Answers.jsonl, line 2")))
        << "the damaged line is reported, the rest of the log read";

    // The whole course: the sections across, each cell the section's own record with every
    // attempt at its exercises.
    window.sectionChoice()->setCurrentIndex(0);
    // Again three columns, but now the name and the two sections, so the headings tell the change
    // and the count does not.
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->headerData(2, Qt::Horizontal).toString(), QStringLiteral("2. Раздел 2"));
    // The 86% comes from the record stored for exercise 0, the section itself; the two attempts
    // are those at its first exercise.
    EXPECT_EQ(cellText(grid, rowOf(grid, QStringLiteral("Ivanov")), 1), QStringLiteral("86% [2]"));
    EXPECT_EQ(cellText(grid, rowOf(grid, QStringLiteral("Smirnova")), 1), QStringLiteral("[1] *"));

    // The journal reads the files itself, never through the progress service.
    for (const char *call : {"ReadReport", "SaveReport", "SetRepExec", "GetRepExec"})
        EXPECT_TRUE(fake().callsTo(call).empty()) << call;
}

TEST_F(ClassJournalTest, SortedByMarkAndFilteredToWhatIsNotPassed)
{
    JournalWindow window;
    window.load();
    window.sectionChoice()->setCurrentIndex(1);
    const QAbstractItemModel *grid = window.grid()->model();

    // Ivanov has the one stored mark and comes first; the pupil who cannot be read goes to the
    // end, after the one without a mark.
    window.grid()->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(cellText(grid, 0, 0), QStringLiteral("Ivanov"));
    EXPECT_EQ(cellText(grid, 2, 0), QStringLiteral("Kozlov — повреждён"));

    window.notPassedFilter()->setChecked(true);
    // Ivanov passed both exercises; Smirnova did not; Kozlov cannot be told and stays.
    ASSERT_EQ(grid->rowCount(), 2);
    // His second exercise was merely viewed, and that is enough to count as passed.
    EXPECT_EQ(rowOf(grid, QStringLiteral("Ivanov")), -1);
    EXPECT_GE(rowOf(grid, QStringLiteral("Smirnova")), 0);
    EXPECT_GE(rowOf(grid, QStringLiteral("Kozlov")), 0);
}

TEST_F(ClassJournalTest, ACellListsItsAttemptsAndShowsOneItemByItemWithTheClasssWeakPoints)
{
    JournalWindow window;
    window.load();
    window.sectionChoice()->setCurrentIndex(1);
    const QAbstractItemModel *grid = window.grid()->model();
    // Making the cell current is what fills the lists beside the grid.
    window.grid()->setCurrentIndex(grid->index(rowOf(grid, QStringLiteral("Ivanov")), 1));

    // Newest first; the second attempt is the one the progress kept.
    ASSERT_EQ(window.attemptList()->count(), 2);
    EXPECT_TRUE(window.attemptList()->item(0)->text().contains(QStringLiteral("86% (сохранён)")))
        << window.attemptList()->item(0)->text().toStdString();
    EXPECT_TRUE(window.attemptList()->item(1)->text().contains(QStringLiteral("50%")));
    EXPECT_FALSE(window.attemptList()->item(1)->text().contains(QStringLiteral("сохранён")));

    // The older attempt, the one with the wrong "goed".
    window.attemptList()->setCurrentRow(1);
    // The underlining is formatting, which the plain text drops, so it has to be looked for in the
    // HTML.
    const QString detail = window.attemptView()->toHtml();
    EXPECT_TRUE(window.attemptView()->toPlainText().contains(QStringLiteral("goed")));
    EXPECT_TRUE(window.attemptView()->toPlainText().contains(QStringLiteral("неверно")));
    EXPECT_TRUE(detail.contains(QStringLiteral("underline"))) << "the wrong letters are marked";

    // The weak points of the exercise: each pupil's last attempt with answers.
    const QTreeWidget *weak = window.weakPointList();
    // Two items make two rows, both wrong for one pupil of two; on this tie "went" comes first, as
    // in the exercise.
    ASSERT_EQ(weak->topLevelItemCount(), 2);
    EXPECT_EQ(weak->topLevelItem(0)->text(0), QStringLiteral("went"));
    EXPECT_EQ(weak->topLevelItem(0)->text(1), QStringLiteral("1 из 2 (50%)"));
    // Ivanov wrote "goed" too, but in his older attempt. His last one has it right, so Smirnova's
    // answer alone is counted.
    EXPECT_EQ(weak->topLevelItem(0)->text(2), QStringLiteral("«goed» ×1"));

    // A pupil who cannot be read says why instead.
    window.grid()->setCurrentIndex(grid->index(rowOf(grid, QStringLiteral("Kozlov")), 1));
    EXPECT_EQ(window.attemptList()->count(), 0);
    EXPECT_TRUE(window.attemptView()->toPlainText().contains(QStringLiteral("повреждён")));
}

TEST_F(ClassJournalTest, ASpokenAttemptPlaysEachTakeAndItsModelWithOneClick)
{
    // Declared before the backend that writes to it, so that it outlives the backend.
    std::vector<platform::SoundRequest> played;
    // Requests to play are collected here and not sounded, so the test can check which file and
    // which part was asked for.
    const platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> speaker(
        platform::soundRequestBackend(), [&](const platform::SoundRequest &request) { played.push_back(request); });
    // Nothing decodes the file in this test, so a few bytes will do; what counts is that it
    // exists.
    course.writeFile(QStringLiteral("Disk1/Sounds/think.wav"), "RIFF");
    const QString model = course.filePath(QStringLiteral("Disk1/Sounds/think.wav"));
    // This file is not created, which makes the second phrase's model the missing one.
    const QString gone = course.filePath(QStringLiteral("Disk1/Sounds/that.wav"));
    Attempt spoken = attempt(2, Monday, std::nullopt);
    spoken.kind = 5;
    // The recording is not written to disk either: the test looks at the request to play it, not
    // at the sound.
    spoken.recording = QStringLiteral("Pupils\\Ivanov\\S1_2.wav");
    // The numbers are the phrase, where it starts in the recording and how long it is: the first
    // take runs from 0 for 22050, and the second starts where it ends.
    spoken.takes = {{1, 0, 22050, QStringLiteral("think"), model}, {2, 22050, 11025, QStringLiteral("that"), gone}};
    append("Pupils/Ivanov", spoken);

    JournalWindow window;
    // Mouse clicks need a window that is laid out and shown. This test does not call load(), so
    // showing the window has to fill the grid.
    window.resize(900, 700);
    window.show();
    window.sectionChoice()->setCurrentIndex(1);
    const QAbstractItemModel *grid = window.grid()->model();
    window.grid()->setCurrentIndex(grid->index(rowOf(grid, QStringLiteral("Ivanov")), 2));

    QListWidget *takes = window.takeList();
    // A phrase takes two rows, the pupil's take and then the model, so rows 1 and 3 are the
    // models.
    const QStringList expected{QStringLiteral("Фраза 1 «think»: послушать запись ученика"),
                               QStringLiteral("Фраза 1 «think»: послушать образец"),
                               QStringLiteral("Фраза 2 «that»: послушать запись ученика"),
                               QStringLiteral("Фраза 2 «that»: образец не найден (%1)").arg(gone)};
    ASSERT_EQ(takes->count(), expected.size());
    for (int row = 0; row < takes->count(); ++row)
        EXPECT_EQ(takes->item(row)->text(), expected[row]);
    EXPECT_FALSE(takes->item(3)->flags() & Qt::ItemIsEnabled) << "a model that is not there cannot be played";

    // The row is scrolled into sight first, as its rectangle must lie within the viewport, which
    // is the widget that receives an item view's clicks.
    const auto click = [&](int row) {
        takes->scrollToItem(takes->item(row));
        QTest::mouseClick(takes->viewport(), Qt::LeftButton, {}, takes->visualItemRect(takes->item(row)).center());
    };
    click(1);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.back().hostPath, model);
    // A model is played whole, which an empty section stands for.
    EXPECT_EQ(played.back().section, platform::SoundSection{});
    click(2);
    ASSERT_EQ(played.size(), 2u);
    // The log keeps the course's own path with backslashes, and it must be turned into a host path
    // before playing.
    EXPECT_EQ(played.back().hostPath, platform::hostPath(spoken.recording));
    // The start and length of the second take, passed on unchanged.
    EXPECT_EQ(played.back().section, (platform::SoundSection{22050, 11025}));
    click(3);
    EXPECT_EQ(played.size(), 2u) << "the missing model played";
}

TEST_F(ClassJournalTest, AnAttemptSavedMeanwhileShowsWithoutARestart)
{
    JournalWindow window;
    window.load();
    window.sectionChoice()->setCurrentIndex(1);
    const QAbstractItemModel *grid = window.grid()->model();
    // The spy is set after loading and choosing the section, so it counts what the refreshes below
    // cause and nothing from the first fill.
    QSignalSpy read(grid, &QAbstractItemModel::dataChanged);
    window.refresh();
    EXPECT_EQ(read.count(), 0) << "nothing changed, nothing read again";

    append("Pupils/Ivanov", attempt(1, Tuesday, AttemptResult{KindResPercentPassed, 100}));
    window.refresh();
    ASSERT_EQ(read.count(), 1) << "only the pupil whose folder changed is read again";
    // The first argument of dataChanged is the top left index of the change, which gives the
    // pupil's row.
    EXPECT_EQ(read.first().first().toModelIndex().row(), rowOf(grid, QStringLiteral("Ivanov")));
    // The new 100 is in the log alone: the count rises to 3 and the star appears, while the mark
    // stays at the stored 86.
    EXPECT_EQ(cellText(grid, rowOf(grid, QStringLiteral("Ivanov")), 1), QStringLiteral("86% [3] *"));
}

TEST_F(ClassJournalTest, WhileTheViewerIsOpenTheJournalLeavesTheCurrentReportToItAndCatchesUpAfter)
{
    // Starts as true, so the test also fails if the viewer's function is not called at all.
    bool followedMeanwhile = true;
    JournalWindow *shown = nullptr;
    // The function takes the place of the real viewer. It reaches the window through a pointer set
    // after construction, which is early enough because it runs on the button's click.
    JournalWindow window([&](QWidget *) {
        followedMeanwhile = false;
        // A single active timer among the window's children would mean that the journal still
        // follows the folders.
        for (const QTimer *timer : shown->findChildren<QTimer *>())
            followedMeanwhile = followedMeanwhile || timer->isActive();
        // A pupil saves while the teacher looks at the viewer.
        append("Pupils/Ivanov", attempt(1, Tuesday, AttemptResult{KindResPercentPassed, 100}));
    });
    shown = &window;
    window.load();
    window.sectionChoice()->setCurrentIndex(1);

    // click() returns after the viewer's function has ended, so by then the journal must have
    // caught up by itself; the test does not call refresh().
    window.findChild<QPushButton *>(QStringLiteral("JournalViewer"))->click();

    EXPECT_FALSE(followedMeanwhile) << "reading a pupil again would change the report under the viewer";
    const QAbstractItemModel *grid = window.grid()->model();
    EXPECT_EQ(cellText(grid, rowOf(grid, QStringLiteral("Ivanov")), 1), QStringLiteral("86% [3] *"));
}

} // namespace
