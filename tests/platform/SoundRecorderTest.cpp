// Recording for the exercises, against a PulseAudio daemon that each test starts for itself:
// a tone played into its null sink is recorded from the sink's monitor.

#include "AudioServer.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "PrivateSoundServer.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

// Records from a private daemon into a pupil's WAV and checks when that file appears, is replaced
// or is left alone. A test gets a writer from take(), hands its ownership to
// SoundRecorder::start() and follows the recorder's signals; the folder listing and the file's
// contents then show what has reached the disk. The rule behind the tests is that the pupil's file
// name holds either a finished recording or whatever was there before. MonitoredServer supplies
// the daemon and the ready connection where an input is needed, and the remaining tests build a
// setting that has none.
class SoundRecorderTest : public ::testing::Test {
protected:
    SoundRecorderTest() { course.makeFolder(QStringLiteral("Pupils/Ivanov")); }

    QString pupilFile() const { return course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav")); }
    // Hidden files are listed as well, so an unfinished or leftover file with a leading dot also
    // breaks the comparisons.
    QStringList folder() const
    {
        return QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden);
    }
    // Begins a new recording under the pupil's name, with one cue {1, 0} that the first test looks
    // for in the finished file. The check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value; on failure the caller gets a null pointer.
    std::unique_ptr<WavWriter> take() const
    {
        auto writer = WavWriter::begin(pupilFile(), SoundRecorder::SampleRate, SoundRecorder::Channels, {{1, 0}});
        EXPECT_TRUE(writer.ok());
        return writer ? std::move(writer).value() : nullptr;
    }
    // Returns the largest absolute sample, or -1 when the file cannot be opened. In that case
    // `frames` is left as it was, so callers set it to 0 first.
    static int peakOf(const QString &path, std::int64_t &frames)
    {
        SF_INFO info{};
        SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        if (!file)
            return -1;
        // One short for each frame is enough only for a mono file; with more channels the read
        // below would need frames × channels.
        std::vector<short> samples(static_cast<std::size_t>(info.frames));
        frames = sf_readf_short(file, samples.data(), info.frames);
        sf_close(file);
        int peak = 0;
        // Samples are widened to int before abs, since 32768, the magnitude of the lowest 16-bit
        // value, does not fit in a short.
        for (short sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }

    TemporaryCourse course;
};

// A server with its null sink's monitor as the default input, and a connection to it.
struct MonitoredServer {
    // A constructor cannot use ASSERT, so a failure is left in `up`, which the tests assert before
    // anything else, printing the daemon's own problem.
    MonitoredServer()
    {
        if (!daemon.isRunning())
            return;
        // What is played into the null sink comes back through its monitor, which so takes the
        // place of a microphone.
        EXPECT_TRUE(daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}));
        connection.connectToServer();
        // The spy is made after connectToServer(), so this relies on ready being emitted later,
        // from the event loop.
        QSignalSpy ready(&connection, &AudioServer::ready);
        up = ready.wait(SoundServerPatience);
    }

    // Declared before the connection, the daemon is started first and ended last.
    PrivateSoundServer daemon;
    AudioServer connection;
    bool up = false;
};

} // namespace

