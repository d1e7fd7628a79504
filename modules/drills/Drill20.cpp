// The exercise module "Составление предложения".

#include "OutcomeChoice.h"

// Supplies only what sets this exercise apart, its name, title and percentage or instruction-only
// outcomes; runDrill obtains the result and stores it.
extern "C" std::int32_t Drill20Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill20"), QStringLiteral("Составление предложения"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false);
    return runDrill(module, owner, node, folder, record);
}
