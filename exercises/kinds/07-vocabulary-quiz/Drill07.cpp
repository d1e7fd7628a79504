// The exercise module "Работа со словарём, этап 2": the vocabulary named by FileName1.

#include "VocabularyQuiz.h"

extern "C" std::int32_t Drill07Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill07, &VocabularyQuiz::build);
    return runDrill(module, owner, node, folder, record);
}
