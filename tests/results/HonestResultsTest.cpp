// What the viewing and speaking exercises store: "viewed" only when the pupil did the
// exercise's work, "only the instruction" when they left before, whichever way they left.
// Each kind is run twice from a fresh pupil folder: left at once, and worked through.

#include "DrillCore.h"
#include "LevelMeter.h"
#include "ModuleEntries.h"
#include "PupilRecording.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Samples = std::vector<std::int16_t>;
using Microphone = std::function<common::Expected<Samples>()>;
using Work = std::function<void(QDialog *)>;

// Course paths with backslashes, as the exercise nodes carry them. The fixture creates the same
// files under the course root with forward slashes.
const QString PupilFile = QStringLiteral("Pupils\\Ivanov\\S1_3.wav");
const QString Text = QStringLiteral("Disk1\\Unit1\\text.txt");
const QString LongText = QStringLiteral("Disk1\\Unit1\\long.txt");
const QString Words = QStringLiteral("Disk1\\Unit1\\words.txt");
// The number of lines in both text.txt and words.txt, so it counts phrases and words alike. The
// messages with a 3 or a 2 in the table depend on it; long.txt has 60 lines and is not counted by
// it.
constexpr int Phrases = 3;

template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A hidden line counts as an empty one, so an empty result means that the window asks for no more
// work.
QString workLeftOf(QDialog *window)
{
    auto *line = child<QLabel>(window, "ExerciseWorkLeft");
    return line->isVisible() ? line->text() : QString();
}

// A take said into the microphone: recording starts (by itself, or by Space), the voice
// comes in, Space ends it.
void answer(QDialog *window, bool startsByItself)
{
    if (!startsByItself)
        pressKey(window, Qt::Key_Space);
    // Each wait guards the next key. Space is the same key for starting and stopping, so it may be
    // pressed again only once the button offers to stop; and the meter must rise first, or the
    // take could end before any voice came in.
    QTRY_COMPARE(child<QPushButton>(window, "RecordTake")->text(), QStringLiteral("Остановить"));
    QTRY_VERIFY(child<LevelMeter>(window, "LevelMeter")->shown() > 0);
    pressKey(window, Qt::Key_Space);
    QTRY_COMPARE(child<QPushButton>(window, "RecordTake")->text(), QStringLiteral("Записать"));
}

void readToTheEndByKeys(QDialog *window)
{
    pressKey(window, Qt::Key_End);
}

