#pragma once

#include "GapText.h"
#include "GradedExercise.h"

#include <vector>

class QLabel;
class AnswerField;
class QLineEdit;

// Entering omitted parts: the whole text with a field in every gap. Tab and Enter go from
// gap to gap; after checking, each field shows whether it was right, a wrong one has the
// right answer beside it, and a note on a right one follows the sentence.
class GapFilling : public GradedExercise {
    Q_OBJECT

public:
    GapFilling(const DrillContext &context, GapText text, int passThreshold);

    QString task() const override;
    QString help() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

protected:
    bool anyAnswerGiven() const override;
    std::vector<CheckedItem> checkedItems() const override;
    void showChecked(const std::vector<CheckedItem> &items) override;

private:
    void addParagraph(const GapParagraph &paragraph, QWidget *parent, class QVBoxLayout *layout);

    GapText m_text;
    std::vector<AnswerField *> m_fields;    // one for each gap, in order
    std::vector<QLabel *> m_rightAnswers;   // beside each field, shown once checked
    std::vector<QLabel *> m_notes;          // after each field's sentence, shown once checked
};
