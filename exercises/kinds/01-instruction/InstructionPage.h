#pragma once

#include "DrillCore.h"
#include "Instruction.h"

class QTextBrowser;

// The instruction viewer: the course's instruction text, scrolled by the wheel or the keys.
class InstructionPage : public ExerciseContent {
    Q_OBJECT

public:
    InstructionPage(const Instruction &instruction, QWidget *parent);

    QString task() const override;
    QString help() const override;
    std::optional<DrillResult> result() const override;

    static ExerciseContent *build(const DrillContext &context, LoadedMaterial material);

private:
    QTextBrowser *m_text = nullptr;
};
