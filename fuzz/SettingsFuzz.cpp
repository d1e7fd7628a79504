#include "MaterialDescription.h"
#include "MaterialSettings.h"

#include <cstdint>
#include <cstdlib>

// The settings a material's first file gives, read for the material with the most of
// them: a value read is always within its setting's range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::vector<MaterialSetting> &accepted = materialDescription(Material::Dictation).settings;
    const auto read = readMaterialSettings(bytes, QStringLiteral("text.txt"), accepted);
    if (!read) {
        if (!read.error().contains(QStringLiteral("«text.txt»")))
            std::abort();
        return 0;
    }
    for (const MaterialSetting &setting : accepted) {
        const int value = read.value().value(setting.name);
        if (value < setting.minimum || value > setting.maximum)
            std::abort();
    }
    return 0;
}
