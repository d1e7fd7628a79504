// The course editor on a real X display, driven by keys alone as a teacher without a mouse
// drives it: a section of six exercises built, saved, checked, and each exercise then tried
// in its module, which shows what was typed (the gaps and the options answered as they were
// written pass).

#include "CourseCheck.h"
#include "CourseEditorWindow.h"
#include "EditedCourse.h"
#include "ExerciseForm.h"
#include "U_ReportDataType.h"
#include "XDisplay.h"

#include "TemporaryCourse.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

// Adds an exercise by keys: the kind at its place in the list of kinds, its title. The
// keyboard is in its material afterwards.
void addExercise(CourseEditorWindow &window, int kindRow, const QString &title)
{
    // The count is read anew through the window at each call, so one lambda gives both the number
    // before and the condition waited for. The new exercise is looked for in the last section,
    // which must exist.
    const auto exercises = [&] { return window.course().course().sections.back().exercises.size(); };
    const std::size_t before = exercises();
    // The dialog's keys are handed over before ctrl+n is sent, because that key is what opens the
    // dialog. The row and the title are captured by copy, so the keys do not depend on this call's
    // own variables.
    xdisplay::whenModal([=] {
        // Home makes the row count from the top of the list whatever was current: for row 3 it is
        // followed by three Downs and lands on the fourth kind.
        xdisplay::keys(QStringLiteral("Home"));
        for (int i = 0; i < kindRow; ++i)
            xdisplay::keys(QStringLiteral("Down"));
        xdisplay::keys(QStringLiteral("Tab"));
        // The title typed next replaces whatever the field already holds.
        xdisplay::keys(QStringLiteral("ctrl+a"));
        xdisplay::type(title);
        xdisplay::keys(QStringLiteral("Return"));
    });
    xdisplay::keys(QStringLiteral("ctrl+n"));
    // Both conditions are needed: the exercise may be counted while the dialog is still up, and
    // keys sent then would not reach the window.
    xdisplay::waitUntil([&] { return exercises() == before + 1 && !QApplication::activeModalWidget(); }, 10s);
    ASSERT_EQ(exercises(), before + 1) << qPrintable(title) << " was not added";
    // Back from the dialog, the window takes the keyboard again.
    ASSERT_TRUE(xdisplay::giveKeyboard(&window));
    xdisplay::keys(QStringLiteral("ctrl+m")); // to the exercise's material
}

// Fills rows of a table by keys: each row's cells, Tab between them and past the cells of
// sounds and pictures.
void fillRows(const std::vector<std::vector<QString>> &rows, int columns)
{
    // Tab is pressed for every column, also where the cell is empty or the row is shorter, so the
    // next row starts at its first cell. A row of two texts in a table of four columns is text,
    // Tab, text, Tab, Tab, Tab. The number of columns must therefore match the table on the screen
    // exactly.
    for (const auto &row : rows) {
        for (int c = 0; c < columns; ++c) {
            if (c < static_cast<int>(row.size()) && !row[static_cast<std::size_t>(c)].isEmpty())
                xdisplay::type(row[static_cast<std::size_t>(c)]);
            xdisplay::keys(QStringLiteral("Tab"));
        }
    }
}

// Both start at -1, so a trial that reported nothing cannot be taken for one that ended with a
// mark of 0.
struct Tried {
    int kind = -1;
    int mark = -1;
};

