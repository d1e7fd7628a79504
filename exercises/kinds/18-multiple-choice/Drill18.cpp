// The exercise module "Множественный выбор" (kinds 18 and 19): the questions named by
// FileName1.

#include "MultipleChoice.h"

extern "C" std::int32_t Drill18Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill18, &MultipleChoice::build);
    return runDrill(module, owner, node, folder, record);
}
