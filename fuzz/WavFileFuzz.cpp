#include "WavFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto info = platform::inspectWavBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), QStringLiteral("a.wav"));
    if (!info) {
        if (!info.error().contains(QStringLiteral("«a.wav»")))
            std::abort();
        return 0;
    }
    // What passes can be played: channels within the limit, a rate, and samples.
    if (info.value().channels < 1 || info.value().channels > platform::WavChannelLimit || info.value().sampleRate < 1
        || info.value().frames < 1)
        std::abort();
    return 0;
}