// Tries exercise `place` as a pupil, doing `work` in its window, and gives what the
// throwaway pupil's progress held when it ended.
Tried tryExercise(const QString &course, const QString &place, const QString &title, const std::function<void()> &work)
{
    // Declared before the process, so it is destroyed after it: the trial has its directory for as
    // long as it runs.
    QTemporaryDir temporary;
    QProcess trial;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values set in the shell that runs the tests must not reach the trial, which takes its course
    // and its exercise from the arguments alone.
    for (const char *inherited : {"MIRVELL_DRIVES", "MIRVELL_DRILL_SCRIPT", "MIRVELL_COURSE", "MIRVELL_PUPIL"})
        environment.remove(QString::fromLatin1(inherited));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    // Nothing creates this file, so the path leads into a directory that is empty when the trial
    // starts, not to the settings of the machine.
    environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), temporary.filePath(QStringLiteral("none.conf")));
    environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("MIRVELL_SHUFFLE_SEED"), QStringLiteral("7"));
    trial.setProcessEnvironment(environment);
    trial.start(QStringLiteral(MIRVELL_BIN_DIR "/mirvell-english"),
                {QStringLiteral("--try"), place, QStringLiteral("--course"), course});
    // The function returns a value, so the checks here are of the kind that does not stop: a fatal
    // one needs a function returning void.
    EXPECT_TRUE(trial.waitForStarted());
    // The exercise's window belongs to another process, so the focus is asked of the X server and
    // not of this program's Qt. The name must equal the exercise's title, without the line end
    // that xdotool prints after it.
    const bool shown = xdisplay::waitUntil(
        [&] {
            QProcess ask;
            ask.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
            ask.waitForFinished(5000);
            return QString::fromUtf8(ask.readAllStandardOutput()).trimmed() == title;
        },
        30s);
    EXPECT_TRUE(shown) << qPrintable(place) << ": the exercise «" << qPrintable(title) << "» never took the keyboard";
    // Without the window no key is sent, since it would go to whatever else has the keyboard.
    if (shown) {
        work();
        xdisplay::keys(QStringLiteral("Escape"));
    }
    // What a killed trial had printed is still searched below.
    if (!trial.waitForFinished(30000))
        trial.kill();
    const QString said = QString::fromUtf8(trial.readAllStandardOutput());
    // The report is one line of four fields parted by tabs: the words, the place, the kind and the
    // mark. For place 5.3 a last field of 100 gives the mark 100. Other lines, and reports of
    // other places, are passed over.
    for (const QString &line : said.split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 4 && fields[0] == u"exercise tried" && fields[1] == place)
            return {fields[2].toInt(), fields[3].toInt()};
    }
    // Both outputs go into the message, and the mark of -1 returned after it fails the caller's
    // comparison too.
    ADD_FAILURE() << qPrintable(place) << " said: " << qPrintable(said) << qPrintable(QString::fromUtf8(trial.readAllStandardError()));
    return {};
}

} // namespace

