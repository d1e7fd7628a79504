// The exercise module "Работа со словарем, этап 1".

#include "DrillCore.h"

// Fills the module description directly, with a percentage or instruction-only as outcomes; the
// final false keeps runDrill from writing a recording.
extern "C" std::int32_t Drill06Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill06"), QStringLiteral("Работа со словарем, этап 1"),
                                    {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false};
    return runDrill(module, owner, node, folder, record);
}
