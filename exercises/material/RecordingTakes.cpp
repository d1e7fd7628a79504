/*
 * Works out from a recording's cue points which stretch of sound belongs to which phrase. The cues
 * are sorted by place, checked, and turned into takes by measuring the distance to the next cue.
 * The takes are then sorted again by phrase.
 */
#include "RecordingTakes.h"

#include <algorithm>
#include <set>

common::Expected<std::vector<Take>> takesOf(const platform::WavInfo &info, const QString &shownName)
{
    using Result = common::Expected<std::vector<Take>>;
    const auto damaged = [&] {
        return Result::failure(
            QStringLiteral("Запись «%1» повреждена: её фразы размечены неверно.").arg(shownName));
    };
    // A copy, as the caller's info is const; the checks and lengths below need neighbours in order
    // of place.
    std::vector<platform::WavCue> cues = info.cues;
    std::sort(cues.begin(), cues.end(), [](const auto &a, const auto &b) { return a.frame < b.frame; });
    std::set<std::uint32_t> phrases;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const platform::WavCue &cue = cues[i];
        // insert() reports false for a number already in the set, which catches duplicates.
        if (cue.id < 1 || cue.id > static_cast<std::uint32_t>(RecordedPhraseLimit) || !phrases.insert(cue.id).second)
            return damaged();
        // With the cues sorted, comparing neighbours finds every shared place. Together with the
        // bound on the end, this gives each take at least one frame.
        if (cue.frame < 0 || cue.frame >= info.frames || (i > 0 && cue.frame == cues[i - 1].frame))
            return damaged();
    }
    std::vector<Take> takes;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        // In 1000 frames, phrase 3 at frame 0 and phrase 1 at 400 give takes of 400 and 600
        // frames; sorting then puts phrase 1 first.
        const std::int64_t end = i + 1 < cues.size() ? cues[i + 1].frame : info.frames;
        takes.push_back({static_cast<int>(cues[i].id), cues[i].frame, end - cues[i].frame});
    }
    std::sort(takes.begin(), takes.end(), [](const Take &a, const Take &b) { return a.phrase < b.phrase; });
    return takes;
}
