// The exercise module "Работа со словарем, этап 2".

#include "OutcomeChoice.h"

// Describes the second dictionary stage through outcomeChoiceModule, listing a percentage before
// instruction-only, then lets runDrill fill the record and supply the continue code.
extern "C" std::int32_t Drill07Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill07"), QStringLiteral("Работа со словарем, этап 2"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false);
    return runDrill(module, owner, node, folder, record);
}
