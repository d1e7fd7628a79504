// The keys of the speaking kinds 8, 10 and 12 follow the take, on a private sound server whose
// null sink plays the pupil's "voice" to the microphone: a take starts with the keys on
// «Готово», Space or Enter ends it and keeps it, «Ещё раз» says the phrase again and the new
// take starts with the keys on «Готово» again, the bar's «Остановить» keeps the take too, and
// Escape in the middle of a take leaves with the earlier takes as they were.

#include "DrillCore.h"
#include "ExerciseWindow.h"
#include "ModuleFunctions.h"
#include "RecordingBar.h"

#include "AudioServer.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "PrivateSoundServer.h"
#include "ScopedBackend.h"
#include "ToneFile.h"
#include "VoiceModulesTest.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Enough of a voice for the recording bar to keep a take (VoiceMeasure::VoicedAtLeast and some).
constexpr std::int64_t EnoughOfAVoice = platform::SoundRecorder::SampleRate * 6 / 10;

class SpeakingKeysTest : public VoiceModulesTest {
protected:
    SpeakingKeysTest()
        : m_realMicrophone(platform::soundRecorderBackend(), Microphone()),
          m_realSpeaker(platform::soundRequestBackend(), {})
    {
        if (!daemon.isRunning() || !daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}))
            return;
        QSignalSpy ready(&voiceServer, &platform::AudioServer::ready);
        voiceServer.connectToServer();
        if (!ready.wait(SoundServerPatience))
            return;
        // The pupil speaks all the time: a tone into the null sink, again and again.
        const QString tone = course.filePath(QStringLiteral("voice.wav"));
        writeToneWav(tone, 2000, platform::SoundRecorder::SampleRate);
        voice = std::make_unique<platform::SoundPlayer>(voiceServer);
        QObject::connect(voice.get(), &platform::SoundPlayer::finished, voice.get(),
                         [this, tone] { voice->play(tone); });
        QSignalSpy speaking(voice.get(), &platform::SoundPlayer::started);
        voice->play(tone);
        up = speaking.wait(SoundServerPatience);
    }

    ~SpeakingKeysTest() override { voice.reset(); }

    PrivateSoundServer daemon;
    platform::AudioServer voiceServer;
    std::unique_ptr<platform::SoundPlayer> voice;
    bool up = false;

private:
    platform::ScopedBackend<Microphone> m_realMicrophone;
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> m_realSpeaker;
};

// One step of the pupil's, and how the exercise stands once it has answered it.
struct KeyStep {
    const char *what;
    std::vector<int> keys;   // pressed where the keys are
    const char *focus;       // where the keys are then
    const char *stepButton;  // what the step's button says then; null once the answers are reviewed
    int phrase;              // the phrase shown
    bool recording;          // a take runs
    std::vector<int> takes;  // the phrases with a take kept
    int saved;               // the takes put in place so far
};

// Kinds 8 and 12: each answer is followed by its model.
const std::vector<KeyStep> PhraseByPhraseKeys{
    {"start: the take starts by itself after the prompt", {}, "NextStep", "Готово", 1, true, {}, 0},
    {"finish: Space keeps the take, the model follows", {Qt::Key_Space}, "NextStep", "Дальше", 1, false, {1}, 1},
    {"again: the phrase is said once more, a new take starts", {Qt::Key_Tab, Qt::Key_Space}, "NextStep", "Готово",
     1, true, {1}, 1},
    {"finish again: Enter keeps the new take", {Qt::Key_Return}, "NextStep", "Дальше", 1, false, {1}, 2},
    {"on to the next phrase", {Qt::Key_Space}, "NextStep", "Готово", 2, true, {1}, 2},
    {"stop: the bar's «Остановить» keeps the take", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, "NextStep", "Дальше",
     2, false, {1, 2}, 3},
    {"the last phrase, without a prompt: its take starts at once", {Qt::Key_Space}, "NextStep", "Готово", 3, true,
     {1, 2}, 3},
};