TEST_F(SoundRecorderTest, AToneInTheSinkIsRecordedUnderThePupilsNameAndNothingElse)
{
    MonitoredServer server;
    ASSERT_TRUE(server.up) << qPrintable(server.daemon.problem());
    SoundPlayer player(server.connection);
    QSignalSpy playing(&player, &SoundPlayer::started);
    writeToneWav(course.filePath(QStringLiteral("tone.wav")), 4000);
    player.play(course.filePath(QStringLiteral("tone.wav")));
    // Recording begins only once the tone sounds, and its four seconds are well beyond the half
    // second that is needed.
    ASSERT_TRUE(playing.wait(SoundServerPatience));

    SoundRecorder recorder(server.connection);
    QSignalSpy started(&recorder, &SoundRecorder::started);
    QSignalSpy levels(&recorder, &SoundRecorder::level);
    QSignalSpy finished(&recorder, &SoundRecorder::finished);
    QSignalSpy failed(&recorder, &SoundRecorder::failed);
    recorder.start(take());
    EXPECT_TRUE(recorder.isRecording());
    ASSERT_TRUE(started.wait(SoundServerPatience));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedFrames() > SoundRecorder::SampleRate / 2, SoundServerPatience);
    // Until it stops, the pupil's name holds nothing.
    EXPECT_TRUE(folder().isEmpty()) << qPrintable(folder().join(u' '));
    recorder.stop();
    EXPECT_FALSE(recorder.isRecording());
    // Checked without waiting: finished has to be emitted before stop() returns.
    ASSERT_EQ(finished.count(), 1) << "failed: " << (failed.isEmpty() ? "" : qPrintable(failed.front().front().toString()));
    EXPECT_EQ(finished.front().at(0).toString(), pupilFile());
    // The third argument tells whether the limit ended the recording; here stop() did, so it is
    // false.
    EXPECT_FALSE(finished.front().at(2).toBool());
    EXPECT_FALSE(levels.isEmpty());
    EXPECT_GT(levels.back().front().toDouble(), 0.2);

    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
    std::int64_t frames = 0;
    // The tone's amplitude is 12000: what was recorded is the tone, not silence.
    EXPECT_GT(peakOf(pupilFile(), frames), 6000);
    // The frame count that the signal reports must be the number of frames that can be read back
    // from the file.
    EXPECT_EQ(frames, finished.front().at(1).toLongLong());
    const auto info = inspectChangingWavFile(pupilFile(), QStringLiteral("S1_3.wav"));
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.value().sampleRate, SoundRecorder::SampleRate);
    EXPECT_EQ(info.value().cues, (std::vector<WavCue>{{1, 0}}));
}

TEST_F(SoundRecorderTest, ARecordingStopsByItselfAtItsLimit)
{
    MonitoredServer server;
    ASSERT_TRUE(server.up) << qPrintable(server.daemon.problem());
    SoundRecorder recorder(server.connection);
    QSignalSpy finished(&recorder, &SoundRecorder::finished);
    // The limit is counted in frames: a quarter of the sample rate is 0.25 s of sound.
    recorder.start(take(), SoundRecorder::SampleRate / 4);
    ASSERT_TRUE(finished.wait(SoundServerPatience));
    // The count is exact, so no input beyond the limit gets into the file.
    EXPECT_EQ(finished.front().at(1).toLongLong(), SoundRecorder::SampleRate / 4);
    EXPECT_TRUE(finished.front().at(2).toBool());
    EXPECT_FALSE(recorder.isRecording());
    std::int64_t frames = 0;
    // Called only for the frame count; nothing is played in this test, so the peak is of no
    // interest.
    peakOf(pupilFile(), frames);
    EXPECT_EQ(frames, SoundRecorder::SampleRate / 4);
}

TEST_F(SoundRecorderTest, ADeviceThatGoesAwayLeavesTheEarlierRecording)
{
    MonitoredServer server;
    ASSERT_TRUE(server.up) << qPrintable(server.daemon.problem());
    // A file already under the pupil's name shows whether a recording that was broken off has
    // replaced it.
    course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "the earlier recording");
    SoundRecorder recorder(server.connection);
    QSignalSpy started(&recorder, &SoundRecorder::started);
    QSignalSpy lost(&recorder, &SoundRecorder::inputLost);
    recorder.start(take());
    // The device must vanish during a running recording, not while the recording is still being
    // set up.
    ASSERT_TRUE(started.wait(SoundServerPatience));
    ::testing::internal::CaptureStderr();
    // Unloading the sink also removes its monitor, the source being recorded.
    ASSERT_TRUE(server.daemon.control({QStringLiteral("unload-module"), QStringLiteral("module-null-sink")}));
    const bool told = lost.wait(SoundServerPatience);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(told);
    EXPECT_EQ(lost.front().front().toString(), QStringLiteral("Микрофон отключён — запись остановлена."));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), "the earlier recording");
}

