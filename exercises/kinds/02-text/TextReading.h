#pragma once

#include "DrillCore.h"
#include "PhraseText.h"

#include <QTimer>

#include <vector>

class PhraseDelegate;
class QLabel;
class QListWidget;
class QPushButton;

// The first meeting with the main text: the text phrase by phrase, each with its English
// sound and its Russian translation on demand; each phrase or the whole text can be
// played. The pupil has viewed the text once they reached its last phrase: by the keys, a
// click, the whole text's sound, or by scrolling the text to its end. The kind sets
// the manner: 2 translations on demand; 3 the whole text leaves a pause after each
// phrase to say it aloud; 4 translations open from the start.
class TextReading : public ExerciseContent {
    Q_OBJECT

public:
    TextReading(std::vector<Phrase> phrases, std::uint8_t kind, platform::SoundPlayer &sound, QWidget *parent);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;
    QString workLeft() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void playPhrase(int row);
    void toggleWholeText();
    void setTranslationShown(int row, bool shown);
    void onCurrentRowChanged(int row);
    void onSoundEnded();
    void playNextOfWholeText(int from);
    void stopWholeText();
    void setSounding(int row);
    void updateControls();
    void markEndReached();

    std::vector<Phrase> m_phrases;
    std::uint8_t m_kind;
    platform::SoundPlayer &m_sound;
    QListWidget *m_list = nullptr;
    PhraseDelegate *m_delegate = nullptr;
    QLabel *m_progress = nullptr;
    QPushButton *m_playPhrase = nullptr;
    QPushButton *m_translation = nullptr;
    QPushButton *m_wholeText = nullptr;
    QTimer m_repeatPause; // kind 3: the pupil's turn to say the phrase
    int m_soundingRow = -1;
    bool m_playingWholeText = false;
    bool m_movedBySound = false; // the current phrase follows the whole text, not the pupil
    bool m_reachedEnd = false;
};
