/*
 * Runs one exercise for the shell and hands its outcome back as a continue code and as result
 * fields in the shell's record. runDrill() takes a scripted outcome when a script is set, and
 * otherwise opens a window whose content the module builds from the files named in the node. An
 * exercise that ran and a scripted outcome both pass through logAttempt(). courseModule() makes a
 * module by putting the loading of the material in front of a content builder, so a load error
 * surfaces in the window before any content exists.
 */
#include "DrillCore.h"

#include "AnswerLog.h"
#include "AttemptPlace.h"
#include "CoursePath.h"
#include "Cp1251.h"
#include "DrillScript.h"
#include "ExerciseWindow.h"
#include "LockWaitNotice.h"
#include "PupilRecording.h"
#include "ShortStringText.h"
#include "WindowHandle.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

namespace {

// Returns a reference into `node`, so it must not be kept longer than the node. A number outside 1
// to 5 gives the sixth name.
const ShortString &fileField(const TRecNode &node, int field)
{
    switch (field) {
    case 1: return node.FileName1;
    case 2: return node.FileName2;
    case 3: return node.FileName3;
    case 4: return node.FileName4;
    case 5: return node.FileName5;
    default: return node.FileName6;
    }
}

// How an exercise that ran ended: its result, its continue code and what it leaves for
// the progress record and the answer log.
struct ExerciseEnd {
    // Empty when the exercise ended without a result: the attempt is logged even so, but the
    // record is left alone.
    std::optional<DrillResult> result;
    std::int32_t continueCode = BackToTheMenu;
    std::optional<QString> secondFile;
    std::vector<AttemptItem> items;
    std::vector<ExerciseContent::SpokenPhrase> phrases;
    QDateTime began; // when the window was opened
};

// The window of one exercise, from opening to its end; nothing when the material could
// not be read and the exercise did not run.
std::optional<ExerciseEnd> showExercise(const DrillModule &module, WindowHandle owner, const TRecNode &node,
                                        const QString &folder, const TRecReport &record)
{
    const QDateTime began = QDateTime::currentDateTime();
    platform::installLockWaitNotice(); // whichever program shows the exercise
    ExerciseWindow window(common::textOf(node.Title), node.KindExec, platform::widgetOf(owner));
    const DrillContext context{node, folder, record, window.sound(), window.contentArea(), window.recorder()};
    const auto content = module.build(context);
    if (!content) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(module.name), qPrintable(content.error()));
        // The pupil reads the reason in the window itself. The empty return then keeps such a run
        // out of both the log and the record.
        window.showMaterialProblem(content.error());
        window.exec();
        return std::nullopt;
    }
    window.setContent(content.value());
    window.exec();
    // The outcome is gathered after exec() has returned, when the exercise is over, and before
    // `window` goes out of scope.
    return ExerciseEnd{content.value()->result(), window.continueCode(), content.value()->secondResultFile(),
                       content.value()->attemptItems(), content.value()->spokenPhrases(), began};
}

// Appends the attempt to the pupil's answer log when the shell said whose it is. A log that
// cannot be written costs the pupil nothing: the result still goes to the progress.
void logAttempt(const DrillModule &module, const TRecNode &node, const TRecReport &record,
                const std::optional<DrillResult> &result, std::vector<AttemptItem> items,
                const std::vector<ExerciseContent::SpokenPhrase> &phrases, const QDateTime &began)
{
    const std::optional<AttemptPlace> place = currentAttemptPlace();
    if (!place)
        return;
    Attempt attempt;
    attempt.time = QDateTime::currentDateTime();
    attempt.began = began;
    attempt.section = place->section;
    attempt.exercise = place->exercise;
    attempt.kind = node.KindExec;
    attempt.title = common::textOf(node.Title);
    // Without a result the attempt is still logged, with its result left unset.
    if (result)
        attempt.result = AttemptResult{result->kind, result->mark};
    attempt.items = std::move(items);
    // The takes are read back from the recording that FileRes1 names, so it has to be written
    // before this call.
    if (module.recordsThePupil && record.FileRes1.length != 0) {
        PupilRecording recording(common::textOf(record.FileRes1));
        recording.load();
        attempt.recording = recording.coursePath();
        for (const Take &take : recording.takes()) {
            AttemptTake logged{take.phrase, take.firstFrame, take.frames, {}, {}};
            // Phrases are numbered from 1: take 3 belongs to phrases[2]. The lower bound is tested
            // before the cast, since a negative number would become a huge unsigned one. A take
            // outside the list is logged without text or model, as happens in a scripted run,
            // which passes no phrases.
            if (take.phrase >= 1 && static_cast<std::size_t>(take.phrase) <= phrases.size()) {
                const ExerciseContent::SpokenPhrase &phrase = phrases[static_cast<std::size_t>(take.phrase) - 1];
                logged.text = phrase.text;
                logged.model = phrase.model.isEmpty() ? QString() : QFileInfo(phrase.model).absoluteFilePath();
            }
            attempt.takes.push_back(logged);
        }
    }
    const QString folder = platform::hostPath(place->pupilFolder);
    // A failed append is reported on stderr and goes no further, so the caller carries on with its
    // result.
    if (const auto appended = AnswerLog(folder).append(attempt); !appended)
        std::fprintf(stderr, "%s: the attempt is not in the answer log: %s\n", qPrintable(module.name),
                     qPrintable(appended.error()));
}

