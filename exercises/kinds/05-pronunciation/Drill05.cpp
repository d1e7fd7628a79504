// The exercise module "Работа над произношением": the words named by FileName1, the
// pupil's recording named by FileRes1.

#include "Pronunciation.h"

extern "C" std::int32_t Drill05Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill05, &Pronunciation::build);
    return runDrill(module, owner, node, folder, record);
}