TEST_F(SoundRecorderTest, AServerWithoutAnInputSaysSoAndRecordsNothing)
{
    // Without a sink there is no monitor either, which leaves the daemon with nothing to record
    // from.
    PrivateSoundServer daemon(PrivateSoundServer::Sink::None);
    ASSERT_TRUE(daemon.isRunning()) << qPrintable(daemon.problem());
    AudioServer connection;
    connection.connectToServer();
    SoundRecorder recorder(connection);
    QSignalSpy unavailable(&recorder, &SoundRecorder::inputUnavailable);
    // Asks about the input without recording; the answer comes by signal and can afterwards be
    // read from input().
    recorder.checkInput();
    ASSERT_TRUE(unavailable.wait(SoundServerPatience));
    EXPECT_EQ(unavailable.front().front().toString(), QStringLiteral("нет микрофона"));
    EXPECT_EQ(recorder.input(), SoundRecorder::Input::Missing);

    QSignalSpy failed(&recorder, &SoundRecorder::failed);
    ::testing::internal::CaptureStderr();
    recorder.start(take());
    // The result is kept and asserted only after stderr is released, because a failing ASSERT
    // leaves the test at once and would keep it captured.
    const bool told = failed.wait(SoundServerPatience);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(told);
    EXPECT_EQ(failed.front().front().toString(), QStringLiteral("нет микрофона"));
    EXPECT_TRUE(folder().isEmpty());
}

TEST_F(SoundRecorderTest, WithoutAServerTheRecordingSaysSo)
{
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + course.filePath(QStringLiteral("no-socket"))));
    ::testing::internal::CaptureStderr();
    {
        // The inner block ends the connection and the recorder before PULSE_SERVER is put back.
        AudioServer connection;
        connection.connectToServer();
        SoundRecorder recorder(connection);
        QSignalSpy unavailable(&recorder, &SoundRecorder::inputUnavailable);
        QSignalSpy failed(&recorder, &SoundRecorder::failed);
        recorder.checkInput();
        // Started right after checkInput(), with no wait between them, so the question and the
        // recording are both pending when the search for the server fails. Each must be answered
        // exactly once.
        recorder.start(take());
        EXPECT_TRUE(failed.wait(SoundServerPatience));
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.front().front().toString(), QStringLiteral("звуковой сервер не отвечает"));
        EXPECT_EQ(unavailable.count(), 1);
    }
    ::testing::internal::GetCapturedStderr();
    // qgetenv() gives a null array for a variable that was not set; writing that back would leave
    // an empty variable where there had been none.
    if (previous.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
    EXPECT_TRUE(folder().isEmpty());
}

TEST_F(SoundRecorderTest, AProgramEndedWhileRecordingLeavesTheEarlierRecording)
{
    MonitoredServer server;
    ASSERT_TRUE(server.up) << qPrintable(server.daemon.problem());
    course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "the earlier recording");
    QProcess child;
    // The child's errors go to the test's own output, while its standard output stays readable for
    // the loop below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(MIRVELL_RECORDING_CHILD), {pupilFile()});
    ASSERT_TRUE(child.waitForStarted(SoundServerPatience));
    // The child says when it has written a second of the pupil's voice into its file.
    QByteArray said;
    // The word may arrive in pieces, so the output is gathered until it is complete; the loop also
    // ends when nothing more comes in time or the child exits.
    while (!said.contains("recorded") && child.waitForReadyRead(SoundServerPatience))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("recorded")) << said.constData();
    // kill() gives the child no chance to clean up, so the earlier recording survives only if the
    // unfinished one was never written over it.
    child.kill();
    ASSERT_TRUE(child.waitForFinished(SoundServerPatience));
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), "the earlier recording");
    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
}
