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
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

void keys(const QString &sequence)
{
    xdisplay::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                       QStringLiteral("30"), sequence});
    xdisplay::settle();
}

// Types the text into what has the keyboard. The display's keyboard has Latin letters only,
// as a teacher's keyboard in its English layout: the rest is pasted (Ctrl+V), as from a
// document.
void type(const QString &text)
{
    const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (latin) {
        xdisplay::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
    } else {
        QApplication::clipboard()->setText(text);
        xdisplay::xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+v")});
    }
    xdisplay::settle();
}

// Gives a window the keyboard, as the desktop's window manager gives it to a new window (the
// display of the tests has none).
bool focus(QWidget *window)
{
    xdisplay::xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    return xdisplay::waitUntil([window] { return window->isActiveWindow(); }, 10s);
}

// Runs `steps` inside the modal window's own loop once one is open: the way to answer a
// dialog that a key opened.
void whenModal(std::function<void()> steps)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, steps] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (focus(modal))
            steps();
        else
            ADD_FAILURE() << "the dialog never got the keyboard";
    });
    poll->start();
}

// Adds an exercise by keys: the kind at its place in the list of kinds, its title. The
// keyboard is in its material afterwards.
void addExercise(CourseEditorWindow &window, int kindRow, const QString &title)
{
    const auto exercises = [&] { return window.course().course().sections.back().exercises.size(); };
    const std::size_t before = exercises();
    whenModal([=] {
        keys(QStringLiteral("Home"));
        for (int i = 0; i < kindRow; ++i)
            keys(QStringLiteral("Down"));
        keys(QStringLiteral("Tab"));
        keys(QStringLiteral("ctrl+a"));
        type(title);
        keys(QStringLiteral("Return"));
    });
    keys(QStringLiteral("ctrl+n"));
    xdisplay::waitUntil([&] { return exercises() == before + 1 && !QApplication::activeModalWidget(); }, 10s);
    ASSERT_EQ(exercises(), before + 1) << qPrintable(title) << " was not added";
    // Back from the dialog, the window takes the keyboard again.
    ASSERT_TRUE(focus(&window));
    keys(QStringLiteral("ctrl+m")); // to the exercise's material
}

// Fills rows of a table by keys: each row's cells, Tab between them and past the cells of
// sounds and pictures.
void fillRows(const std::vector<std::vector<QString>> &rows, int columns)
{
    for (const auto &row : rows) {
        for (int c = 0; c < columns; ++c) {
            if (c < static_cast<int>(row.size()) && !row[static_cast<std::size_t>(c)].isEmpty())
                type(row[static_cast<std::size_t>(c)]);
            keys(QStringLiteral("Tab"));
        }
    }
}

struct Tried {
    int kind = -1;
    int mark = -1;
};

// Tries exercise `place` as a pupil, doing `work` in its window, and gives what the
// throwaway pupil's progress held when it ended.
Tried tryExercise(const QString &course, const QString &place, const QString &title, const std::function<void()> &work)
{
    QTemporaryDir temporary;
    QProcess trial;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *inherited : {"MIRVELL_DRIVES", "MIRVELL_DRILL_SCRIPT", "MIRVELL_COURSE", "MIRVELL_PUPIL"})
        environment.remove(QString::fromLatin1(inherited));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("MIRVELL_CLASSROOM_SETTINGS"), temporary.filePath(QStringLiteral("none.conf")));
    environment.insert(QStringLiteral("MIRVELL_STARTUP_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("MIRVELL_SHUFFLE_SEED"), QStringLiteral("7"));
    trial.setProcessEnvironment(environment);
    trial.start(QStringLiteral(MIRVELL_BIN_DIR "/mirvell-english"),
                {QStringLiteral("--try"), place, QStringLiteral("--course"), course});
    EXPECT_TRUE(trial.waitForStarted());
    const bool shown = xdisplay::waitUntil(
        [&] {
            QProcess ask;
            ask.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
            ask.waitForFinished(5000);
            return QString::fromUtf8(ask.readAllStandardOutput()).trimmed() == title;
        },
        30s);
    EXPECT_TRUE(shown) << qPrintable(place) << ": the exercise «" << qPrintable(title) << "» never took the keyboard";
    if (shown) {
        work();
        keys(QStringLiteral("Escape"));
    }
    if (!trial.waitForFinished(30000))
        trial.kill();
    const QString said = QString::fromUtf8(trial.readAllStandardOutput());
    for (const QString &line : said.split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 4 && fields[0] == u"exercise tried" && fields[1] == place)
            return {fields[2].toInt(), fields[3].toInt()};
    }
    ADD_FAILURE() << qPrintable(place) << " said: " << qPrintable(said) << qPrintable(QString::fromUtf8(trial.readAllStandardError()));
    return {};
}

} // namespace

