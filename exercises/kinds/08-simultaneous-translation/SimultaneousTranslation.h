#pragma once

#include "DrillCore.h"
#include "PhraseText.h"
#include "PupilRecording.h"
#include "TranslationManner.h"
#include "TranslationSteps.h"

#include <vector>

class QStackedWidget;
class SoundSequence;
class TakesReview;
class TranslationPanel;

// Simultaneous translation: a Russian phrase is shown and spoken, the pupil says it in
// English into the microphone, then hears the model English phrase. The pupil's answers go
// into the pupil's recording of the exercise (FileRes1), one take per phrase. At the end the
// pupil hears their answers beside the models. The kind sets the manner (TranslationManner),
// the steps of each phrase follow TranslationSteps.
// Done once every phrase has an answer with a voice in the recording, or, where there is
// nothing to record from, once the pupil went through every phrase.
// Each answer begins with the keys on «Готово», so that Space or Enter ends the take and
// keeps it.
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
    void showPhrase(int row);
    void act(TranslationSteps::Action action);
    void beginAnswer();
    void showModel();
    void showReview();
    void onTakeSaved();
    void playTake();
    void playModel();
    void updateControls();
    void keysOnTheStepButton();
    int phrasesWithoutTake() const;

    std::vector<Phrase> m_phrases;
    TranslationManner m_manner;
    TranslationSteps m_steps;
    QString m_materialFile;
    PupilRecording m_recording;
    SoundSequence *m_sequence = nullptr;
    QStackedWidget *m_pages = nullptr;
    TranslationPanel *m_panel = nullptr;
    TakesReview *m_review = nullptr;
    bool m_recorded = false;
};