std::int32_t takeScriptedOutcome(const DrillModule &module, const TRecNode &node, TRecReport &record)
{
    // With no outcome left to take, the record stays untouched and nothing is logged.
    const auto scripted = DrillScript::next();
    if (!scripted)
        return BackToTheMenu;
    record.KindRes = scripted->kind;
    record.MarkRes = scripted->mark;
    // This has to come before logAttempt(), which reads the recording back to list its takes.
    if (module.recordsThePupil && scripted->kind != KindResNotDone)
        writeScriptedRecording(record);
    // No window was open: the run took no time of the pupil's.
    logAttempt(module, node, record, DrillResult{scripted->kind, scripted->mark}, {}, {}, QDateTime());
    return scripted->continueCode;
}

} // namespace

DrillModule courseModule(ExerciseModule module, ContentBuilder build)
{
    const std::string_view name = moduleName(module);
    // One row of the table that records the pupil marks the whole module, whatever kind of
    // exercise is being run.
    const bool records = std::any_of(ExerciseKinds.begin(), ExerciseKinds.end(), [module](const ExerciseKind &row) {
        return row.module == module && row.recordsThePupil;
    });
    // The builder is moved into the closure that the returned module keeps, so it lives on after
    // this call.
    const auto readThenBuild = [build = std::move(build)](const DrillContext &context) {
        auto material = loadExerciseMaterial(context);
        // The builder is not called after a load error, so it can count on having its material.
        if (!material)
            return common::Expected<ExerciseContent *>::failure(material.error());
        return common::Expected<ExerciseContent *>(build(context, std::move(material).value()));
    };
    return DrillModule{QString::fromLatin1(name.data(), qsizetype(name.size())), readThenBuild, records};
}

QString DrillContext::materialFile(int field) const
{
    return common::textOf(fileField(node, field));
}

QStringList DrillContext::materialFiles() const
{
    // Field n stands at index n - 1. The list has six entries however many of the fields are in
    // use.
    QStringList files;
    for (int field = 1; field <= 6; ++field)
        files << materialFile(field);
    return files;
}

Material DrillContext::material() const
{
    // A kind and variant with no material of their own count as Instruction here, while
    // loadExerciseMaterial() reports a missing description as an error.
    return exerciseMaterial(kind(), variant()).value_or(Material::Instruction);
}

common::Expected<LoadedMaterial> loadExerciseMaterial(const DrillContext &context)
{
    const MaterialDescription *description = exerciseMaterialDescription(context.kind(), context.variant());
    if (!description)
        return common::Expected<LoadedMaterial>::failure(
            QStringLiteral("У упражнения вида %1 нет варианта «%2».")
                .arg(context.kind())
                .arg(QString::fromLatin1(context.variant().data(), qsizetype(context.variant().size()))));
    return loadMaterial(*description, context.materialFiles());
}

std::int32_t runDrill(const DrillModule &module, WindowHandle owner, const TRecNode &node, const char *folder,
                      TRecReport *record)
{
    // Tested before the script is asked, so a call without a record uses up no scripted outcome.
    if (!record)
        return BackToTheMenu;
    try {
        if (DrillScript::isSet())
            return takeScriptedOutcome(module, node, *record);
        // A null folder is read as an empty one.
        std::optional<ExerciseEnd> end =
            showExercise(module, owner, node, common::fromCp1251(folder ? folder : ""), *record);
        if (!end)
            return BackToTheMenu;
        // Logged before the check for a result, so that an attempt without one reaches the log
        // too. The items are moved out of `end` and must not be read from it afterwards.
        logAttempt(module, node, *record, end->result, std::move(end->items), end->phrases, end->began);
        if (!end->result)
            return end->continueCode;
        record->KindRes = end->result->kind;
        record->MarkRes = end->result->mark;
        // FileRes2 is written just when there is both a result and a second file; otherwise this
        // function leaves it as it is.
        if (end->secondFile)
            common::setText(record->FileRes2, *end->secondFile);
        return end->continueCode;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(module.name), error.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an unknown error ended the exercise\n", qPrintable(module.name));
    }
    // Reached only after an exception, since each path through the try block returns. The shell
    // gets a plain return to the menu.
    return BackToTheMenu;
}
