// The exercise module "Просмотр по словарю".

#include "DrillCore.h"

// Offers no graded outcome: the pupil finishes with the material viewed or only the instruction
// viewed, and runDrill writes no recording.
extern "C" std::int32_t Drill22Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill22"), QStringLiteral("Просмотр по словарю"),
                                    {DrillOutcome::Viewed, DrillOutcome::InstructionOnly}, false};
    return runDrill(module, owner, node, folder, record);
}
