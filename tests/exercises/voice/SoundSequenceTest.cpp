// The sound sequence on a player whose sounds a test back end takes: which sounds it asks
// for, in which order and which part of each, which steps it announces, and when it ends.

#include "SoundSequence.h"

#include "AudioServer.h"
#include "ScopedBackend.h"
#include "SoundPlayer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Step = SoundSequence::Step;

// "a.wav", or "a.wav 100+50" for a part of the file.
QString describe(const QString &hostPath, const platform::SoundSection &section)
{
    // A default section stands for the whole file, and then the name alone is enough.
    if (section == platform::SoundSection{})
        return hostPath;
    return QStringLiteral("%1 %2+%3").arg(hostPath).arg(section.firstFrame).arg(section.frames);
}

class SoundSequenceTest : public ::testing::Test {
protected:
    SoundSequenceTest()
        : m_speaker(platform::soundRequestBackend(),
                    [this](const platform::SoundRequest &request) { requested << describe(request.hostPath, request.section); })
    {
        // The body runs after all members are built, so sequence already exists here although it
        // is declared last.
        QObject::connect(&sequence, &SoundSequence::stepStarted, [this](int tag) { tags.push_back(tag); });
    }

    QStringList requested;
    std::vector<int> tags;

private:
    // The place among the members matters. The function fills requested, which is declared earlier
    // and so outlives it; server, player and sequence are declared later and so are gone before
    // the back end is put back.
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> m_speaker;

protected:
    platform::AudioServer server;
    platform::SoundPlayer player{server};
    SoundSequence sequence{player, nullptr};
};

struct SequenceCase {
    const char *what;
    std::vector<Step> steps;
    QStringList requested;
    // Only the tags of steps that have a sound: a step passed over is not announced.
    std::vector<int> tags;
};

// In the row with six steps only 1 and 4 name a file, so two sounds are asked for and the tags are
// 1 and 4. Tags need not be unique: a model and the pupil's take share 3, which is then announced
// twice.
const SequenceCase SequenceCases[] = {
    {"nothing to play", {}, {}, {}},
    {"one sound", {{"a.wav", {}, 1}}, {"a.wav"}, {1}},
    {"a model and then a part of the pupil's take",
     {{"model.wav", {}, 3}, {"take.wav", {24000, 8000}, 3}},
     {"model.wav", "take.wav 24000+8000"},
     {3, 3}},
    {"every take of a text in order",
     {{"take.wav", {0, 100}, 0}, {"take.wav", {100, 50}, 1}, {"take.wav", {150, 70}, 2}},
     {"take.wav 0+100", "take.wav 100+50", "take.wav 150+70"},
     {0, 1, 2}},
    {"steps without a sound are passed over",
     {{"", {}, 0}, {"b.wav", {}, 1}, {"", {}, 2}, {"", {}, 3}, {"c.wav", {}, 4}, {"", {}, 5}},
     {"b.wav", "c.wav"},
     {1, 4}},
    {"no step has a sound", {{"", {}, 0}, {"", {}, 1}}, {}, {}},
    {"the same sound twice", {{"a.wav", {}, -1}, {"a.wav", {}, -1}}, {"a.wav", "a.wav"}, {-1, -1}},
};

// Joins the fixture with the parameter, so each row of the table gets its own player and sequence.
class SoundSequenceCases : public SoundSequenceTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SoundSequenceCases, PlaysEverySoundOnceInOrderAndThenEnds)
{
    const SequenceCase &c = GetParam();
    QSignalSpy ended(&sequence, &SoundSequence::ended);
    sequence.play(c.steps);
    // Runs the event loop until the end is announced. This holds for the rows without any sound as
    // well: they too must end, and once.
    QTRY_COMPARE(ended.count(), 1);
    EXPECT_FALSE(sequence.isPlaying()) << c.what;
    EXPECT_EQ(requested, c.requested) << c.what;
    EXPECT_EQ(tags, c.tags) << c.what;
    // Nothing comes after the end.
    QTest::qWait(50);
    EXPECT_EQ(ended.count(), 1) << c.what;
    EXPECT_EQ(requested, c.requested) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSequenceCases, ::testing::ValuesIn(SequenceCases));

TEST_F(SoundSequenceTest, StopCutsTheSequenceWithoutAnEnd)
{
    QSignalSpy ended(&sequence, &SoundSequence::ended);
    sequence.play({{"a.wav", {}, 0}, {"b.wav", {}, 1}});
    EXPECT_TRUE(sequence.isPlaying());
    sequence.stop();
    EXPECT_FALSE(sequence.isPlaying());
    QTest::qWait(50);
    // The first sound was asked for before the stop. The wait gives the second one time to turn
    // up, which it must not.
    EXPECT_EQ(requested, QStringList{"a.wav"});
    // ended means that the sequence ran to its end; stop() is silent, so a caller that stops must
    // not wait for the signal.
    EXPECT_EQ(ended.count(), 0);
    sequence.stop(); // stopping a silent sequence changes nothing
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(SoundSequenceTest, ANewSequenceTakesThePlaceOfTheOneThatPlays)
{
    QSignalSpy ended(&sequence, &SoundSequence::ended);
    sequence.play({{"a.wav", {}, 0}, {"b.wav", {}, 1}});
    // Called while the first sequence is still playing, with no stop() in between.
    sequence.play({{"c.wav", {}, 7}, {"d.wav", {}, 8}});
    QTRY_COMPARE(ended.count(), 1);
    QTest::qWait(50);
    // The rest of the first sequence, b.wav, is dropped, while its first sound had already been
    // asked for.
    EXPECT_EQ(requested, (QStringList{"a.wav", "c.wav", "d.wav"}));
    EXPECT_EQ(tags, (std::vector<int>{0, 7, 8}));
    // Two calls of play() give one end, that of the second; the replaced sequence is not announced
    // as ended.
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
