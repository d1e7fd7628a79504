// The exercise module "Ввод пропущенных частей".

#include "DrillCore.h"

extern "C" std::int32_t Drill15Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill15"), QStringLiteral("Ввод пропущенных частей"),
                                    {DrillOutcome::Percentage, DrillOutcome::InstructionOnly}, false};
    return runDrill(module, owner, node, folder, record);
}
