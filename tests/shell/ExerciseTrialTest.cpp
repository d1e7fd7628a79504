// A course author's try of one exercise, on the fake outside modules: the start-up without
// the user list and the user dialog, the throwaway pupil in a temporary folder of its own,
// the one exercise, and the end of the program with the status the try deserves.

#include "ShellFixture.h"

#include "ExerciseKinds.h"
#include "ExerciseTrial.h"
#include "F_MainMirvellEng.h"
#include "Prompts.h"
#include "ShortStringText.h"
#include "ThrowawayPupil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

using Calls = std::vector<std::string>;

// Title of section 2. A try in section 1 must show the title of its own section, so the two have
// to differ.
const QString NotTheCourseTitle = QStringLiteral("Раздел 2");

// Two sections: a text and a translation that records the pupil, then word cards.
void addCourse(FakeModules &fakes)
{
    // Places used below: {1, 1} is kind 2, {1, 2} is kind 8 and {2, 1} is kind 6. The kind shows
    // in the entry point called, such as Drill08Show for {1, 2}.
    fakes.addSection(QStringLiteral("Раздел 1"), {FakeModules::exercise(QStringLiteral("Текст"), 2),
                                                  FakeModules::exercise(QStringLiteral("Перевод"), 8)});
    fakes.addSection(NotTheCourseTitle, {FakeModules::exercise(QStringLiteral("Слова"), 6)});
}

// The separator is added so that a neighbour such as /tmp/course2 does not count as inside
// /tmp/course. The folder must exist, because canonicalFilePath gives an empty string for one that
// does not.
bool isInside(const QString &path, const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return QFileInfo(path).absoluteFilePath().startsWith(canonical + u'/');
}

TEST_F(ShellTest, ATryRunsItsOneExerciseAsAThrowawayPupilOutsideTheCourseAndEndsTheProgram)
{
    addCourse(fakes);
    QString pupilFolder;
    bool folderThere = false;
    QString recording;
    // The folder is looked at from inside the module call, while the throwaway pupil is certain to
    // be in use; the path is kept for the check after the form is gone.
    fakes.drill = [&](const std::string &, TRecNode &, const char *, TRecReport *record) {
        pupilFolder = QString::fromStdString(fakes.currentReportFolder);
        folderThere = QFileInfo(pupilFolder).isDir();
        recording = common::textOf(record->FileRes1);
        record->KindRes = KindResViewed;
        return ContinueWithNextExercise; // a try ends all the same
    };
    m_form = std::make_unique<TFormMain>(ExercisePlace{1, 2});
    const FormMainParts main(*m_form);
    main.FormShowForTrial();

    EXPECT_EQ(fakes.callsTo("Drill08Show").size(), 1u);
    EXPECT_TRUE(fakes.callsTo("Drill06Show").empty());
    // A try must leave the real pupils alone: no user list, no user dialog, no splash bar and no
    // saved report.
    for (const char *untouched : {"PupilbaseInit", "DBGetDlgDataUser", "VisibleSplashbar", "SaveReport"})
        EXPECT_TRUE(fakes.callsTo(untouched).empty()) << untouched;
    // One read, from the throwaway folder. The real pupils' progress is not opened.
    EXPECT_EQ(fakes.callsTo("ReadReport"), Calls{"ReadReport(" + pupilFolder.toStdString() + ")"});
    EXPECT_TRUE(folderThere) << qPrintable(pupilFolder);
    EXPECT_FALSE(isInside(pupilFolder, course.path())) << qPrintable(pupilFolder);
    EXPECT_EQ(recording, pupilFolder + QStringLiteral("\\S1_2.wav"));
    EXPECT_EQ(fakes.callsTo("SetRepExec").size(), 1u); // into the throwaway progress
    EXPECT_EQ(main.LabelNameUser->text(), QStringLiteral("Пользователь: ") + ThrowawayPupil::name());
    // The section's title is shown although no section entries are made for a try.
    EXPECT_EQ(main.LabelMain->text(), QStringLiteral("Раздел 1"));
    EXPECT_TRUE(main.ItemsMain.empty());
    EXPECT_TRUE(main.isEnding());
    EXPECT_EQ(main.exitCode(), 0);
    EXPECT_TRUE(boxes.empty());

    // Emptying the log leaves the calls of the form's destruction alone in it, so their order can
    // be compared exactly.
    fakes.calls.clear();
    m_form.reset();
    EXPECT_EQ(fakes.calls, (Calls{"SetOldScreenMode()", "PupilbaseDestroy()", "DBDestroy()"}));
    EXPECT_FALSE(QFileInfo::exists(pupilFolder)) << "the throwaway pupil's folder stays behind";
}

