// The exercise module "Инструкция": the instruction text named by FileName1.

#include "InstructionPage.h"

extern "C" std::int32_t Drill01Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill01, &InstructionPage::build);
    return runDrill(module, owner, node, folder, record);
}
