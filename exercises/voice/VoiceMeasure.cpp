#include "VoiceMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::chrono::milliseconds Window{20};
// The noise floor is the loudness that a tenth of the windows stay under: the pauses
// between words, or the whole take when nobody speaks.
constexpr double QuietShare = 0.1;
// A voice stands this far above the floor (about 8 dB)...
constexpr double AboveTheFloor = 2.5;
// ...and above a level that a silent input never reaches (about -46 dBFS); a window louder
// than about -30 dBFS is a voice whatever the floor, so that a take spoken from end to end,
// with no pause to show the floor, is still one.
constexpr double QuietestVoice = 0.005;
constexpr double SurelyAVoice = 0.03;

} // namespace

VoiceMeasure measureVoice(std::span<const std::int16_t> samples, int sampleRate)
{
    VoiceMeasure measure;
    const auto windowFrames = static_cast<std::size_t>(sampleRate * Window.count() / 1000);
    if (windowFrames == 0 || samples.size() < windowFrames)
        return measure;
    std::vector<double> levels;
    levels.reserve(samples.size() / windowFrames);
    for (std::size_t start = 0; start + windowFrames <= samples.size(); start += windowFrames) {
        double energy = 0;
        for (std::size_t i = start; i < start + windowFrames; ++i) {
            const double sample = samples[i] / 32768.0;
            energy += sample * sample;
        }
        levels.push_back(std::sqrt(energy / static_cast<double>(windowFrames)));
    }
    std::vector<double> sorted = levels;
    const auto quiet = sorted.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(sorted.size() - 1) * QuietShare);
    std::nth_element(sorted.begin(), quiet, sorted.end());
    measure.noiseFloor = *quiet;
    measure.threshold = std::clamp(measure.noiseFloor * AboveTheFloor, QuietestVoice, SurelyAVoice);
    const auto voicedWindows = std::count_if(levels.begin(), levels.end(),
                                             [&](double level) { return level >= measure.threshold; });
    measure.voiced = Window * voicedWindows;
    return measure;
}
