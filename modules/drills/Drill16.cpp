// The exercise module "Составление диалога из слов".

#include "OutcomeChoice.h"

// Takes the node by address: the module works on the caller's own copy.
extern "C" std::int32_t Drill16Show(WindowHandle owner, TRecNode *node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill16"), QStringLiteral("Составление диалога из слов"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false);
    return runDrill(module, owner, node ? *node : TRecNode{}, folder, record);
}
