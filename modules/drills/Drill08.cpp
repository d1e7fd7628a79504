// The exercise module "Синхронный перевод".

#include "OutcomeChoice.h"

// Grades by pass or fail instead of a percentage, with instruction-only as the other outcome, and
// returns runDrill's continue code to the caller.
extern "C" std::int32_t Drill08Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill08"), QStringLiteral("Синхронный перевод"),
                            {DrillOutcome::PassFail, DrillOutcome::InstructionOnly}, true);
    return runDrill(module, owner, node, folder, record);
}
