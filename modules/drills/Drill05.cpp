// The exercise module "Работа над произношением".

#include "OutcomeChoice.h"

// Runs the exercise through runDrill with a percentage mark or instruction-only as outcomes; the
// static module description is built on the first call and reused.
extern "C" std::int32_t Drill05Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill05"), QStringLiteral("Работа над произношением"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, true);
    return runDrill(module, owner, node, folder, record);
}
