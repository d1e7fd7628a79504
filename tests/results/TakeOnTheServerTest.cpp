// The recording bar against a private sound server: a take with no voice in it is refused,
// and a take whose input goes away is stopped with nothing kept; the phrase's earlier take
// stays as it was in both. A server that comes back is found by the next sound.

#include "PupilRecording.h"
#include "RecordingBar.h"

#include "AudioServer.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "PrivateSoundServer.h"
#include "Speech.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tests look for this same recording on disk as Pupils/Ivanov/S1_3.wav below the course
// folder, so the two spellings must change together.
const QString RecordingOnTheServer = QStringLiteral("Pupils\\Ivanov\\S1_3.wav");

class TakeOnTheServerTest : public ::testing::Test {
protected:
    TakeOnTheServerTest()
    {
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        // A constructor cannot use the ASSERT macros, so a server that did not start leaves `up`
        // false, and each test of the fixture asserts `up` first, printing the daemon's problem.
        if (!daemon.isRunning())
            return;
        // The default input becomes the monitor of the null sink, which hears only what is played
        // to that sink. The fixture's tests play nothing, so their takes record silence.
        daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")});
        // The spy has to be connected before connectToServer(), or an early signal would go
        // uncounted.
        QSignalSpy ready(&server, &platform::AudioServer::ready);
        server.connectToServer();
        up = ready.wait(SoundServerPatience);
    }

    // An earlier take of phrase 1: speech, kept as a pupil's take is.
    void keepEarlierTake()
    {
        PupilRecording recording(RecordingOnTheServer);
        auto take = recording.beginTake(1);
        ASSERT_TRUE(take.ok());
        const auto speech = speechSamples(course.path(), QStringLiteral("This is my family."),
                                          platform::SoundRecorder::SampleRate);
        ASSERT_FALSE(speech.empty());
        // The path is noted while the take is still being written; keepTake() gets it below, after
        // commit() has succeeded.
        const QString takeFile = take.value()->hostPath();
        ASSERT_TRUE(take.value()->append(speech.data(), static_cast<std::int64_t>(speech.size())).ok());
        ASSERT_TRUE(take.value()->commit().ok());
        ASSERT_TRUE(recording.keepTake(1, takeFile).ok());
        earlier = course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"));
        // The tests compare the file with these bytes afterwards. An empty reference would let an
        // empty file pass as the untouched take.
        ASSERT_FALSE(earlier.isEmpty());
    }

    QString statusOf(const RecordingBar &bar) const
    {
        // The label is found by its object name and used at once, so the bar must have a child
        // QLabel with exactly this name.
        return bar.findChild<QLabel *>(QStringLiteral("RecordingStatus"))->text();
    }

    TemporaryCourse course;
    PrivateSoundServer daemon;
    // Declared after the daemon, so it is destroyed first, while the private server still exists.
    platform::AudioServer server;
    // True only once `ready` has arrived within SoundServerPatience.
    bool up = false;
    QByteArray earlier;
};

TEST_F(TakeOnTheServerTest, ASilentTakeIsRefusedAndTheEarlierOneStays)
{
    ASSERT_TRUE(up) << qPrintable(daemon.problem());
    keepEarlierTake();
    PupilRecording recording(RecordingOnTheServer);
    platform::SoundRecorder recorder(server);
    RecordingBar bar(recording, recorder, nullptr);
    QSignalSpy started(&recorder, &platform::SoundRecorder::started);
    QSignalSpy saved(&bar, &RecordingBar::takeSaved);
    QSignalSpy lost(&bar, &RecordingBar::takeLost);
    bar.setPhrase(1);
    bar.start();
    ASSERT_TRUE(started.wait(SoundServerPatience));
    // More than SampleRate frames is over one second of sound, so the take is refused with a real
    // length of silence behind it, not for having barely begun.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedFrames() > platform::SoundRecorder::SampleRate, SoundServerPatience);
    bar.stop();
    // The refusal is polled for, as it may arrive after stop() has returned. Only then does a zero
    // count of takeSaved mean anything.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, SoundServerPatience);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(statusOf(bar), QStringLiteral("Не слышно голоса — проверьте микрофон и запишите ещё раз."));
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), earlier);
    // The one take is the earlier one: the refused take has not been added to the list.
    EXPECT_EQ(recording.takes().size(), 1u);
}

