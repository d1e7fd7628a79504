#pragma once

#include "AnswerKey.h"
#include "PagedExercise.h"
#include "Vocabulary.h"

#include <vector>

class AnswerField;
class QLabel;
class QLineEdit;
class QPushButton;

// Vocabulary, stage 2: every word of the unit once, in a shuffled order. In turn, the
// pupil chooses the meaning of an English word among four meanings of the vocabulary, or
// types the English word for a Russian meaning (any word of that meaning is right). The
// word is heard as soon as it was answered.
class VocabularyQuiz : public PagedExercise {
    Q_OBJECT

public:
    VocabularyQuiz(const DrillContext &context, std::vector<WordCard> cards, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

    static constexpr int OptionCount = 4;

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    std::vector<CheckedItem> checkedItems() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Question {
        std::size_t card = 0;
        bool typed = false;
        std::vector<std::size_t> options; // cards whose meanings are offered, the right one among them
        AnswerKey key;                    // the words of the meaning, for a typed answer
        int chosen = -1;                  // the option chosen
        QString typedAnswer;
    };
    void choose(int option);
    void typedAnswerGiven();
    void answered();

    std::vector<WordCard> m_cards;
    std::vector<Question> m_questions;
    QLabel *m_prompt = nullptr;
    QLabel *m_shown = nullptr;
    QLabel *m_picture = nullptr;
    QWidget *m_choice = nullptr;
    std::vector<QPushButton *> m_options;
    AnswerField *m_typed = nullptr;
    QLabel *m_typedHint = nullptr;
};
