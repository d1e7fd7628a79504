// The pupil's recording as the exercises that play it back read it: a WAV file and the
// takes its cue points mark.

#include "RecordingTakes.h"

#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto info = platform::inspectWavBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), QStringLiteral("S1_3.wav"));
    if (!info)
        return 0;
    if (info.value().cues.size() > static_cast<std::size_t>(platform::WavCueLimit))
        std::abort();
    const auto takes = takesOf(info.value(), QStringLiteral("S1_3.wav"));
    if (!takes) {
        if (!takes.error().contains(QStringLiteral("«S1_3.wav»")))
            std::abort();
        return 0;
    }
    // What passes can be played take by take: every take a piece of the sound of its own,
    // one take a phrase, in the order of the phrases.
    std::set<std::pair<std::int64_t, std::int64_t>> pieces;
    int previousPhrase = 0;
    for (const Take &take : takes.value()) {
        if (take.phrase <= previousPhrase || take.phrase > RecordedPhraseLimit || take.firstFrame < 0 || take.frames < 1
            || take.firstFrame + take.frames > info.value().frames)
            std::abort();
        previousPhrase = take.phrase;
        pieces.insert({take.firstFrame, take.firstFrame + take.frames});
    }
    std::int64_t end = 0;
    for (const auto &[first, last] : pieces) {
        if (first < end)
            std::abort();
        end = last;
    }
    return 0;
}
