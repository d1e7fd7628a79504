/*
 * Runs the settings reader on arbitrary bytes and aborts when a refusal does not name the file or
 * a value falls outside its setting's range. The accepted settings are the longest list found
 * among the exercise kinds and variants, so one harness covers as many settings as a single
 * material allows.
 */
#include "MaterialDescription.h"
#include "MaterialSettings.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The settings of the material that has the most of them.
const std::vector<MaterialSetting> &mostSettings()
{
    // Built at the first input and kept, so later inputs reuse the same list.
    static const std::vector<MaterialSetting> most = [] {
        std::vector<MaterialSetting> found;
        std::vector<Material> materials;
        for (const ExerciseKind &row : ExerciseKinds)
            materials.push_back(row.material);
        for (const ExerciseVariant &variant : ExerciseVariants)
            materials.push_back(variant.material);
        for (const Material material : materials) {
            if (materialDescription(material).settings.size() > found.size())
                found = materialDescription(material).settings;
        }
        return found;
    }();
    return most;
}

} // namespace

// The settings a material's first file gives: a value read is always within its setting's
// range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::vector<MaterialSetting> &accepted = mostSettings();
    const auto read = readMaterialSettings(bytes, QStringLiteral("text.txt"), accepted);
    if (!read) {
        if (!read.error().contains(QStringLiteral("«text.txt»")))
            std::abort();
        return 0;
    }
    // The loop goes over the accepted settings, not the input, so a setting the input leaves out
    // is checked too.
    for (const MaterialSetting &setting : accepted) {
        const int value = read.value().value(setting.name);
        if (value < setting.minimum || value > setting.maximum)
            std::abort();
    }
    return 0;
}
