#pragma once

#include "CourseDocument.h"
#include "CourseDisks.h"
#include "Expected.h"
#include "LoadedMaterial.h"
#include "MaterialDocument.h"
#include "MaterialSpeech.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// A course folder open in the editor: the course file's document and the material files of
// its exercises, each read when it is first asked for, every change kept until it is saved.
// Works in the course folder as the course's programs do: `open` makes it the current one.
class EditedCourse {
public:
    static common::Expected<EditedCourse> open(const QString &folder);

    CourseDocument &course() { return m_course; }
    const CourseDocument &course() const { return m_course; }
    void courseChanged() { m_courseChanged = true; }
    // Why the course file cannot be edited (it is shown, not written back); empty when it can.
    const QString &courseReadOnly() const { return m_courseReadOnly; }

    // The course path of field `field` (FileName1 = 0) of an exercise, joined to its folder
    // on its disk as the course's programs join it, or why there is none (its disk is not
    // found, the field names no file).
    common::Expected<QString> materialPath(const ExerciseEntry &exercise, int field) const;

    // The course paths of FileName1 to FileName6 as the exercise's module gets them: joined
    // to the exercise's folder where the shell joins them, as written otherwise.
    QStringList materialFiles(const ExerciseEntry &exercise) const;

    // A material file as the editor holds it.
    struct MaterialFile {
        MaterialDocument document;
        QString readOnly;     // why it cannot be edited; empty when it can
        bool existed = false; // on disk when it was read
        bool changed = false;
        QByteArray read;      // the bytes read, to see a change on disk before writing
    };
    // The file at `coursePath` in `format`, read on first use (a file not there yet is
    // empty); the same file for every exercise that names it.
    MaterialFile &materialFile(const QString &coursePath, FormatName format);
    void materialChanged(const QString &coursePath);

    // Every fault of an exercise's material as it stands in the editor, unsaved texts
    // included: the same faults, with the same messages, that the course's check gives.
    MaterialFaults materialFaults(const ExerciseEntry &exercise);
    // Whether a fault is that of a sound that saving makes: the sound a line says is not
    // named yet, or not there yet, and espeak-ng speaks it then.
    bool isSoundToMake(const MaterialFault &fault);
    // What the course's own reader says of the course file as the editor would write it;
    // empty when nothing.
    QString courseFault() const;

    bool isModified() const;
    // The files to be written that were changed on disk since they were read.
    QStringList changedOnDisk() const;
    // Names the sounds each changed file is missing, then writes every changed file, each
    // whole or not at all, making the folders it needs. Files changed on disk since they
    // were read are written only when `overwrite` allows. Fails naming the first file that
    // could not be written; those written are written.
    common::Outcome save(bool overwrite);

    // A new exercise of `kind` (and `variant`) at the end of section `section` (from 0): a
    // folder of its own on disk 1 and a file for each of its material's files, empty until
    // the author fills it; or the folder and files of the section's exercise `sharing` (from
    // 0), as a vocabulary's second exercise takes the first one's words, or an exercise on the
    // pupil's recording the text of the exercise it builds on.
    ExerciseEntry &addExercise(int section, std::uint8_t kind, const QString &variant, const QString &title,
                               std::optional<int> sharing = std::nullopt);
    // Whether an exercise of `kind` (and `variant`) can use the material of `exercise`: each
    // of its files is one of that exercise's, in the same place and format.
    static bool canShareMaterial(const ExerciseEntry &exercise, std::uint8_t kind, const QString &variant);

    // Makes an exercise one of another kind (and variant). Where its material is made of
    // files of other formats, it gets new files of its own; the old ones stay on disk.
    void changeKind(ExerciseEntry &exercise, std::uint8_t kind, const QString &variant);

    // Whether a pupil of the course's list has results already: they are kept by the
    // exercises' places, so a change of the order gives them to other exercises.
    bool pupilsHaveResults() const;

    // Empty sound columns of a file get names of sounds of their own, beside the file: from
    // the words they say ("good-morning.wav"), none the folder has already. The sounds of
    // Russian translations are named only where `translations` says.
    void nameSounds(const QString &coursePath, bool translations);

    // The sounds the held files name that are not there yet, each with the words it says
    // (pronounced as the folder's pronunciation file says) and where it goes.
    struct SoundToMake {
        Utterance utterance;
        QString target;    // host path
        QString shownName; // course path
    };
    std::vector<SoundToMake> missingSounds() const;

private:
    EditedCourse() = default;

    CourseDocument m_course;
    QString m_courseReadOnly;
    QByteArray m_courseRead;
    bool m_courseChanged = false;
    std::optional<CourseDisks> m_disks;
    std::map<QString, MaterialFile> m_files; // by host path
    std::map<QString, QString> m_coursePaths; // course path of each, by host path
};
