// The exercise module "Синхронный перевод": the text named by FileName1, the pupil's
// answers recorded into the file named by FileRes1.

#include "SimultaneousTranslation.h"

extern "C" std::int32_t Drill08Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill08, &SimultaneousTranslation::build);
    return runDrill(module, owner, node, folder, record);
}