TEST_F(TakeOnTheServerTest, AnInputTakenAwayMidTakeStopsItWithNothingKept)
{
    ASSERT_TRUE(up) << qPrintable(daemon.problem());
    keepEarlierTake();
    struct Case {
        const char *what;
        QStringList control;
        QStringList undo; // what brings the input back for the next row
    };
    // Suspended first: the unloaded input does not come back for a second row. The null
    // sink's monitor is suspended with its sink.
    const Case cases[] = {
        {"suspended",
         {QStringLiteral("suspend-sink"), QStringLiteral("null"), QStringLiteral("1")},
         {QStringLiteral("suspend-sink"), QStringLiteral("null"), QStringLiteral("0")}},
        {"unloaded", {QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}, {}},
    };
    // The recording, recorder and bar are new in each row, but the server connection and the
    // earlier take are shared. The second row therefore also shows that the first left the kept
    // file intact.
    for (const Case &c : cases) {
        PupilRecording recording(RecordingOnTheServer);
        platform::SoundRecorder recorder(server);
        RecordingBar bar(recording, recorder, nullptr);
        QSignalSpy started(&recorder, &platform::SoundRecorder::started);
        QSignalSpy saved(&bar, &RecordingBar::takeSaved);
        QSignalSpy lost(&bar, &RecordingBar::takeLost);
        bar.setPhrase(1);
        bar.start();
        ASSERT_TRUE(started.wait(SoundServerPatience)) << c.what;
        // Half a second of frames must be in before the input is taken away, so that the loss
        // falls in the middle of a running take.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedFrames() > platform::SoundRecorder::SampleRate / 2, SoundServerPatience);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(daemon.control(c.control)) << c.what;
        // The answer is held in a bool and asserted after the capture of stderr has ended; an
        // ASSERT on this line would return with stderr still captured.
        const bool told = QTest::qWaitFor([&] { return lost.count() == 1; }, SoundServerPatience);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(told) << c.what;
        EXPECT_EQ(saved.count(), 0) << c.what;
        EXPECT_FALSE(bar.isRecording()) << c.what;
        EXPECT_EQ(statusOf(bar), QStringLiteral("Микрофон отключён — запись остановлена.")) << c.what;
        EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), earlier) << c.what;
        // Hidden files are listed too, so a partial take left under a dotted name would fail the
        // comparison as surely as a visible one.
        EXPECT_EQ(QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"S1_3.wav"})
            << c.what;
        if (!c.undo.isEmpty()) {
            ASSERT_TRUE(daemon.control(c.undo)) << c.what;
        }
    }
}

TEST(SoundServerBack, TheNextSoundOfAnOpenExerciseReconnects)
{
    TemporaryCourse course;
    const QString tone = course.filePath(QStringLiteral("tone.wav"));
    writeToneWav(tone, 300);
    // Held by pointer so that the test can end this server midway while the AudioServer object
    // lives on.
    auto first = std::make_unique<PrivateSoundServer>();
    ASSERT_TRUE(first->isRunning()) << qPrintable(first->problem());
    platform::AudioServer server;
    QSignalSpy ready(&server, &platform::AudioServer::ready);
    QSignalSpy unavailable(&server, &platform::AudioServer::unavailable);
    server.connectToServer();
    ASSERT_TRUE(ready.wait(SoundServerPatience));
    ::testing::internal::CaptureStderr();
    first.reset(); // the server goes away
    const bool told = unavailable.wait(SoundServerPatience);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(told);

    PrivateSoundServer second; // and is started again
    ASSERT_TRUE(second.isRunning()) << qPrintable(second.problem());
    platform::SoundPlayer player(server);
    QSignalSpy played(&player, &platform::SoundPlayer::finished);
    QSignalSpy failed(&player, &platform::SoundPlayer::failed);
    // connectToServer() is not called a second time: playing the tone has to bring the connection
    // back by itself.
    player.play(tone);
    // front() needs a non-empty list, so the failure text, the signal's second argument, is read
    // only if `failed` was emitted.
    ASSERT_TRUE(played.wait(SoundServerPatience)) << (failed.isEmpty() ? "" : qPrintable(failed.front().at(1).toString()));
    EXPECT_EQ(server.state(), platform::AudioServer::State::Ready);
    // One `ready` came from the first server and one from the second; a third would mean a
    // needless reconnection.
    EXPECT_EQ(ready.count(), 2);
}

} // namespace
