// Making a course's missing sounds with espeak-ng: the sounds that its material names and
// lacks are made, as WAV files the check then accepts; a sound that is there is kept.

#include "CourseCheck.h"
#include "CourseSpeech.h"
#include "NewCourse.h"
#include "TemporaryCourse.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(CourseSpeech, MakesTheMissingSoundsAndKeepsTheOnesThere)
{
    const QString speaker = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    // A machine without the program fails this test; it is not skipped.
    ASSERT_FALSE(speaker.isEmpty()) << "espeak-ng is not installed";
    TemporaryCourse course;
    ASSERT_TRUE(layOutNewCourse(course.path(), QStringLiteral(MIRVELL_DEMO_DIR)));
    // Three sounds are named: room.wav and room-ru.wav are lacking, and Books.wav is put there
    // below as books.wav.
    course.writeFile(QStringLiteral("Disk1/Unit1/Room/text.txt"),
                     "# the text\n"
                     "This is my room.\tЭто моя комната.\tSounds\\room.wav\tSounds\\room-ru.wav\n"
                     "I read books here.\tЗдесь я читаю книги.\tSounds\\Books.wav\n");
    // The author's own recording, under a name the text writes in another letter case.
    const QByteArray recorded = course.readFile(QStringLiteral("error.WAV"));
    ASSERT_FALSE(recorded.isEmpty());
    course.writeFile(QStringLiteral("Disk1/Unit1/Room/Sounds/books.wav"), recorded);

    std::vector<QString> told;
    // The callback collects the names of the sounds as they are made; the kept one must not be
    // among them.
    const CourseSpeech speech =
        speakCourse(speaker, {}, [&](const QString &sound) { told.push_back(sound); });

    EXPECT_TRUE(speech.faults.empty()) << (speech.faults.empty() ? "" : speech.faults[0].what.toStdString());
    // A search that minded letter case would miss books.wav and make a third sound, giving 3 made
    // and 0 kept.
    EXPECT_EQ(speech.made, 2);
    EXPECT_EQ(speech.kept, 1);
    EXPECT_EQ(told, (std::vector<QString>{QStringLiteral("Disk1\\Unit1\\Room\\Sounds\\room.wav"),
                                          QStringLiteral("Disk1\\Unit1\\Room\\Sounds\\room-ru.wav")}));
    EXPECT_TRUE(course.readFile(QStringLiteral("Disk1/Unit1/Room/Sounds/room.wav")).startsWith("RIFF"));
    // Compared byte for byte, so a recording that was made anew under the same name would be
    // noticed.
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit1/Room/Sounds/books.wav")), recorded);
    const CourseCheck check = checkCourse();
    // The message is evaluated only when the expectation fails, and then there is a first fault to
    // read.
    EXPECT_TRUE(check.faults.empty()) << check.faults[0].what.toStdString();
}

TEST(CourseSpeech, SaysWhichFileItCouldNotReadAndSpeaksTheRest)
{
    TemporaryCourse course;
    ASSERT_TRUE(layOutNewCourse(course.path(), QStringLiteral(MIRVELL_DEMO_DIR)));
    course.writeFile(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Only English here\n");
    course.writeFile(QStringLiteral("Disk1/Unit1/Room/words.txt"), "room\truːm\tкомната\troom.wav\n");
    const CourseSpeech speech =
        speakCourse(QStandardPaths::findExecutable(QStringLiteral("espeak-ng")), {}, [](const QString &) {});
    ASSERT_EQ(speech.faults.size(), 1u);
    EXPECT_EQ(speech.faults[0].file, QStringLiteral("Disk1\\Unit1\\Room\\text.txt"));
    EXPECT_EQ(speech.faults[0].line, 1);
    // The word's room.wav is made although the text before it failed, so one bad file does not
    // stop the work.
    EXPECT_EQ(speech.made, 1);
}

// The material's words are only ever spoken: a text that looks like an option of espeak-ng
// changes nothing of what it does.
TEST(CourseSpeech, AnOptionInTheTextIsSpokenNotObeyed)
{
    TemporaryCourse course;
    ASSERT_TRUE(layOutNewCourse(course.path(), QStringLiteral(MIRVELL_DEMO_DIR)));
    course.writeFile(QStringLiteral("Disk1/Unit1/Room/text.txt"),
                     "-q is not quiet.\tЭто не тихо.\tSounds\\quiet.wav\n");
    const CourseSpeech speech =
        speakCourse(QStandardPaths::findExecutable(QStringLiteral("espeak-ng")), {}, [](const QString &) {});
    EXPECT_TRUE(speech.faults.empty()) << (speech.faults.empty() ? "" : speech.faults[0].what.toStdString());
    EXPECT_EQ(speech.made, 1);
    EXPECT_TRUE(course.readFile(QStringLiteral("Disk1/Unit1/Room/Sounds/quiet.wav")).startsWith("RIFF"));
}

} // namespace
