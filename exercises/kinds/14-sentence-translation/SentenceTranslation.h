#pragma once

#include "PagedExercise.h"
#include "TranslationExercise.h"

class QLabel;
class AnswerField;

// Translating sentences with a key: a Russian sentence at a time, the pupil types its
// English translation; the key may hold several right translations.
class SentenceTranslation : public PagedExercise {
    Q_OBJECT

public:
    SentenceTranslation(const DrillContext &context, TranslationExercise exercise, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    void showItem(int index) override;
    bool isAnswered(int index) const override;
    std::vector<CheckedItem> checkedItems() const override;

private:
    void answerEdited(const QString &text);

    TranslationExercise m_exercise;
    std::vector<QString> m_answers;
    QLabel *m_sentence = nullptr;
    QLabel *m_hint = nullptr;
    AnswerField *m_answer = nullptr;
    QLabel *m_tooLong = nullptr;
};
