// Whether a take holds a voice: measured on made-up sounds at the edges, and tuned on
// speech and on silence recorded from a private sound server.

#include "VoiceMeasure.h"

#include "AudioServer.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "WavFile.h"
#include "WavWriter.h"

#include "PrivateSoundServer.h"
#include "Speech.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

constexpr int Rate = platform::SoundRecorder::SampleRate;

// The length is turned into a sample count by Rate * ms / 1000, so 2s gives 2 * Rate zeros and
// 500ms gives half of Rate, rounded down.
Samples silence(std::chrono::milliseconds length)
{
    return Samples(static_cast<std::size_t>(Rate * length.count() / 1000), 0);
}

// A hum of the input itself: random samples within ±amplitude.
Samples noise(std::chrono::milliseconds length, int amplitude)
{
    // The fixed seed repeats the same hum on every run, so a row cannot pass once and fail the
    // next time. Another standard library may map the generator's numbers to other samples.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> sample(-amplitude, amplitude);
    Samples samples(static_cast<std::size_t>(Rate * length.count() / 1000));
    for (auto &s : samples)
        s = static_cast<std::int16_t>(sample(random));
    return samples;
}

// A vowel-like tone laid over the samples from `from`.
Samples withTone(Samples samples, std::chrono::milliseconds from, std::chrono::milliseconds length, int amplitude)
{
    const auto first = static_cast<std::size_t>(Rate * from.count() / 1000);
    const auto count = static_cast<std::size_t>(Rate * length.count() / 1000);
    // The tone never lengthens the samples: whatever would run past their end is dropped. Its
    // phase starts from zero at `first`, so it sets in without a jump.
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const double tone = amplitude * std::sin(2 * M_PI * 220.0 * static_cast<double>(i) / Rate);
        // The sum is clamped before it is narrowed, because converting an out-of-range double to a
        // 16-bit integer is undefined. The loudest row peaks near 8000 + 1500 = 9500 and stays
        // inside the range.
        samples[first + i] = static_cast<std::int16_t>(std::clamp(samples[first + i] + tone, -32768.0, 32767.0));
    }
    return samples;
}

TEST(VoiceMeasure, TakesAtTheEdges)
{
    struct Case {
        const char *what;
        Samples samples;
        bool voiced;
    };
    // The rows work in pairs. The tones of 200 and 400 ms differ only in length, so length alone
    // must decide them. A hum of ±1500 must be refused while a tone of 800 over a hum of ±60 must
    // pass, so no fixed loudness can satisfy both and the threshold has to follow the noise. The
    // last row has no pause at all from which to take a noise floor.
    const Case cases[] = {
        {"nothing at all", {}, false},
        {"shorter than one window", Samples(100, 8000), false},
        {"digital silence", silence(2s), false},
        {"a quiet input's hum", noise(2s, 60), false},
        {"a loud input's hum", noise(2s, 1500), false},
        {"a word too short to be one", withTone(silence(2s), 500ms, 200ms, 6000), false},
        {"a short word", withTone(silence(2s), 500ms, 400ms, 6000), true},
        {"a quiet word over a quiet hum", withTone(noise(2s, 60), 500ms, 600ms, 800), true},
        {"a word over a loud hum", withTone(noise(2s, 1500), 500ms, 600ms, 8000), true},
        {"speaking from end to end", withTone(silence(1s), 0ms, 1s, 6000), true},
    };
    for (const Case &c : cases) {
        const VoiceMeasure measure = measureVoice(c.samples, Rate);
        EXPECT_EQ(measure.holdsVoice(), c.voiced)
            << c.what << ": voiced " << measure.voiced.count() << " ms, floor " << measure.noiseFloor << ", threshold "
            << measure.threshold;
    }
}

// What the server's null sink plays, recorded from its monitor as the pupil's input.
Samples recordFromTheServer(platform::AudioServer &server, const QString &scratch, const QString &played,
                            std::chrono::milliseconds atLeast)
{
    // Both calls in the test below use this path. Each reads its samples into memory before
    // returning, so an earlier result does not depend on the file.
    const QString takeFile = scratch + QStringLiteral("/take.wav");
    platform::SoundRecorder recorder(server);
    QSignalSpy started(&recorder, &platform::SoundRecorder::started);
    QSignalSpy finished(&recorder, &platform::SoundRecorder::finished);
    auto writer = platform::WavWriter::begin(takeFile, Rate, 1);
    EXPECT_TRUE(writer.ok());
    // ASSERT macros need a function returning void, so a failure is recorded by EXPECT and the
    // helper leaves with no samples, which measure as holding no voice.
    if (!writer)
        return {};
    recorder.start(std::move(writer).value());
    // Recording must be under way before anything is played, or the beginning of the speech would
    // be missing from the take.
    EXPECT_TRUE(started.wait(SoundServerPatience));
    platform::SoundPlayer player(server);
    QSignalSpy playedOut(&player, &platform::SoundPlayer::finished);
    // An empty name plays nothing, and the monitor then gives the silence wanted.
    if (!played.isEmpty()) {
        player.play(played);
        EXPECT_TRUE(playedOut.wait(SoundServerPatience));
    }
    // `atLeast` is only a lower bound: speech is played to its end first, however long it is. For
    // silence, it alone sets the length.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.recordedFrames() >= Rate * atLeast.count() / 1000; }, SoundServerPatience));
    recorder.stop();
    // Counted without running the event loop, so this relies on stop() emitting `finished` before
    // it returns; the file is read only after that.
    EXPECT_EQ(finished.count(), 1);
    auto samples = platform::readWavSamples(takeFile, {}, takeFile);
    EXPECT_TRUE(samples.ok());
    return samples ? std::move(samples).value() : Samples{};
}

TEST(VoiceMeasure, SpeechRecordedFromTheServerHoldsAVoiceAndSilenceDoesNot)
{
    QTemporaryDir scratch;
    const QString speech = scratch.filePath(QStringLiteral("speech.wav"));
    ASSERT_TRUE(writeSpeechWav(speech, QStringLiteral("My name is Tom. I live in a small town.")));
    PrivateSoundServer daemon;
    ASSERT_TRUE(daemon.isRunning()) << qPrintable(daemon.problem());
    ASSERT_TRUE(daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}));
    platform::AudioServer server;
    QSignalSpy ready(&server, &platform::AudioServer::ready);
    server.connectToServer();
    ASSERT_TRUE(ready.wait(SoundServerPatience));

    const VoiceMeasure spoken = measureVoice(recordFromTheServer(server, scratch.path(), speech, 1s), Rate);
    EXPECT_TRUE(spoken.holdsVoice()) << "voiced " << spoken.voiced.count() << " ms, threshold " << spoken.threshold;
    const VoiceMeasure silent = measureVoice(recordFromTheServer(server, scratch.path(), QString(), 1500ms), Rate);
    EXPECT_FALSE(silent.holdsVoice()) << "voiced " << silent.voiced.count() << " ms, threshold " << silent.threshold;
}

} // namespace