TEST(EditorOnTheDesktop, ASectionOfSixExercisesIsBuiltByKeysSavedCheckedAndShownToAPupilAsTyped)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    auto edited = EditedCourse::open(course.path());
    ASSERT_TRUE(edited.ok());
    CourseEditorWindow window(std::move(edited).value());
    window.show();
    ASSERT_TRUE(xdisplay::waitUntil([&] { return window.isVisible(); }, 10s));
    ASSERT_TRUE(focus(&window));

    // A new section after the last one.
    keys(QStringLiteral("ctrl+End"));
    keys(QStringLiteral("ctrl+shift+n"));
    keys(QStringLiteral("ctrl+a"));
    type(QStringLiteral("Раздел 5. Еда"));

    addExercise(window, 3, QStringLiteral("Текст «Apples»"));
    fillRows({{QStringLiteral("I like apples."), QStringLiteral("Я люблю яблоки.")},
              {QStringLiteral("We like pears."), QStringLiteral("Мы любим груши.")}},
             4);
    addExercise(window, 5, QStringLiteral("Слова: фрукты"));
    fillRows({{QStringLiteral("apple"), QStringLiteral("ˈæpl"), QStringLiteral("яблоко")},
              {QStringLiteral("pear"), QStringLiteral("peə"), QStringLiteral("груша")}},
             5);
    addExercise(window, 15, QStringLiteral("Вставьте слова"));
    type(QStringLiteral("I have an [apple|an orange]. She likes [pears]."));
    addExercise(window, 18, QStringLiteral("Что вы любите?"));
    keys(QStringLiteral("ctrl+shift+Insert"));
    type(QStringLiteral("What do you like?"));
    keys(QStringLiteral("Return"));
    for (const QString &option : {QStringLiteral("apples"), QStringLiteral("pears")}) {
        keys(QStringLiteral("ctrl+Insert"));
        type(option);
        keys(QStringLiteral("Return"));
        keys(QStringLiteral("space"));
    }
    addExercise(window, 20, QStringLiteral("Порядок слов"));
    fillRows({{QStringLiteral("We eat apples every day."), QStringLiteral("Мы едим яблоки каждый день.")}}, 3);
    addExercise(window, 4, QStringLiteral("Произношение: фрукты"));
    fillRows({{QStringLiteral("apple"), QStringLiteral("ˈæpl"), QStringLiteral("яблоко")},
              {QStringLiteral("orange"), QStringLiteral("ˈɒrɪndʒ"), QStringLiteral("апельсин")}},
             5);

    keys(QStringLiteral("ctrl+s"));
    ASSERT_TRUE(xdisplay::waitUntil([&] { return !window.course().isModified(); }, 60s));

    const CourseCheck check = checkCourse();
    QStringList faults;
    for (const CourseFault &fault : check.faults)
        faults << fault.what;
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    const SectionEntry &section = window.course().course().sections.back();
    EXPECT_EQ(section.title, QStringLiteral("Раздел 5. Еда"));
    ASSERT_EQ(section.exercises.size(), 6u);
    EXPECT_TRUE(course.readFile(QStringLiteral("Disk1/Unit5/Exercise3/gaps.txt")).contains("I have an ___. She likes ___."));
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit5/Exercise3/key.txt")), "apple\tan orange\npears\n");

    struct TryRow {
        int exercise;
        std::function<void()> work;
        int kind;
        int mark;
    };
    const TryRow tries[] = {
        {1, [] {}, KindResInstructionOnly, 0},
        {2, [] {}, KindResInstructionOnly, 0},
        // The gaps answered as the editor's brackets said, the options ticked as written.
        {3, [] {
             type(QStringLiteral("an orange"));
             keys(QStringLiteral("Tab"));
             type(QStringLiteral("pears"));
         },
         KindResPercentPassed, 100},
        {4,
         [] {
             keys(QStringLiteral("1"));
             keys(QStringLiteral("2"));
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
