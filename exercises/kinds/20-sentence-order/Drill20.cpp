// The exercise module "Составление предложения": the sentences named by FileName1.

#include "SentenceOrder.h"

extern "C" std::int32_t Drill20Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill20, &SentenceOrder::build);
    return runDrill(module, owner, node, folder, record);
}