TEST_F(ShellTest, ATryThatCannotRunItsExerciseSaysWhyAndEndsWithAFailure)
{
    struct Case {
        std::string what;
        ExercisePlace place;
        std::uint8_t kind; // of the section's third exercise, which builds on the second
        bool diskMissing;
        QString said; // the message box's text, or the prompt's
    };
    // The counts in these messages come from addCourse. The extra exercise goes into section 1, so
    // section 2 still has one.
    std::vector<Case> cases = {
        {"no such section", {3, 1}, 6, false, QStringLiteral("В курсе нет раздела 3 (разделов в курсе: 2).")},
        {"no such exercise", {2, 2}, 6, false, QStringLiteral("В разделе 2 нет упражнения 2 (упражнений в разделе: 1).")},
        {"the disk not given", {2, 1}, 6, true, QStringLiteral("Вставьте MIRVELL English диск 1")},
    };
    // The kinds are taken from the table, so a new kind that builds on a recording gets its case
    // here. Three fixed cases and three kinds make the 6 asserted below.
    for (const ExerciseKind &row : ExerciseKinds) {
        if (row.earlier != EarlierRecording::None)
            cases.push_back({"kind " + std::to_string(row.kind) + " on a recording never made", {1, 3}, row.kind, false,
                             QStringLiteral("Упражнение 1.3 «Своя запись» строится на записи ученика из упражнения "
                                            "1.2 «Перевод», а у пробного ученика такой записи нет. Его можно увидеть "
                                            "только в курсе, у ученика, который выполнил упражнение 1.2.")});
    }
    ASSERT_EQ(cases.size(), 6u) << "kinds 9, 11 and 13 build on an earlier recording";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own course, boxes and form. The old form goes after the log is
        // emptied, so its closing calls may open the new log; the check below looks for module
        // calls alone.
        fakes.reset();
        boxes.clear();
        m_form.reset();
        addCourse(fakes);
        TRecNode own = FakeModules::exercise(QStringLiteral("Своя запись"), c.kind);
        own.RefExec = 2;
        // Becomes exercise 3 of section 1 and refers to exercise 2, which records the pupil but
        // has no result yet.
        fakes.sections[0].exercises.push_back(own);
        if (c.diskMissing)
            fakes.defaultDiskAnswer.clear();
        std::vector<QString> prompts;
        // Answers the prompt for the disk with Cancel, so the test does not wait for a person. It
        // is declared after prompts, which the callback fills, and is therefore destroyed first.
        const platform::ScopedBackend<std::function<int(PromptForm, const QString &)>> answer(
            promptBackend(), [&](PromptForm, const QString &text) {
                prompts.push_back(text);
                return PromptCancel;
            });

        m_form = std::make_unique<TFormMain>(c.place);
        const FormMainParts main(*m_form);
        main.FormShowForTrial();
        EXPECT_TRUE(main.isEnding());
        EXPECT_EQ(main.exitCode(), 1);
        for (const std::string &call : fakes.calls)
            EXPECT_EQ(call.find("Drill"), std::string::npos) << call;
        // A missing disk is told by the prompt itself, so no message box may follow. The other
        // refusals use the box and ask nothing. Both end with status 1.
        if (c.diskMissing) {
            EXPECT_EQ(prompts, std::vector<QString>{c.said});
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_TRUE(prompts.empty());
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.said);
            EXPECT_EQ(boxes[0].caption, QStringLiteral("Error Lesson"));
            EXPECT_EQ(boxes[0].style, static_cast<std::uint32_t>(platform::MessageBoxIconError));
        }
    }
}

