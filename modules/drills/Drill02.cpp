// The exercise module "Знакомство с основным текстом".

#include "DrillCore.h"

extern "C" std::int32_t Drill02Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill02"), QStringLiteral("Знакомство с основным текстом"),
                                    {DrillOutcome::Viewed, DrillOutcome::InstructionOnly}, false};
    return runDrill(module, owner, node, folder, record);
}
