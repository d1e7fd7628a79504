#pragma once

#include "DrillCore.h"

#include <QDialog>

#include <optional>
#include <vector>

class QRadioButton;
class QSpinBox;

// The exercise window: the exercise's title, folder and material files, the outcomes
// the module allows, and the way out: on to the next exercise or back to the menu.
class DrillWindow : public QDialog {
    Q_OBJECT

public:
    struct Result {
        std::uint8_t kind = 0;
        std::int32_t mark = 0;
        std::int32_t continueCode = BackToTheMenu;
    };

    // A percentage from this mark up is a passed exercise.
    static constexpr int PassingPercentage = 60;

    DrillWindow(const DrillModule &module, const TRecNode &node, const QString &folder, QWidget *owner);

    // Empty when the window was closed without finishing the exercise.
    const std::optional<Result> &result() const { return m_result; }

private:
    struct Choice {
        QRadioButton *button;
        std::uint8_t kind;
        std::int32_t mark;
    };

    void addOutcomes(const DrillModule &module, class QVBoxLayout *layout);
    void finish(std::int32_t continueCode);

    std::vector<Choice> m_choices;
    QSpinBox *m_percentage = nullptr;
    QRadioButton *m_percentageChoice = nullptr;
    std::optional<Result> m_result;
};
