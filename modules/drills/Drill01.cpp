// The exercise module "Инструкция": the instruction text named by FileName1.

#include "InstructionPage.h"

extern "C" std::int32_t Drill01Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill01"), &InstructionPage::build, false};
    return runDrill(module, owner, node, folder, record);
}
