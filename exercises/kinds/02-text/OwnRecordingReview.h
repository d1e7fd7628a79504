#pragma once

#include "DrillCore.h"
#include "PhraseText.h"
#include "PupilRecording.h"

#include <vector>

class QLabel;
class SoundSequence;
class TakesReview;

// Listening to one's own work: the pupil's recording from the exercise this one builds on
// (FileName2, as the shell copied it from that exercise's FileRes1) beside the model text
// and its sounds. The kind sets the manner:
//   9  phrase by phrase: the pupil's take of each phrase beside its model;
//   11 the whole recording, each take followed by its model;
//   13 the whole recording straight through, the English text to follow, no translation.
// A recording that is missing, cannot be played or lacks phrases is said in a line of its
// own; the text and its sounds still work. The exercise counts as viewed once every phrase
// of the text has its take and the pupil heard each to its end (a recording without phrase
// marks: the whole of it).
class OwnRecordingReview : public ExerciseContent {
    Q_OBJECT

public:
    OwnRecordingReview(std::vector<Phrase> phrases, const QString &recordingFile, const DrillContext &context);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;
    QString workLeft() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

private:
    QString recordingNote() const;
    // The phrases of the text that the recording has no take of; none for a recording
    // without phrase marks, which stands for the whole text.
    int phrasesNotRecorded() const;

    std::vector<Phrase> m_phrases;
    std::uint8_t m_kind;
    PupilRecording m_recording;
    SoundSequence *m_sequence = nullptr;
    QLabel *m_note = nullptr;
    TakesReview *m_review = nullptr;
};
