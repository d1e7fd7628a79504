// The exercise module "Знакомство с основным текстом": the text named by FileName1.
// FileName2 stays free for the pupil's recording that later kinds of the module take.

#include "TextReading.h"

extern "C" std::int32_t Drill02Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill02"), &TextReading::build, false};
    return runDrill(module, owner, node, folder, record);
}
