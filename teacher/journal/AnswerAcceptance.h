#pragma once

#include "Attempt.h"
#include "EditedCourse.h"
#include "Expected.h"
#include "LoadedMaterial.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class ClassJournal;

// Accepting a typed answer that an exercise's key missed, for a sentence translation or a
// text with gaps: the answer joins its line of the key file, written as the editor writes
// material (the line's compact form kept, the answer after it); then the pupils whose last
// attempt the wider key marks better are re-marked through the progress service, as a save
// of the course stores a result, and each re-marking is noted in the pupil's answer log.
class AnswerAcceptance {
public:
    // What accepting item `item` (from 0) of `attempt` adds to which key of the course in
    // `courseFolder`, or why it cannot: the exercise is of another kind, its key cannot be
    // read or written, the answer is one the key cannot hold, or the material has changed
    // since the attempt so that its item is no longer found.
    static common::Expected<AnswerAcceptance> prepare(const QString &courseFolder, const Attempt &attempt, int item);

    const QString &answer() const { return m_answer; }
    const QString &keyFile() const { return m_keyFile; }
    int keyLine() const { return m_keyLine; }                 // in the key file, from 1
    const QStringList &keyBefore() const { return m_before; } // the line's answers as written
    QStringList keyAfter() const { return m_before + QStringList{m_answer}; }

    // Writes the key with the answer; fails naming the file when it changed on disk since it
    // was read or cannot be written.
    common::Outcome addToKey();

    // One pupil whose last attempt at the exercise the key, as it now reads, marks better.
    struct Remark {
        int pupil = 0;    // in the journal
        Attempt attempt;  // as the pupil's log holds it
        Attempt remarked; // the same re-marked: its items, its result, noted as a re-marking

        QString change() const; // "60% → 80%"
    };
    // Every such pupil of the journal; a pupil whose results or log cannot be read has none.
    std::vector<Remark> remarks(const ClassJournal &journal) const;

    // What re-marking one pupil came to, in Russian for the list of who changed.
    struct RemarkOutcome {
        int pupil = 0;
        bool stored = false; // the progress took the new result
        QString text;        // "60% → 80%", or why nothing changed
    };
    // Re-marks each pupil through the progress service (read under its lock, the result
    // merged as the course merges one, the section totalled, saved) and appends the
    // re-marking to the pupil's answer log.
    static std::vector<RemarkOutcome> remark(const ClassJournal &journal, const std::vector<Remark> &remarks);

private:
    AnswerAcceptance(EditedCourse course) : m_course(std::move(course)) {}

    EditedCourse m_course;
    ExerciseEntry m_exercise;
    std::int32_t m_section = 0;
    std::int32_t m_exerciseNumber = 0;
    QString m_answer;
    QString m_keyFile; // course path
    int m_keyLine = 0;
    QStringList m_before;
};