// Reads the text without touching the current phrase, so it shows that scrolling alone can count
// as reading.
void readToTheEndByTheWheel(QDialog *window)
{
    auto *list = child<QListWidget>(window, "PhraseList");
    QScrollBar *bar = list->verticalScrollBar();
    // If the text fitted the window, the loop below would not turn once and the test would prove
    // nothing about the wheel.
    ASSERT_GT(bar->maximum(), 0) << "the long text fits without scrolling";
    const QPoint inside = list->viewport()->rect().center();
    // The limit of 200 turns ends the loop even if the list ignores the wheel; the check after it
    // then fails instead of hanging. An angle of -120 is one notch downwards.
    for (int turn = 0; turn < 200 && bar->value() < bar->maximum(); ++turn) {
        QWheelEvent wheel(inside, list->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    // The current phrase never moved: the wheel alone read the text.
    EXPECT_EQ(list->currentRow(), 0);
}

void recordEveryWord(QDialog *window)
{
    for (int word = 0; word < Phrases; ++word) {
        answer(window, false);
        // Moves on to the next word; after the third there is none left to record, and the caller
        // waits for the work line to empty.
        pressKey(window, Qt::Key_Down);
    }
}

// Each model is heard to its end before the next word cuts nothing off.
void hearEveryModel(QDialog *window)
{
    // Two of three are left before any key is pressed: the first model plays by itself when the
    // window opens. Waiting for the count to fall before each Down lets the current model finish.
    // The last one is waited for by the caller.
    QTRY_COMPARE(workLeftOf(window), QStringLiteral("Осталось послушать 2 слова."));
    pressKey(window, Qt::Key_Down);
    QTRY_COMPARE(workLeftOf(window), QStringLiteral("Осталось послушать 1 слово."));
    pressKey(window, Qt::Key_Down);
}

// Serves kinds 8, 10 and 12. Recording starts by itself for each phrase; kinds 8 and 12 then stop
// at a model and need one more Space, while kind 10 goes straight on.
void translateEveryPhrase(QDialog *window, bool modelAfterEach)
{
    for (int phrase = 0; phrase < Phrases; ++phrase) {
        answer(window, true);
        if (modelAfterEach)
            pressKey(window, Qt::Key_Space); // on from the model
    }
    // The review list appears after the last phrase, so seeing it shows that every answer was
    // taken and the exercise reached its end.
    QTRY_VERIFY(child<QListWidget>(window, "ReviewList")->isVisible());
}

void goThroughEveryPhraseAloud(QDialog *window)
{
    for (int phrase = 0; phrase < Phrases; ++phrase) {
        // Waiting for this text at the top of each round makes sure the next phrase has come up,
        // so the two Spaces, one to finish the phrase and one to go on, do not run ahead of the
        // window.
        QTRY_COMPARE(child<QPushButton>(window, "NextStep")->text(), QStringLiteral("Готово"));
        pressKey(window, Qt::Key_Space);
        pressKey(window, Qt::Key_Space);
    }
}

void hearTheWholeRecording(QDialog *window)
{
    // One click starts the whole recording; the work line empties only as the playing gets
    // through, so the wait covers all three takes.
    QTest::mouseClick(child<QPushButton>(window, "WholeRecording"), Qt::LeftButton);
    QTRY_VERIFY(workLeftOf(window).isEmpty());
}

void openEveryWord(QDialog *window)
{
    // Starts from 1 because the first word is open already: two presses for three words, the same
    // 2 that the window's line names at the start.
    for (int word = 1; word < Phrases; ++word)
        pressKey(window, Qt::Key_Down);
}

// Builds a course with texts, word list and sounds, and replaces both ends of the audio: sound
// requests go nowhere, and the recorder is fed from memory. No real device is needed.
class HonestResultsTest : public ::testing::Test {
protected:
    HonestResultsTest()
        : m_speaker(platform::soundRequestBackend(), [](const platform::SoundRequest &) {}),
          m_microphone(platform::soundRecorderBackend(), [this]() -> common::Expected<Samples> {
              // Read at each call, not once at construction, so a case can take the microphone
              // away by setting the flag before its window opens.
              if (!microphone)
                  return common::Expected<Samples>::failure(QStringLiteral("нет микрофона"));
              // A vowel of a second: a voice to the recorder's measure.
              Samples voice(16000);
              // A square wave of 40 samples a period: 20 at 6000, then 20 at -6000, which is 400
              // periods in the 16000 samples.
              for (std::size_t i = 0; i < voice.size(); ++i)
                  voice[i] = static_cast<std::int16_t>(i % 40 < 20 ? 6000 : -6000);
              return voice;
          })
    {
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.writeFile(QStringLiteral("Disk1/Unit1/text.txt"),
                         "My mother is a doctor.\tМоя мама врач.\tp1.wav\tp1-ru.wav\n"
                         "My father is a driver.\tМой папа водитель.\tp2.wav\tp2-ru.wav\n"
                         "My sister is at school.\tМоя сестра в школе.\tp3.wav\tp3-ru.wav\n");
        QByteArray longText;
        // Sixty equal lines, enough for the list to need scrolling; they can share one sound
        // because only the length matters.
        for (int line = 1; line <= 60; ++line)
            longText += "We walk to the river on a sunny day, and we talk about the town.\tМы идём к реке.\tp1.wav\n";
        course.writeFile(QStringLiteral("Disk1/Unit1/long.txt"), longText);
        course.writeFile(QStringLiteral("Disk1/Unit1/words.txt"), "mother\tˈmʌðə\tмама\tmother.wav\n"
                                                                  "father\tˈfɑːðə\tпапа\tfather.wav\n"
                                                                  "sister\tˈsɪstə\tсестра\tsister.wav\n");
        for (const char *sound : {"p1.wav", "p1-ru.wav", "p2.wav", "p2-ru.wav", "p3.wav", "p3-ru.wav", "mother.wav",
                                  "father.wav", "sister.wav"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/Unit1/") + QLatin1String(sound)), 100);
    }

    // The recording that the listening kinds play back: a take of every phrase.
    void writeRecording()
    {
        PupilRecording recording(PupilFile);
        for (int phrase = 1; phrase <= Phrases; ++phrase) {
            auto take = recording.beginTake(phrase);
            ASSERT_TRUE(take.ok());
            // The path is fetched while the take is still at hand, and keepTake uses it after the
            // commit: the file must be in place before the recording can take it over.
            const QString takeFile = take.value()->hostPath();
            // Half as long as the microphone's voice and constant within a take: 1000, 2000 and
            // 3000 for the three phrases, so they can be told apart.
            const Samples samples(8000, static_cast<std::int16_t>(phrase * 1000));
            ASSERT_TRUE(take.value()->append(samples.data(), 8000).ok());
            ASSERT_TRUE(take.value()->commit().ok());
            ASSERT_TRUE(recording.keepTake(phrase, takeFile).ok());
        }
    }

    // Removes hidden files as well, so nothing from an earlier case is left; the folder itself
    // stays, since the recordings need it.
    void clearPupilFolder()
    {
        QDir folder(course.filePath(QStringLiteral("Pupils/Ivanov")));
        for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(file);
    }

    TemporaryCourse course;
    // Declared before the backends and so destroyed after them: the recorder's function reads this
    // flag and must not outlive it.
    bool microphone = true;

private:
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> m_speaker;
    platform::ScopedBackend<Microphone> m_microphone;
};

// Runs each kind in pairs that end with the same Escape and differ in the work done before it, so
// a different stored result can come only from the work.
TEST_F(HonestResultsTest, ViewedOnlyWhenTheWorkWasDone)
{
    struct Case {
        const char *what;
        std::uint8_t kind;
        QStringList files;
        bool withMicrophone;
        bool withRecording; // the exercise plays back an earlier one's recording
        Work work;          // empty: left at once
        std::uint8_t stored;
        // Null where the line is not checked; other rows compare the whole text, including the
        // Russian plural form.
        const char *workLeftAtOnce; // the window's last line before any work
    };
    const Work none;
    // Each kind's module, as the shell finds it in the table of exercise kinds.
    const auto moduleOf = [](std::uint8_t kind) {
        return [kind](const TRecNode &n, TRecReport *r) {
            // The entry gets a copy to work on, so the node built for the case stays as it was.
            TRecNode node = n;
            return moduleEntry(exerciseKind(kind)->module)(0, node, "Disk1\\Unit1", r);
        };
    };
    const Case cases[] = {
        {"text, left at once", 2, {Text}, true, false, none, KindResInstructionOnly, "Осталось дочитать текст до последней фразы."},
        {"text, read to its end", 2, {Text}, true, false, readToTheEndByKeys, KindResViewed, nullptr},
        {"text to repeat, left at once", 3, {Text}, true, false, none, KindResInstructionOnly, nullptr},
        {"text to repeat, read to its end", 3, {Text}, true, false, readToTheEndByKeys, KindResViewed, nullptr},
        {"parallel text, left at once", 4, {LongText}, true, false, none, KindResInstructionOnly, nullptr},
        {"parallel text, read to its end by the wheel", 4, {LongText}, true, false, readToTheEndByTheWheel, KindResViewed, nullptr},
        {"pronunciation, left at once", 5, {Words}, true, false, none, KindResInstructionOnly, "Осталось записать 3 слова."},
        {"pronunciation, every word recorded", 5, {Words}, true, false, recordEveryWord, KindResViewed, nullptr},
        {"pronunciation without a microphone, left at once", 5, {Words}, false, false, none, KindResInstructionOnly, nullptr},
        {"pronunciation without a microphone, every model heard", 5, {Words}, false, false, hearEveryModel, KindResViewed, nullptr},
        {"translation, left at once", 8, {Text}, true, false, none, KindResInstructionOnly, "Осталось записать 3 фразы."},
        {"translation, every phrase answered", 8, {Text}, true, false, [](QDialog *w) { translateEveryPhrase(w, true); }, KindResViewed, nullptr},
        {"translation without a microphone, left at once", 8, {Text}, false, false, none, KindResInstructionOnly, nullptr},
        {"translation without a microphone, every phrase gone through", 8, {Text}, false, false, goThroughEveryPhraseAloud, KindResViewed, nullptr},
        {"whole text, left at once", 10, {Text}, true, false, none, KindResInstructionOnly, nullptr},
        {"whole text, every phrase answered", 10, {Text}, true, false, [](QDialog *w) { translateEveryPhrase(w, false); }, KindResViewed, nullptr},
        {"by ear, left at once", 12, {Text}, true, false, none, KindResInstructionOnly, nullptr},
        {"by ear, every phrase answered", 12, {Text}, true, false, [](QDialog *w) { translateEveryPhrase(w, true); }, KindResViewed, nullptr},
        {"own translation, left at once", 9, {Text, PupilFile}, true, true, none, KindResInstructionOnly, "Осталось прослушать 3 записи."},
        {"own translation, heard through", 9, {Text, PupilFile}, true, true, hearTheWholeRecording, KindResViewed, nullptr},
        {"own recording with the speaker, left at once", 11, {Text, PupilFile}, true, true, none, KindResInstructionOnly, nullptr},
        {"own recording with the speaker, heard through", 11, {Text, PupilFile}, true, true, hearTheWholeRecording, KindResViewed, nullptr},
        {"own recording straight through, left at once", 13, {Text, PupilFile}, true, true, none, KindResInstructionOnly, nullptr},
        {"own recording straight through, heard through", 13, {Text, PupilFile}, true, true, hearTheWholeRecording, KindResViewed, nullptr},
        {"vocabulary in the text, left at once", 22, {Text, Words}, true, false, none, KindResInstructionOnly, "Осталось открыть 2 слова."},
        {"vocabulary in the text, every word opened", 22, {Text, Words}, true, false, openEveryWord, KindResViewed, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before writeRecording, which puts its takes into this same folder.
        clearPupilFolder();
        if (c.withRecording)
            writeRecording();
        microphone = c.withMicrophone;
        TRecReport record;
        // Clears the record so that KindRes can hold only what this run stored, not a value left
        // from the case before.
        std::memset(&record, 0, sizeof record);
        // Kinds that record learn the pupil's file from here; kinds 9, 11 and 13 get it as the
        // second of their files instead.
        if (!c.withRecording)
            common::setText(record.FileRes1, PupilFile);
        const TRecNode n = exerciseNodeOf(c.kind, QStringLiteral("Упражнение"), c.files);
        driveExercise([&] { return moduleOf(c.kind)(n, &record); }, [&](QDialog *w) {
            if (c.workLeftAtOnce)
                QTRY_COMPARE(workLeftOf(w), QString::fromUtf8(c.workLeftAtOnce));
            if (c.work) {
                c.work(w);
                // The work line has to empty before Escape is pressed: leaving while the last
                // sound or phrase is still being counted would store the instruction only.
                QTRY_VERIFY(workLeftOf(w).isEmpty());
            }
            pressKey(w, Qt::Key_Escape);
        });
        EXPECT_EQ(record.KindRes, c.stored);
    }
}

} // namespace
