// The exercise module "Множественный выбор".

#include "OutcomeChoice.h"

// Has no choice-checking of its own: it names the module, its title and two outcomes, percentage
// or instruction-only, and delegates to runDrill.
extern "C" std::int32_t Drill18Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill18"), QStringLiteral("Множественный выбор"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false);
    return runDrill(module, owner, node, folder, record);
}
