// The exercise module "Перевод предложения с ключом": the sentences named by FileName1,
// their key by FileName2.

#include "SentenceTranslation.h"

extern "C" std::int32_t Drill14Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill14, &SentenceTranslation::build);
    return runDrill(module, owner, node, folder, record);
}
