// The exercise module "Просмотр по словарю": the text named by FileName1 with the words
// of the vocabulary named by FileName2 marked in it.

#include "VocabularyText.h"

extern "C" std::int32_t Drill22Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill22, &VocabularyText::build);
    return runDrill(module, owner, node, folder, record);
}
