// The exercise module "Работа со словарём, этап 1": the vocabulary named by FileName1.

#include "WordCards.h"

extern "C" std::int32_t Drill06Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill06, &WordCards::build);
    return runDrill(module, owner, node, folder, record);
}
