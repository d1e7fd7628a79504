#pragma once

#include "DrillCore.h"
#include "PhraseText.h"
#include "PupilRecording.h"

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class RecordingBar;
class SoundSequence;
class TakesReview;

// Simultaneous translation: a Russian phrase is shown and spoken, the pupil says it in
// English into the microphone, then hears the model English phrase. The pupil's answers go
// into the pupil's recording of the exercise (FileRes1), one take per phrase. At the end the
// pupil hears their answers beside the models. The kind sets the manner:
//   8  phrase by phrase: each answer is followed by its model, shown and heard;
//   10 the whole text: the phrases follow one another without a break, the models come at the end;
//   12 by ear: as 8, but the English is only heard, never shown.
// Done once every phrase has an answer with a voice in the recording, or, where there is
// nothing to record from, once the pupil went through every phrase.
class SimultaneousTranslation : public ExerciseContent {
    Q_OBJECT

public:
    SimultaneousTranslation(std::vector<Phrase> phrases, const QString &materialFile, const QString &recordingFile,
                            const DrillContext &context);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;
    std::optional<QString> secondResultFile() const override;
    QString workLeft() const override;
    std::vector<SpokenPhrase> spokenPhrases() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

private:
    enum class Step { Prompt, Answer, Model, Review };

    void showPhrase(int row);
    void beginAnswer();
    void afterAnswer();
    void showModel();
    void showReview();
    void onPrimary();
    void onSoundsEnded();
    void onTakeSaved();
    void onTakeLost();
    void playTake();
    void playModel();
    void updateControls();
    bool wholeText() const;
    bool englishShown() const;
    int phrasesWithoutTake() const;
    int phrasesNotGoneThrough() const;

    std::vector<Phrase> m_phrases;
    std::uint8_t m_kind;
    QString m_materialFile;
    PupilRecording m_recording;
    SoundSequence *m_sequence = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_translation = nullptr;
    QLabel *m_progress = nullptr;
    QLabel *m_russian = nullptr;
    QLabel *m_english = nullptr;
    QLabel *m_stepLine = nullptr;
    QPushButton *m_repeat = nullptr;
    QPushButton *m_take = nullptr;
    QPushButton *m_model = nullptr;
    QPushButton *m_primary = nullptr;
    RecordingBar *m_bar = nullptr;
    TakesReview *m_review = nullptr;
    Step m_step = Step::Prompt;
    int m_row = 0;
    bool m_promptSounding = false;
    bool m_answerGiven = false; // the pupil ended their answer; the take is being put in place
    bool m_recorded = false;
    std::vector<bool> m_goneThrough; // the phrases whose answer step the pupil ended
};
