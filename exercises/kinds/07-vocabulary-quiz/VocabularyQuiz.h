#pragma once

#include "PagedExercise.h"
#include "QuizDealing.h"

#include <vector>

class AnswerField;
class QLabel;
class QLineEdit;
class QPushButton;

// Vocabulary, stage 2: every word of the unit once, in a shuffled order. In turn, the
// pupil chooses the meaning of an English word among four meanings of the vocabulary, or
// types the English word for a Russian meaning (every word whose translation lists that
// meaning is right). The word is heard as soon as it was answered.
class VocabularyQuiz : public PagedExercise {
    Q_OBJECT

public:
    VocabularyQuiz(const DrillContext &context, std::vector<WordCard> cards, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    std::vector<CheckedItem> checkedItems() const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A question dealt, and the pupil's answer to it.
    struct Question : QuizQuestion {
        int chosen = -1; // the option chosen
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
