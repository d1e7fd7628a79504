// The exercise module "Знакомство с основным текстом": the text named by FileName1; for
// kinds 9, 11 and 13, the pupil's own recording (FileName2) beside it.

#include "OwnRecordingReview.h"
#include "TextReading.h"

namespace {

ExerciseContent *buildDrill02(const DrillContext &context, LoadedMaterial material)
{
    // The kinds built on an earlier exercise play that exercise's recording back.
    const Material read = context.material();
    if (read == Material::OwnRecordingText || read == Material::OwnRecordingTextOrEarlier)
        return OwnRecordingReview::build(context, std::move(material));
    return TextReading::build(context, std::move(material));
}

} // namespace

extern "C" std::int32_t Drill02Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill02, &buildDrill02);
    return runDrill(module, owner, node, folder, record);
}