TEST(EditorOnTheDesktop, ASectionOfSixExercisesIsBuiltByKeysSavedCheckedAndShownToAPupilAsTyped)
{
    TemporaryCourse course;
    // The editor saves into this copy, so the sample course stays as it was.
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    auto edited = EditedCourse::open(course.path());
    ASSERT_TRUE(edited.ok());
    // The course is moved into the window; from here on it is read through the window.
    CourseEditorWindow window(std::move(edited).value());
    window.show();
    ASSERT_TRUE(xdisplay::waitUntil([&] { return window.isVisible(); }, 10s));
    ASSERT_TRUE(xdisplay::giveKeyboard(&window));

    // A new section after the last one.
    xdisplay::keys(QStringLiteral("ctrl+End"));
    xdisplay::keys(QStringLiteral("ctrl+shift+n"));
    xdisplay::keys(QStringLiteral("ctrl+a"));
    xdisplay::type(QStringLiteral("Раздел 5. Еда"));

    // The second argument is the kind's place in the list, counted from 0, so a kind put in
    // earlier in the list shifts these numbers. The table has four columns, of which two are typed
    // and two only passed by Tab.
    addExercise(window, 3, QStringLiteral("Текст «Apples»"));
    fillRows({{QStringLiteral("I like apples."), QStringLiteral("Я люблю яблоки.")},
              {QStringLiteral("We like pears."), QStringLiteral("Мы любим груши.")}},
             4);
    addExercise(window, 5, QStringLiteral("Слова: фрукты"));
    fillRows({{QStringLiteral("apple"), QStringLiteral("ˈæpl"), QStringLiteral("яблоко")},
              {QStringLiteral("pear"), QStringLiteral("peə"), QStringLiteral("груша")}},
             5);
    addExercise(window, 15, QStringLiteral("Вставьте слова"));
    // Each pair of brackets is a gap holding its right answers, with a bar between alternatives:
    // the first gap takes two, the second one.
    xdisplay::type(QStringLiteral("I have an [apple|an orange]. She likes [pears]."));
    addExercise(window, 18, QStringLiteral("Что вы любите?"));
    // This key adds a question and ctrl+Insert an option under it. Space then ticks the option as
    // right, and both are ticked, so the pupil has to choose both.
    xdisplay::keys(QStringLiteral("ctrl+shift+Insert"));
    xdisplay::type(QStringLiteral("What do you like?"));
    xdisplay::keys(QStringLiteral("Return"));
    for (const QString &option : {QStringLiteral("apples"), QStringLiteral("pears")}) {
        xdisplay::keys(QStringLiteral("ctrl+Insert"));
        xdisplay::type(option);
        xdisplay::keys(QStringLiteral("Return"));
        xdisplay::keys(QStringLiteral("space"));
    }
    addExercise(window, 20, QStringLiteral("Порядок слов"));
    fillRows({{QStringLiteral("We eat apples every day."), QStringLiteral("Мы едим яблоки каждый день.")}}, 3);
    addExercise(window, 4, QStringLiteral("Произношение: фрукты"));
    fillRows({{QStringLiteral("apple"), QStringLiteral("ˈæpl"), QStringLiteral("яблоко")},
              {QStringLiteral("orange"), QStringLiteral("ˈɒrɪndʒ"), QStringLiteral("апельсин")}},
             5);

    xdisplay::keys(QStringLiteral("ctrl+s"));
    // The files read below and the trials in their own processes take the course from its folder,
    // so nothing may go on until the save is done.
    ASSERT_TRUE(xdisplay::waitUntil([&] { return !window.course().isModified(); }, 60s));

    const CourseCheck check = checkCourse();
    QStringList faults;
    for (const CourseFault &fault : check.faults)
        faults << fault.what;
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    const SectionEntry &section = window.course().course().sections.back();
    EXPECT_EQ(section.title, QStringLiteral("Раздел 5. Еда"));
    // The loop at the end indexes the exercises up to the sixth, so a shorter section has to stop
    // the test here.
    ASSERT_EQ(section.exercises.size(), 6u);
    // The exercise added third shows how one typed line is split: the sentence keeps a blank for
    // each gap, and the key has one line for each gap, its alternatives parted by a tab.
    EXPECT_TRUE(course.readFile(QStringLiteral("Disk1/Unit5/Exercise3/gaps.txt")).contains("I have an ___. She likes ___."));
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit5/Exercise3/key.txt")), "apple\tan orange\npears\n");

    // The exercise is numbered from 1, as in the place 5.3, and the loop takes 1 off to index the
    // section.
    struct TryRow {
        int exercise;
        std::function<void()> work;
        int kind;
        int mark;
    };
    // Exercises with no work are only opened and left by Escape, and are expected to report an
    // instruction with a mark of 0.
    const TryRow tries[] = {
        {1, [] {}, KindResInstructionOnly, 0},
        {2, [] {}, KindResInstructionOnly, 0},
        // The gaps answered as the editor's brackets said, the options ticked as written.
        {3, [] {
             // This is the second alternative of the first gap, so the full mark also shows that
             // an answer after the bar counts as right.
             xdisplay::type(QStringLiteral("an orange"));
             xdisplay::keys(QStringLiteral("Tab"));
             xdisplay::type(QStringLiteral("pears"));
         },
         KindResPercentPassed, 100},
        {4,
         [] {
             // Both options are right, so the order in which they stand does not matter.
             xdisplay::keys(QStringLiteral("1"));
             xdisplay::keys(QStringLiteral("2"));
         },
         KindResPercentPassed, 100},
        {5, [] {}, KindResInstructionOnly, 0},
        {6, [] {}, KindResInstructionOnly, 0},
    };
    for (const TryRow &row : tries) {
        const QString place = QStringLiteral("5.%1").arg(row.exercise);
        const Tried tried = tryExercise(course.path(), place, section.exercises[static_cast<std::size_t>(row.exercise - 1)].title, row.work);
        EXPECT_EQ(tried.kind, row.kind) << qPrintable(place);
        EXPECT_EQ(tried.mark, row.mark) << qPrintable(place);
    }
}
