// The main window's start-up for a course author's try of one exercise (ExerciseTrial.h):
// the pupil's start-up up to the course database, then, without the user list and the
// user dialog, a throwaway pupil, the one exercise, and the end of the program instead of
// the menu.

#include "F_MainMirvellEng.h"

#include "CourseLabel.h"
#include "CourseRecords.h"
#include "ExerciseTrial.h"
#include "MessageBox.h"
#include "MessageCaptions.h"
#include "ModuleFunctions.h"
#include "ShortStringText.h"
#include "ThrowawayPupil.h"

#include <QDir>
#include <QLabel>

#include <cstdio>

void TFormMain::FormShowForTrial()
{
    if (!takeDisplayMode())
        return;
    if (DBInit("InitDB.inr", 1) != 0) {
        endProgram(Ending::AfterFailure);
        return;
    }
    auto pupil = ThrowawayPupil::make(QDir::currentPath());
    if (!pupil) {
        refuseTrial(pupil.error());
        return;
    }
    m_throwawayPupil = std::move(pupil).value();
    if (!takePupil(m_throwawayPupil->record())) {
        endProgram(Ending::AfterFailure);
        return;
    }
    if (const auto refusal = trialRefusal(*m_trial)) {
        refuseTrial(*refusal);
        return;
    }
    setCaption(LabelMain, common::textOf(courseRecords::nodeOf(m_trial->section, 0).Title));
    repaint();
    const LessonOutcome outcome = runLesson(m_trial->section, m_trial->exercise, LessonExtent::OneExercise);
    if (outcome.exercisesRun > 0)
        reportTrialProbe();
    endProgram(outcome.exercisesRun > 0 ? Ending::AsAsked : Ending::AfterFailure);
}

// Said on standard error and in a window, for the author who started the try from a
// terminal or from the exercise editor.
void TFormMain::refuseTrial(const QString &reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    platform::showMessageBox({0, reason, ErrorLessonCaption, platform::MessageBoxIconError});
    endProgram(Ending::AfterFailure);
}

// For automation: with MIRVELL_STARTUP_PROBE set, a try says on standard output what the
// exercise left in the throwaway pupil's progress, the result kind and the mark.
void TFormMain::reportTrialProbe()
{
    if (!qEnvironmentVariableIsSet("MIRVELL_STARTUP_PROBE"))
        return;
    const TRecReport stored = courseRecords::progressOf(m_trial->section, m_trial->exercise);
    const QString line = QStringLiteral("exercise tried\t%1\t%2\t%3\n")
                             .arg(m_trial->text())
                             .arg(int{stored.KindRes})
                             .arg(stored.MarkRes);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
}
