// The exercise module "Перевод предложения с ключом".

#include "OutcomeChoice.h"

// Passes a once-built description, allowing a percentage or instruction-only, to runDrill, which
// leaves the caller's record unchanged if the window is closed.
extern "C" std::int32_t Drill14Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill14"), QStringLiteral("Перевод предложения с ключом"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false);
    return runDrill(module, owner, node, folder, record);
}
