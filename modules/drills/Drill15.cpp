// The exercise module "Ввод пропущенных частей".

#include "OutcomeChoice.h"

// Keeps one static description for all calls, with a percentage or instruction-only as outcomes,
// while node, folder and record go to runDrill afresh.
extern "C" std::int32_t Drill15Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module =
        outcomeChoiceModule(QStringLiteral("Drill15"), QStringLiteral("Ввод пропущенных частей"),
                            {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false);
    return runDrill(module, owner, node, folder, record);
}
