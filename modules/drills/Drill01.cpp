// The exercise module "Инструкция".

#include "DrillCore.h"

extern "C" std::int32_t Drill01Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill01"), QStringLiteral("Инструкция"),
                                    {DrillOutcome::Viewed}, false};
    return runDrill(module, owner, node, folder, record);
}
