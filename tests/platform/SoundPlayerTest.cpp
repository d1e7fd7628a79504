// Playing for the exercises, against a PulseAudio daemon that each test starts for itself.

#include "AudioServer.h"
#include "SoundPlayer.h"

#include "PrivateSoundServer.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Plays short tones through a SoundPlayer and checks what its started, finished and failed signals
// report. A test writes its sound into the fixture's course folder, connects an AudioServer, hands
// the connection to a player and then waits on signal spies, since the outcome of play() comes by
// signal. Where a private daemon runs, it is declared before the connection and the player, so
// that it outlives both. The failing cases compare the exact Russian reason, so a reworded message
// has to be changed here too.
class SoundPlayerTest : public ::testing::Test {
protected:
    QString tone(const QString &name, int milliseconds)
    {
        const QString path = course.filePath(name);
        writeToneWav(path, milliseconds);
        return path;
    }

    TemporaryCourse course;
};

} // namespace

TEST_F(SoundPlayerTest, ASoundReachesTheServerAndEnds)
{
    PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.problem());
    // The capture runs before anything is played: begun later, it could miss part of a tone that
    // lasts only 400 ms.
    MonitorCapture capture;
    ASSERT_TRUE(capture.isRecording()) << qPrintable(capture.problem());

    AudioServer connection;

    connection.connectToServer();
    SoundPlayer player(connection);
    // A spy counts only what is emitted after it was made, so all three are attached before
    // play().
    QSignalSpy started(&player, &SoundPlayer::started);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QSignalSpy failed(&player, &SoundPlayer::failed);
    const QString sound = tone(QStringLiteral("tone.wav"), 400);
    player.play(sound);
    // The player counts as playing from the request on, before the event loop has had a chance to
    // deliver started.
    EXPECT_TRUE(player.isPlaying());
    // The failed count in the message tells a refused sound from one that merely never ended.
    ASSERT_TRUE(finished.wait(SoundServerPatience)) << "failed: " << failed.count();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toString(), sound);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(failed.count(), 0);
    // What was played is what the sink's monitor heard: a tone of amplitude 12000, not silence.
    QTRY_VERIFY_WITH_TIMEOUT(capture.peak() > 6000, SoundServerPatience);
}

TEST_F(SoundPlayerTest, StoppingCutsTheSoundOffAndAnotherPlaysAfterIt)
{
    PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.problem());
    AudioServer connection;
    connection.connectToServer();
    SoundPlayer player(connection);
    QSignalSpy started(&player, &SoundPlayer::started);
    QSignalSpy finished(&player, &SoundPlayer::finished);

    // Twenty seconds keep this sound from ending by itself before it is stopped or replaced; the
    // 200 ms one ends soon after it starts.
    const QString long_ = tone(QStringLiteral("long.wav"), 20000);
    const QString short_ = tone(QStringLiteral("short.wav"), 200);
    player.play(long_);
    // Without this wait, stop() might only withdraw a request and not cut off a sound that has
    // begun.
    ASSERT_TRUE(started.wait(SoundServerPatience));
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    // Replaying starts anew; the cut-off sound never reports an end.
    player.play(short_);
    ASSERT_TRUE(finished.wait(SoundServerPatience));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toString(), short_);
    // A new sound replaces the one that plays, without waiting for it.
    player.play(long_);
    // The starts so far are long, short and long again, hence 3. The count is polled because
    // wait() would miss a start that had already been delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 3; }, SoundServerPatience));
    player.play(short_);
    // Two short sounds have ended by now; the replaced long one must add no finish of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, SoundServerPatience));
    EXPECT_EQ(finished.back().front().toString(), short_);
}

