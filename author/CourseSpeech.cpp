/*
 * Walks the exercises of the course and has each sound that their spoken material names made by
 * the speaker program. For each material file it reads the utterances, then the pronunciations
 * beside the file, and then speaks utterance by utterance. Two sets of host paths, shared by the
 * whole run, keep a file or sound used by several exercises from being handled twice. Faults are
 * gathered with those of reading the course, and the work goes on with the next file or sound.
 */
#include "CourseSpeech.h"

#include "AuthoredCourse.h"
#include "CoursePath.h"
#include "MaterialDescription.h"
#include "MaterialFile.h"

#include <QFileInfo>

#include <set>

CourseSpeech speakCourse(const QString &speaker, const SpeechVoices &voices,
                         const std::function<void(const QString &)> &progress, ExistingSounds existing)
{
    AuthoredCourse course = readAuthoredCourse();
    CourseSpeech speech;
    speech.faults = std::move(course.faults);
    std::set<QString> spokenFiles;
    std::set<QString> sounds;
    for (const AuthoredExercise &exercise : course.exercises) {
        for (const MaterialFileRole &spoken : exerciseMaterialDescription(exercise.kind, exercise.variant)->files) {
            const QString file = exercise.files.value(spoken.field);
            // The insertion comes last in the condition, so that only files that are really to be
            // read are marked as done.
            if (!isSpokenFormat(spoken.format) || file.isEmpty() || !exercise.diskFound
                || !spokenFiles.insert(platform::hostPath(file)).second)
                continue;
            const auto bytes = readMaterialFile(file);
            // A file that cannot be read and one that cannot be understood end in the same
            // failure, told once below.
            const auto utterances = bytes ? speechOf(spoken.format, bytes.value(), file)
                                          : common::Expected<std::vector<Utterance>>::failure(bytes.error());
            if (!utterances) {
                speech.faults.push_back(faultFromMessage(file, utterances.error()));
                continue;
            }
            const auto pronunciations = pronunciationsBeside(platform::hostPath(file));
            if (!pronunciations) {
                speech.faults.push_back(faultFromMessage(file, pronunciations.error()));
                continue;
            }
            for (Utterance utterance : utterances.value()) {
                if (utterance.sound.isEmpty())
                    continue;
                utterance.words = spokenWords(utterance, pronunciations.value());
                const QString sound = materialSibling(file, utterance.sound);
                const QString target = platform::hostPath(sound);
                // The first utterance to name a sound decides its words. This stands before the
                // check for an existing file, so a sound is counted as kept once, and one just
                // made is not spoken again.
                if (!sounds.insert(target).second)
                    continue;
                if (existing == ExistingSounds::Kept && QFileInfo::exists(target)) {
                    ++speech.kept;
                    continue;
                }
                const auto spokenInto = speakInto(speaker, voices, utterance, target);
                if (!spokenInto) {
                    // The line is that of the utterance in the material, where the author can find
                    // the words that failed.
                    speech.faults.push_back({.file = file, .line = utterance.line, .what = spokenInto.error()});
                    continue;
                }
                ++speech.made;
                progress(sound);
            }
        }
    }
    return speech;
}
