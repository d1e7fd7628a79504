// The pupil's recording with a real sound server: a new take of one phrase, recorded
// from the server, keeps the other phrase's take as it was.

#include "PupilRecording.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "AudioServer.h"
#include "PrivateSoundServer.h"
#include "ScopedBackend.h"
#include "ToneFile.h"
#include "VoiceModulesTest.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST_F(VoiceModulesTest, ATakeRecordedFromTheServerKeepsTheOtherTakes)
{
    // Phrase 1 starts out with a take of 4000 frames, all of the value 1000; the checks at the end
    // look for exactly these.
    writeRecording({1}, 4000);
    // Empty back ends stand in for the duration of the test, so that recorder and player use the
    // sound server. They are declared before both and therefore outlive them.
    platform::ScopedBackend<Microphone> realMicrophone(platform::soundRecorderBackend(), Microphone());
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> realSpeaker(
        platform::soundRequestBackend(), {});
    PrivateSoundServer daemon;
    ASSERT_TRUE(daemon.isRunning()) << qPrintable(daemon.problem());
    // A monitor source gives back what is played into its sink, so the tone played below is what
    // the recorder hears.
    ASSERT_TRUE(daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}));
    platform::AudioServer server;
    server.connectToServer();
    QSignalSpy ready(&server, &platform::AudioServer::ready);
    ASSERT_TRUE(ready.wait(10000));
    platform::SoundPlayer player(server);
    platform::SoundRecorder recorder(server);
    QSignalSpy playing(&player, &platform::SoundPlayer::started);
    QSignalSpy finished(&recorder, &platform::SoundRecorder::finished);
    writeToneWav(course.filePath(QStringLiteral("tone.wav")), 4000);
    player.play(course.filePath(QStringLiteral("tone.wav")));
    // Recording must not begin before the tone does, or it could catch only silence.
    ASSERT_TRUE(playing.wait(10000));

    PupilRecording recording(PupilFile);
    auto take = recording.beginTake(2);
    ASSERT_TRUE(take.ok()) << qPrintable(take.error());
    // The open take is moved into the recorder, which writes to it from here on; the recording
    // only sets how many frames it may have.
    recorder.start(std::move(take).value(), recording.takeFrameLimit(2));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedFrames() > 8000, 10000);
    recorder.stop();
    // Checked without waiting: stop() must have announced the finished take by the time it
    // returns.
    ASSERT_EQ(finished.count(), 1);

    // The finished take goes into the recording once it is kept.
    ASSERT_TRUE(recording.keepTake(2, finished.front().at(0).toString()).ok());
    ASSERT_EQ(recording.state(), PupilRecording::State::Phrases);
    ASSERT_EQ(recording.takes().size(), 2u);
    const Take kept = *recording.take(1);
    const Take added = *recording.take(2);
    EXPECT_EQ(kept, (Take{1, 0, 4000}));
    const Samples samples = recorded();
    EXPECT_EQ(Samples(samples.begin(), samples.begin() + 4000), Samples(4000, 1000));
    int peak = 0;
    // Phrase 2 was added after phrase 1, so its take reaches to the end of the samples.
    for (auto it = samples.begin() + added.firstFrame; it != samples.end(); ++it)
        peak = std::max(peak, std::abs(static_cast<int>(*it)));
    EXPECT_GT(peak, 6000); // the tone, not silence
    // No separate file of the take may be left beside the recording.
    EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
}