TEST_F(ShellTest, AnExerciseBuiltOnAnEarlierRecordingCanBeTriedOnceThePupilHasThatResult)
{
    addCourse(fakes);
    TRecNode own = FakeModules::exercise(QStringLiteral("Своя запись"), 9);
    own.RefExec = 2;
    fakes.sections[0].exercises.push_back(own);
    // trialRefusal looks for the earlier result in the current report, so the result stored below
    // has to be under the same folder.
    fakes.currentReportFolder = "P";
    EXPECT_TRUE(trialRefusal({1, 3}).has_value());
    fakes.setRecord("P", {1, 2}, KindResViewed, 0);
    EXPECT_TRUE(trialRefusal({1, 3}).has_value()) << "a result without a recording";
    // The refusal ends once the result names a recording and that file exists. A result alone, as
    // in the step before, is not enough.
    common::setText(fakes.reports["P"][{1, 2}].FileRes1, u"P\\S1_2.wav");
    course.writeFile(QStringLiteral("P/S1_2.wav"), "RIFF");
    EXPECT_EQ(trialRefusal({1, 3}), std::nullopt);
    // Kind 2 builds on nothing earlier, so it can be tried whatever the pupil has done.
    EXPECT_EQ(trialRefusal({1, 1}), std::nullopt);
}

TEST_F(ShellTest, AnErrorTheTriedExerciseRaisesIsShownAndEndsTheTry)
{
    addCourse(fakes);
    // Makes the fake module raise an error when it is called; its text is expected in the message
    // box at the end.
    fakes.throwing.insert("Drill06Show");
    m_form = std::make_unique<TFormMain>(ExercisePlace{2, 1});
    m_form->show();
    QCoreApplication::processEvents(); // the start-up runs inside the message loop
    const FormMainParts main(*m_form);
    EXPECT_TRUE(main.isEnding()) << "the try would wait for nothing";
    EXPECT_EQ(main.exitCode(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Drill06Show failed"));
}

TEST(ThrowawayPupil, LivesInAFreshTemporaryFolderThatGoesWithEverythingInIt)
{
    TemporaryCourse course;
    QString folder;
    {
        auto made = ThrowawayPupil::make(course.path());
        ASSERT_TRUE(made) << qPrintable(made.error());
        // Moves the pupil out of the result, so that it lives until the end of this block and
        // takes its folder with it there.
        const auto pupil = std::move(made).value();
        folder = pupil->folder();
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(QDir(folder).isEmpty());
        EXPECT_FALSE(isInside(folder, course.path()));
        EXPECT_EQ(common::textOf(pupil->record().PathUser), folder);
        EXPECT_EQ(common::textOf(pupil->record().NameUser), ThrowawayPupil::name());
        EXPECT_FALSE(worksInStrictOrder(pupil->record()));
        // A file and a subfolder are left behind on purpose: removing the folder has to work when
        // it is not empty. The file object is destroyed before the pupil, so the file is closed by
        // then.
        QFile left(folder + QStringLiteral("/Progress.rep"));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("progress");
        QDir(folder).mkdir(QStringLiteral("more"));

        // Made while the first pupil is still alive, so two tries at once cannot share a folder.
        const auto second = ThrowawayPupil::make(course.path());
        ASSERT_TRUE(second);
        EXPECT_NE(second.value()->folder(), folder);
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(ThrowawayPupil, RefusesATemporaryFolderInsideTheCourse)
{
    TemporaryCourse course;
    course.makeFolder(QStringLiteral("tmp"));
    // The value and the fact that it was set are both kept, because qgetenv gives an empty array
    // for an unset variable as well as for an empty one.
    const QByteArray before = qgetenv("TMPDIR");
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", course.filePath(QStringLiteral("tmp")).toUtf8());
    const auto made = ThrowawayPupil::make(course.path());
    // Restored before the checks, since a failing ASSERT leaves the test at once and would pass
    // the changed variable on to later tests.
    if (wasSet)
        qputenv("TMPDIR", before);
    else
        qunsetenv("TMPDIR");
    ASSERT_FALSE(made);
    EXPECT_TRUE(made.error().contains(QStringLiteral("лежит в папке курса"))) << qPrintable(made.error());
    // Refusing is not enough: a folder made before the refusal has to be removed again.
    EXPECT_TRUE(QDir(course.filePath(QStringLiteral("tmp"))).isEmpty()) << "a folder was left in the course";
}

} // namespace
