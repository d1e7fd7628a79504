#pragma once

#include "DrillCore.h"
#include "PupilRecording.h"
#include "Vocabulary.h"

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class RecordingBar;
class SoundSequence;
class WordCardView;

// Pronunciation work: the words and phrases of the unit, each with its model sound. For
// each, the pupil listens to the model, records themselves, and hears their attempt right
// after the model. The takes go into the pupil's recording of the exercise (FileRes1),
// one per word, kept apart by phrase marks. Done once every word has a take with a voice in
// the recording, or, where there is nothing to record from, once the pupil heard every
// word's model to its end.
class Pronunciation : public ExerciseContent {
    Q_OBJECT

public:
    Pronunciation(std::vector<WordCard> items, const QString &materialFile, const QString &recordingFile,
                  const DrillContext &context);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;
    std::optional<QString> secondResultFile() const override;
    QString workLeft() const override;
    std::vector<SpokenPhrase> spokenPhrases() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onCurrentRowChanged(int row);
    void listenToModel();
    void compare();
    void toggleRecording();
    void onTakeSaved(int phrase);
    void updateControls();
    int currentRow() const;
    int wordsWithoutTake() const;
    int modelsNotHeard() const;

    std::vector<WordCard> m_items;
    QString m_materialFile;
    PupilRecording m_recording;
    SoundSequence *m_sequence = nullptr;
    QLabel *m_progress = nullptr;
    QListWidget *m_list = nullptr;
    WordCardView *m_card = nullptr;
    QPushButton *m_listen = nullptr;
    QPushButton *m_compare = nullptr;
    RecordingBar *m_bar = nullptr;
    bool m_recorded = false;
    std::vector<bool> m_modelHeard;
};
