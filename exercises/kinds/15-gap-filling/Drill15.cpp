// The exercise module "Ввод пропущенных частей": the text with gaps named by FileName1,
// its answers by FileName2.

#include "GapFilling.h"

extern "C" std::int32_t Drill15Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill15, &GapFilling::build);
    return runDrill(module, owner, node, folder, record);
}
