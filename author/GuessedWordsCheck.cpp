/*
 * Finds English words in the course's speaking exercises that the recogniser has no listed
 * pronunciation for, and turns them into warnings. speakingMaterialOfCourse walks the authored
 * course and reads the material files with speech in them, with the pronunciations kept beside
 * them. checkGuessedWords then builds a lexicon for each of those files, looks its English words
 * up and reports the ones that were guessed or could not be made. Both depend on the current
 * folder being the course folder, since the course is read there and paths in the messages are
 * made relative to it.
 */
#include "GuessedWordsCheck.h"

#include "AuthoredCourse.h"
#include "CoursePath.h"
#include "CourseRelativePaths.h"
#include "ExerciseKinds.h"
#include "Lexicon.h"
#include "MaterialDescription.h"
#include "MaterialFile.h"
#include "PhraseWords.h"
#include "SpeechModel.h"

#include <QDir>

#include <set>

namespace {

// A kind without a description counts as not speaking, so its exercise is passed over without an
// error.
bool isSpeakingKind(std::uint8_t kind)
{
    const std::optional<ExerciseKind> described = exerciseKind(kind);
    return described && (described->recordsThePupil || described->earlier != EarlierRecording::None);
}

// Any source other than Guessed gets the text for a word that cannot be pronounced, so the caller
// must filter out the words that were found.
QString guessedWordWarning(const SpeakingMaterial &material, const Utterance &utterance, const QString &word,
                           PronunciationSource source)
{
    const QString what = source == PronunciationSource::Guessed
                             ? QStringLiteral("распознаватель речи не знает слова «%1», его произношение угадано по "
                                              "espeak-ng; если ответ ученика не распознаётся, укажите, как его "
                                              "произносить, в pronunciation.txt")
                             : QStringLiteral("распознаватель речи не может составить произношение слова «%1», и фразу "
                                              "с ним не распознает; укажите, как его произносить, в pronunciation.txt");
    return QStringLiteral("Файл «%1», строка %2: %3.").arg(material.file).arg(utterance.line).arg(what.arg(word));
}

} // namespace

std::vector<SpeakingMaterial> speakingMaterialOfCourse()
{
    std::vector<SpeakingMaterial> materials;
    std::set<QString> read;
    for (const AuthoredExercise &exercise : readAuthoredCourse().exercises) {
        if (!isSpeakingKind(exercise.kind) || !exercise.diskFound)
            continue;
        for (const MaterialFileRole &role : exerciseMaterialDescription(exercise.kind, exercise.variant)->files) {
            const QString file = exercise.files.value(role.field);
            // The insert stands last, so a path is marked as read only once it is known to be a
            // named file with speech. The key is the host path, and a second exercise with the
            // same file is skipped, which leaves the first one's section and number in the result.
            if (!isSpokenFormat(role.format) || file.isEmpty() || !read.insert(platform::hostPath(file)).second)
                continue;
            const auto bytes = readMaterialFile(file);
            // The read error is carried over into the same result type, so one test below covers
            // both a file that cannot be read and one that cannot be parsed.
            const auto utterances = bytes ? speechOf(role.format, bytes.value(), file)
                                          : common::Expected<std::vector<Utterance>>::failure(bytes.error());
            const auto pronunciations = pronunciationsBeside(platform::hostPath(file));
            // A malformed pronunciation file drops the material too, because without it words the
            // author has already dealt with would be warned about.
            if (!utterances || !pronunciations)
                continue;
            SpeakingMaterial material{file, exercise.section, exercise.number, {}, {}, pronunciations.value()};
            for (const Utterance &utterance : utterances.value())
                (utterance.russian ? material.russian : material.english).push_back(utterance);
            materials.push_back(std::move(material));
        }
    }
    return materials;
}

void checkGuessedWords(std::vector<CourseFault> &warnings)
{
    const std::optional<SpeechModel> model = SpeechModel::installed();
    if (!model)
        return;
    const auto dictionary = ModelDictionary::of(model->dictionary);
    const CourseRelativePaths relative(QDir::currentPath());
    for (const SpeakingMaterial &material : speakingMaterialOfCourse()) {
        std::vector<CourseSpelling> spellings;
        for (const Pronunciation &pronunciation : material.pronunciations)
            spellings.push_back({pronunciation.shown, pronunciation.said});
        // Built anew for each file, since the pronunciations belong to that file's folder; the
        // model's dictionary is loaded once, before the loop.
        const Lexicon lexicon(dictionary, spellings);
        std::set<QString> told;
        for (const Utterance &utterance : material.english) {
            for (const QString &word : phraseWords(utterance.words)) {
                const PronunciationSource source = lexicon.pronounce(word).source;
                if ((source == PronunciationSource::Guessed || source == PronunciationSource::Missing)
                    && told.insert(word).second)
                    warnings.push_back({.file = relative.path(material.file),
                                        .line = utterance.line,
                                        .section = material.section,
                                        .exercise = material.exercise,
                                        .what = relative.inMessage(guessedWordWarning(material, utterance, word, source)),
                                        .inMaterial = true});
            }
        }
    }
}
