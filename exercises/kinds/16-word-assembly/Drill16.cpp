// The exercise module "Составление диалога из слов" (kinds 16, 17 and 21): the lines
// named by FileName1.

#include "WordAssembly.h"

// Takes the node by address: the module reads the caller's own copy, and writes nothing
// into it.
extern "C" std::int32_t Drill16Show(WindowHandle owner, TRecNode *node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill16, &WordAssembly::build);
    if (!node)
        return BackToTheMenu;
    return runDrill(module, owner, *node, folder, record);
}
