// The takes of a pupil's recording, from the cue points of its WAV file: which layouts make
// takes, and which are a damaged recording.

#include "RecordingTakes.h"

#include <gtest/gtest.h>

namespace {

struct TakesCase {
    const char *what;
    std::vector<platform::WavCue> cues;
    // A Take is written as phrase, first frame and number of frames. The list is compared in this
    // order, so it must be sorted by phrase, not by place in the sound.
    std::vector<Take> takes; // by phrase
    bool damaged;
};

} // namespace

TEST(RecordingTakes, CuePointsMarkWhereEachPhrasesTakeBegins)
{
    constexpr std::int64_t Frames = 1000;
    // A take runs from its mark to the next one in the sound, and the last to the end. With marks
    // at 0, 300 and 700 in 1000 frames, phrase 2 gets 300 frames, phrase 3 gets 400 and phrase 1
    // gets 300. Marks that share a place, or stand at frame 1000, would leave a take without
    // frames, so they count as damage.
    const TakesCase cases[] = {
        {"no cue points: a sound to play whole", {}, {}, false},
        {"one take", {{1, 0}}, {{1, 0, 1000}}, false},
        {"in the order of the phrases", {{1, 0}, {2, 400}}, {{1, 0, 400}, {2, 400, 600}}, false},
        {"a phrase recorded again comes last", {{2, 0}, {3, 300}, {1, 700}}, {{1, 700, 300}, {2, 0, 300}, {3, 300, 400}},
         false},
        {"listed out of order", {{2, 500}, {1, 0}}, {{1, 0, 500}, {2, 500, 500}}, false},
        {"sound before the first mark belongs to no take", {{4, 100}}, {{4, 100, 900}}, false},
        {"the last phrase a recording can hold", {{RecordedPhraseLimit, 0}}, {{RecordedPhraseLimit, 0, 1000}}, false},
        {"phrase 0", {{0, 0}}, {}, true},
        {"a phrase beyond the limit", {{RecordedPhraseLimit + 1, 0}}, {}, true},
        {"a phrase twice", {{1, 0}, {1, 500}}, {}, true},
        {"two marks at one place", {{1, 0}, {2, 0}}, {}, true},
        {"a mark at the end of the sound", {{1, 0}, {2, 1000}}, {}, true},
        {"a mark past the end", {{1, 5000}}, {}, true},
    };
    for (const TakesCase &c : cases) {
        // The rows share one length, against which the last take and the marks past the end are
        // measured.
        platform::WavInfo info{1, 16000, Frames, c.cues};
        const auto takes = takesOf(info, QStringLiteral("Pupils\\Ivanov\\S1_3.wav"));
        ASSERT_EQ(takes.ok(), !c.damaged) << c.what;
        if (takes)
            EXPECT_EQ(takes.value(), c.takes) << c.what;
        else
            EXPECT_EQ(takes.error(),
                      QStringLiteral("Запись «Pupils\\Ivanov\\S1_3.wav» повреждена: её фразы размечены неверно."))
                << c.what;
    }
}