TEST_F(SoundPlayerTest, APlayerEndedWhilePlayingLeavesTheServerWorking)
{
    PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.problem());
    const QString sound = tone(QStringLiteral("tone.wav"), 5000);
    {
        AudioServer connection;
        connection.connectToServer();
        // Held by pointer so that the player can be destroyed in the middle of its sound while its
        // connection still lives.
        auto player = std::make_unique<SoundPlayer>(connection);
        QSignalSpy started(player.get(), &SoundPlayer::started);
        player->play(sound);
        ASSERT_TRUE(started.wait(SoundServerPatience));
        player.reset(); // as when the exercise window closes
    }
    // A new connection and player show that the daemon still serves others after the abandoned
    // sound.
    AudioServer connection;
    connection.connectToServer();
    SoundPlayer player(connection);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play(tone(QStringLiteral("short.wav"), 100));
    EXPECT_TRUE(finished.wait(SoundServerPatience));
}

TEST_F(SoundPlayerTest, WithoutAServerThePlayerSaysSoAndNothingPlays)
{
    const QByteArray previous = qgetenv("PULSE_SERVER");
    // The variable has to be set before connectToServer(), so that the search goes to a socket
    // path in the course folder where no daemon was started, not to the machine's own server.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + course.filePath(QStringLiteral("none"))));
    {
        AudioServer connection;
        connection.connectToServer();
        QSignalSpy unavailable(&connection, &AudioServer::unavailable);
        SoundPlayer player(connection);
        QSignalSpy failed(&player, &SoundPlayer::failed);
        player.play(tone(QStringLiteral("tone.wav"), 100));
        // The signal may already have come while play() ran, and wait() returns true only for a
        // new one, so the count is looked at first.
        ASSERT_TRUE(unavailable.count() == 1 || unavailable.wait(SoundServerPatience));
        EXPECT_EQ(connection.state(), AudioServer::State::Unavailable);
        EXPECT_EQ(unavailable.front().front().toString(), QStringLiteral("звуковой сервер не отвечает"));
        ASSERT_TRUE(failed.count() == 1 || failed.wait(SoundServerPatience));
        EXPECT_EQ(failed.front().at(1).toString(), QStringLiteral("звуковой сервер не отвечает"));
        EXPECT_FALSE(player.isPlaying());
        // Asked again, it looks for the server again (it may have been restarted meanwhile),
        // and, still finding none, says the same.
        player.play(tone(QStringLiteral("tone.wav"), 100));
        ASSERT_TRUE(failed.wait(SoundServerPatience));
        EXPECT_EQ(failed.back().at(1).toString(), QStringLiteral("звуковой сервер не отвечает"));
        // One report for each search: a second play() that only repeated the remembered answer
        // would leave this at 1.
        EXPECT_EQ(unavailable.count(), 2);
    }
    qputenv("PULSE_SERVER", previous);
}

TEST_F(SoundPlayerTest, AServerWithoutAnOutputDeviceIsSaidToHaveNone)
{
    // The daemon answers but has no sink, so the failure comes from the missing device and not
    // from the connection.
    PrivateSoundServer server(PrivateSoundServer::Sink::None);
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.problem());
    AudioServer connection;
    connection.connectToServer();
    SoundPlayer player(connection);
    QSignalSpy failed(&player, &SoundPlayer::failed);
    player.play(tone(QStringLiteral("tone.wav"), 100));
    ASSERT_TRUE(failed.wait(SoundServerPatience));
    EXPECT_EQ(failed.front().at(1).toString(), QStringLiteral("нет устройства для вывода звука"));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundPlayerTest, AFileThatIsNotASoundFailsWithoutTouchingTheServer)
{
    PrivateSoundServer server;
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.problem());
    course.writeFile(QStringLiteral("text.wav"), "not a sound");
    AudioServer connection;
    connection.connectToServer();
    SoundPlayer player(connection);
    QSignalSpy failed(&player, &SoundPlayer::failed);
    QSignalSpy ready(&connection, &AudioServer::ready);
    // With the connection ready beforehand, the failure below can only be about the file, and its
    // text names the file without its folder.
    ASSERT_TRUE(ready.wait(SoundServerPatience));
    player.play(course.filePath(QStringLiteral("text.wav")));
    ASSERT_TRUE(failed.wait(SoundServerPatience));
    EXPECT_EQ(failed.front().at(1).toString(), QStringLiteral("звук «text.wav» не удаётся прочитать"));
}
