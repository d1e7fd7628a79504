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
// A recording that is missing or cannot be played is said in a line of its own; the text
// and its sounds still work. The exercise counts as viewed once the pupil heard every take
// of the recording (or the whole of one without phrase marks) to its end.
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

    std::vector<Phrase> m_phrases;
    std::uint8_t m_kind;
    PupilRecording m_recording;
    SoundSequence *m_sequence = nullptr;
    QLabel *m_note = nullptr;
    TakesReview *m_review = nullptr;
};