// Kind 10: the next phrase comes at once after an answer.
const std::vector<KeyStep> WholeTextKeys{
    {"start: the take starts by itself after the prompt", {}, "NextStep", "Готово", 1, true, {}, 0},
    {"finish: Space keeps the take, the next phrase's take starts", {Qt::Key_Space}, "NextStep", "Готово", 2, true,
     {1}, 1},
    {"again: the take is dropped, the phrase said once more, a new take starts", {Qt::Key_Tab, Qt::Key_Space},
     "NextStep", "Готово", 2, true, {1}, 1},
    {"finish again: Enter keeps the new take", {Qt::Key_Return}, "NextStep", "Готово", 3, true, {1, 2}, 2},
    {"stop: the bar's «Остановить» keeps the last take, the answers come up", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space},
     "ReviewList", nullptr, 3, false, {1, 2, 3}, 3},
};

std::vector<int> phrasesWithTakes(const std::vector<Take> &takes)
{
    std::vector<int> phrases;
    for (const Take &take : takes)
        phrases.push_back(take.phrase);
    return phrases;
}

TEST_F(SpeakingKeysTest, TheKeysFollowTheTake)
{
    ASSERT_TRUE(up) << qPrintable(daemon.problem());
    struct Kind {
        std::uint8_t kind;
        const std::vector<KeyStep> &steps;
        std::uint8_t result; // once left by Escape after the steps
    };
    const Kind kinds[] = {
        {8, PhraseByPhraseKeys, KindResInstructionOnly},
        {10, WholeTextKeys, KindResViewed},
        {12, PhraseByPhraseKeys, KindResInstructionOnly},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << int(k.kind));
        QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/S1_3.wav"))); // each kind from no recording
        record = before;
        const TRecNode n = node(k.kind, {Text});
        driveExercise([&] { return Drill08Show(0, n, "Disk1\\Translate", &record); }, [&](QDialog *w) {
            auto *bar = child<RecordingBar>(w, QStringLiteral("RecordingBar"));
            ASSERT_NE(bar, nullptr);
            const platform::SoundRecorder &recorder = static_cast<ExerciseWindow *>(w)->recorder();
            QStringList keysAtTakeStart;
            QObject::connect(bar, &RecordingBar::recordingStarted, w, [&] { keysAtTakeStart << focusName(w); });
            QSignalSpy saved(bar, &RecordingBar::takeSaved);
            const auto standsAsExpected = [&](const KeyStep &step) {
                const bool button = !step.stepButton
                                    || child<QPushButton>(w, "NextStep")->text() == QString::fromUtf8(step.stepButton);
                return focusName(w) == QString::fromLatin1(step.focus) && button
                       && textOf(w, "PhraseProgress") == QStringLiteral("Фраза %1 из 3").arg(step.phrase)
                       && bar->isRecording() == step.recording && saved.count() == step.saved
                       && phrasesWithTakes(takes()) == step.takes;
            };
            for (const KeyStep &step : k.steps) {
                SCOPED_TRACE(step.what);
                if (bar->isRecording())
                    QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedFrames() >= EnoughOfAVoice, SoundServerPatience);
                for (int key : step.keys)
                    pressKey(w, key);
                const bool stands = QTest::qWaitFor([&] { return standsAsExpected(step); }, SoundServerPatience);
                EXPECT_TRUE(stands) << "the keys on " << qPrintable(focusName(w)) << ", the step's button «"
                                    << qPrintable(child<QPushButton>(w, "NextStep")->text()) << "», "
                                    << qPrintable(textOf(w, "PhraseProgress")) << ", recording "
                                    << bar->isRecording() << ", " << saved.count() << " saved, "
                                    << qPrintable(textOf(w, "RecordingStatus"));
                if (!stands)
                    break;
            }
            EXPECT_EQ(keysAtTakeStart, QStringList(keysAtTakeStart.size(), QStringLiteral("NextStep")))
                << "a take started with the keys elsewhere";
            EXPECT_GE(keysAtTakeStart.size(), 4);
            pressKey(w, Qt::Key_Escape);
            EXPECT_FALSE(w->isVisible());
        });
        expectResult(k.result, Text);
        EXPECT_EQ(phrasesWithTakes(takes()), k.steps.back().takes) << "Escape changed the takes";
        EXPECT_EQ(pupilFolder(), QStringList{"S1_3.wav"});
    }
}

} // namespace
