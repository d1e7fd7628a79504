// The exercise module "Знакомство с основным текстом": the text named by FileName1; for
// kinds 9, 11 and 13, the pupil's own recording (FileName2) beside it.

#include "OwnRecordingReview.h"
#include "TextReading.h"

namespace {

platform::Expected<ExerciseContent *> buildDrill02(const DrillContext &context)
{
    switch (context.kind()) {
    case 9:
    case 11:
    case 13: return OwnRecordingReview::build(context);
    default: return TextReading::build(context);
    }
}

} // namespace

extern "C" std::int32_t Drill02Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module{QStringLiteral("Drill02"), &buildDrill02, false};
    return runDrill(module, owner, node, folder, record);
}
