#pragma once

#include "DrillCore.h"
#include "PhraseText.h"
#include "Vocabulary.h"
#include "VocabularyMarks.h"

#include <set>
#include <vector>

class QListWidget;
class QTextBrowser;
class QUrl;
class WordCardView;

// Viewing by vocabulary: the main text with every word of the unit's vocabulary marked.
// Choosing a marked word, in the text by the mouse or in the list of the text's words by
// the keys, shows its card, lights it up wherever it stands in the text, and plays it. Done
// once every marked word's card was opened.
class VocabularyText : public ExerciseContent {
    Q_OBJECT

public:
    // `marks` are those of `cards` in the text, `text` the phrases joined as they are shown.
    VocabularyText(QString text, std::vector<VocabularyMark> marks, std::vector<WordCard> cards,
                   platform::SoundPlayer &sound, QWidget *parent);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;
    QString workLeft() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int card);
    void onAnchorClicked(const QUrl &link);
    void listen();
    QString markedText() const;
    int wordsNotOpened() const;

    std::vector<WordCard> m_cards;
    platform::SoundPlayer &m_sound;
    QString m_text;
    std::vector<VocabularyMark> m_marks;
    std::vector<int> m_listed; // the cards whose words stand in the text, in the vocabulary's order
    int m_chosen = -1;
    std::set<int> m_opened; // the cards shown at least once
    QTextBrowser *m_view = nullptr;
    QListWidget *m_words = nullptr;
    WordCardView *m_card = nullptr;
};
