#pragma once

#include "DrillCore.h"
#include "Vocabulary.h"

#include <vector>

class QLabel;
class QPushButton;
class WordCardView;

// Vocabulary, stage 1: the unit's words as cards, one at a time, each heard as it comes
// up. The pupil has done the exercise once every card was seen.
class WordCards : public ExerciseContent {
    Q_OBJECT

public:
    WordCards(std::vector<WordCard> cards, platform::SoundPlayer &sound, QWidget *parent);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCard(int index);
    void listen();

    std::vector<WordCard> m_cards;
    std::vector<bool> m_seen;
    platform::SoundPlayer &m_sound;
    int m_current = -1;
    WordCardView *m_card = nullptr;
    QLabel *m_progress = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_listen = nullptr;
    QPushButton *m_following = nullptr;
};
