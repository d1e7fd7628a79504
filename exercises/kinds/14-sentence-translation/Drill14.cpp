// The exercise module "Перевод предложения с ключом": the sentences named by FileName1,
// their key by FileName2; in the variant "dictation", the phrases of the text named by
// FileName1, heard and written.

#include "Dictation.h"
#include "SentenceTranslation.h"

namespace {

ExerciseContent *buildDrill14(const DrillContext &context, LoadedMaterial material)
{
    if (context.material() == Material::Dictation)
        return Dictation::build(context, std::move(material));
    return SentenceTranslation::build(context, std::move(material));
}

} // namespace

extern "C" std::int32_t Drill14Show(WindowHandle owner, TRecNode node, const char *folder, TRecReport *record)
{
    static const DrillModule module = courseModule(ExerciseModule::Drill14, &buildDrill14);
    return runDrill(module, owner, node, folder, record);
}
