#pragma once

#include "DrillCore.h"

#include <vector>

class QRadioButton;
class QSpinBox;

// What a module lets the pupil finish with.
enum class DrillOutcome { Viewed, InstructionOnly, PassFail, Percentage };

// A stand-in content for the tests of the frame: the exercise's
// material files, and the outcomes the module allows for the pupil to choose from.
class OutcomeChoice : public ExerciseContent {
    Q_OBJECT

public:
    // A percentage from this mark up is a passed exercise.
    static constexpr int PassingPercentage = 60;

    OutcomeChoice(const DrillContext &context, const QString &role, const std::vector<DrillOutcome> &outcomes);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;

private:
    struct Choice {
        QRadioButton *button;
        DrillResult result;
    };
    void addOutcome(DrillOutcome outcome, class QVBoxLayout *layout);

    QString m_role;
    std::vector<Choice> m_choices;
    QSpinBox *m_percentage = nullptr;
    QRadioButton *m_percentageChoice = nullptr;
};

// The module description of such a stand-in.
DrillModule outcomeChoiceModule(const QString &name, const QString &role, std::vector<DrillOutcome> outcomes,
                                bool recordsThePupil);
