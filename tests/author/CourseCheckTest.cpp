// The author's check of a whole course: the sample course is clean, a folder without a
// course file is no course, and each kind of fault, planted in a new course, is reported
// with its file and line, all of them at once.

#include "CourseCheck.h"
#include "ExerciseKinds.h"
#include "NewCourse.h"
#include "TemporaryCourse.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts the faults one to a line, as file:line and message, so that a failed expectation prints all
// that the check found and not just a wrong count.
std::string describe(const std::vector<CourseFault> &faults)
{
    std::string text;
    for (const CourseFault &fault : faults)
        text += fault.file.toStdString() + ":" + std::to_string(fault.line) + " " + fault.what.toStdString() + "\n";
    return text;
}

// A new course in a temporary folder, which is the current one while it lives.
class NewCourse : public TemporaryCourse {
public:
    NewCourse()
    {
        // A constructor returns no value, so the fatal ASSERT macros cannot be used in it.
        // ADD_FAILURE marks the test as failed and lets it run on.
        const auto laidOut = layOutNewCourse(path(), QStringLiteral(MIRVELL_DEMO_DIR));
        if (!laidOut)
            ADD_FAILURE() << laidOut.error().toStdString();
    }

    // Plants a fault by editing a file of the course. The text to replace must be there: otherwise
    // a change to the new course's template would leave nothing planted, and the test would fail
    // far from the cause. All occurrences are replaced, so `from` has to be long enough to hit
    // just the intended place.
    void replaceIn(const QString &file, const QByteArray &from, const QByteArray &to) const
    {
        QByteArray bytes = readFile(file);
        ASSERT_TRUE(bytes.contains(from)) << file.toStdString() << " has no " << from.toStdString();
        writeFile(file, bytes.replace(from, to));
    }
};

TEST(CourseCheck, FindsNoFaultInTheSampleCourse)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    // The check is given no path and works on the current folder, so the temporary course has to
    // stay alive until it returns.
    const CourseCheck check = checkCourse();
    EXPECT_TRUE(check.isCourse);
    EXPECT_TRUE(check.faults.empty()) << describe(check.faults);
    // Every section and exercise of the course file was read.
    const QJsonArray sections =
        QJsonDocument::fromJson(course.readFile(QStringLiteral("InitDB.inr"))).object()[QStringLiteral("sections")].toArray();
    // The expected counts are taken from the JSON itself, so the sample course can gain sections
    // and exercises without a change here.
    qsizetype exercises = 0;
    for (const QJsonValue section : sections)
        exercises += section[QStringLiteral("exercises")].toArray().size();
    EXPECT_EQ(check.sections, sections.size());
    EXPECT_EQ(check.exercises, exercises);
    EXPECT_GT(check.materialFiles, 10);
}

TEST(CourseCheck, TellsThatAFolderWithoutACourseFileIsNoCourse)
{
    TemporaryCourse folder;
    folder.writeFile(QStringLiteral("notes.txt"), "not a course\n");
    const CourseCheck check = checkCourse();
    EXPECT_FALSE(check.isCourse);
    // Fatal, because the lines below index the first fault and must not run on an empty list.
    ASSERT_EQ(check.faults.size(), 1u) << describe(check.faults);
    EXPECT_EQ(check.faults[0].file, QStringLiteral("InitDB.inr"));
    EXPECT_TRUE(check.faults[0].what.contains(QStringLiteral("не папка курса")));
}

TEST(CourseCheck, FindsNoFaultInANewCourse)
{
    const NewCourse course;
    const CourseCheck check = checkCourse();
    EXPECT_TRUE(check.isCourse);
    EXPECT_TRUE(check.faults.empty()) << describe(check.faults);
    EXPECT_EQ(check.sections, 5);
}

// One way to spoil a new course and the single fault it must give. The file that is spoiled need
// not be the file that is blamed: a changed Disk1/disk1.id is reported against inidisk.ind, and a
// missing Pupils/Proba against UserList.dat.
struct PlantedFault {
    const char *name;
    std::function<void(const NewCourse &)> plant;
    QString file; // as the fault names it
    // Counted from 1, with comments and empty lines included; 0 where the fault is given no line.
    // PupilLineShort writes a comment, an empty line and then the short line, so it expects 3.
    int line;
    QString saying; // a piece of the message
};

class CourseFaults : public testing::TestWithParam<PlantedFault> {};

// Each row gets a course of its own, so no fault carries over to the next. Exactly one fault is
// allowed: a planted fault must not bring others in its wake.
TEST_P(CourseFaults, AreEachReportedWithTheirFileAndLine)
{
    const NewCourse course;
    GetParam().plant(course);
    const CourseCheck check = checkCourse();
    ASSERT_EQ(check.faults.size(), 1u) << describe(check.faults);
    EXPECT_EQ(check.faults[0].file, GetParam().file) << describe(check.faults);
    EXPECT_EQ(check.faults[0].line, GetParam().line) << describe(check.faults);
    EXPECT_TRUE(check.faults[0].what.contains(GetParam().saying)) << describe(check.faults);
}

// Faults name files relative to the course folder and with backslashes, while the rows below reach
// the same files with forward slashes.
const QString Text = QStringLiteral("Disk1\\Unit1\\Room\\text.txt");
const QString Words = QStringLiteral("Disk1\\Unit1\\Room\\words.txt");

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. A row makes several edits where one edit alone would not give the fault it is
// after.
INSTANTIATE_TEST_SUITE_P(
    OneOfEachKind, CourseFaults,
    testing::Values(
        PlantedFault{"CourseFileNotJson",
                     [](const NewCourse &c) { c.replaceIn(QStringLiteral("InitDB.inr"), "\"kind\": 6,", "\"kind\": 6"); },
                     QStringLiteral("InitDB.inr"), 20, QStringLiteral("JSON")},
        PlantedFault{"KindOutsideTheTable",
                     [](const NewCourse &c) {
                         // The number is built from the last known kind, so it stays outside the
                         // table when kinds are added.
                         c.replaceIn(QStringLiteral("InitDB.inr"), "\"kind\": 6,",
                                     "\"kind\": " + QByteArray::number(LastExerciseKind + 1) + ",");
                     },
                     QStringLiteral("InitDB.inr"), 0, QStringLiteral("упражнение 1")},
        PlantedFault{"ReferenceToNoRecording",
                     [](const NewCourse &c) {
                         // The comma in the searched text keeps it from matching a longer number
                         // such as 22. The kind and the field are put in by one edit, and the
                         // message must name the section, the exercise and the field.
                         c.replaceIn(QStringLiteral("InitDB.inr"), "\"kind\": 2,", "\"kind\": 9, \"reference\": 1,");
                     },
                     QStringLiteral("InitDB.inr"), 0, QStringLiteral("раздел 2, упражнение 1, поле \"reference\"")},
        PlantedFault{"PupilLineShort",
                     [](const NewCourse &c) { c.writeFile(QStringLiteral("UserList.dat"), "# ученики\n\nПроба\tПроба\n"); },
                     QStringLiteral("UserList.dat"), 3, QStringLiteral("UserList.dat")},
        PlantedFault{"PupilFolderMissing",
                     [](const NewCourse &c) { QDir(c.filePath(QStringLiteral("Pupils/Proba"))).removeRecursively(); },
                     QStringLiteral("UserList.dat"), 0, QStringLiteral("Pupils\\Proba")},
        PlantedFault{"DiskTestFileOfAnotherSize",
                     [](const NewCourse &c) { c.writeFile(QStringLiteral("Disk1/disk1.id"), "changed"); },
                     QStringLiteral("inidisk.ind"), 0, QStringLiteral("Диск 1 не найден")},
        PlantedFault{"ScreenSettingEmpty",
                     [](const NewCourse &c) { c.writeFile(QStringLiteral("ScreenSetings.inr"), ""); },
                     QStringLiteral("ScreenSetings.inr"), 0, QStringLiteral("настройки экрана")},
        PlantedFault{"TitlePictureMissing",
                     [](const NewCourse &c) { QFile::remove(c.filePath(QStringLiteral("BitMap/14.bmp"))); },
                     QStringLiteral("BitMap\\14.bmp"), 0, QStringLiteral("рисунка меню")},
        PlantedFault{"InstructionMissing",
                     [](const NewCourse &c) { QFile::remove(c.filePath(QStringLiteral("Disk1/Unit1/Intro/instruction.txt"))); },
                     QStringLiteral("Disk1\\Unit1\\Intro\\instruction.txt"), 0, QStringLiteral("не найден")},
        PlantedFault{"PhraseWithoutTranslation",
                     [](const NewCourse &c) {
                         // The tab goes together with the translation, so the line is left with
                         // one column. The line break stays, which keeps the numbers of the lines
                         // after it. The expected «столб» is just the start of a word, so its
                         // ending may vary.
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "\tМой письменный стол стоит у окна.", "");
                     },
                     Text, 5, QStringLiteral("столб")},
        PlantedFault{"SoundMissing",
                     [](const NewCourse &c) {
                         // Adds a third column, the place of the phrase's sound, with a file that
                         // the new course does not have.
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Здесь я читаю свои книги.",
                                     "Здесь я читаю свои книги.\tSounds\\books.wav");
                     },
                     Text, 6, QStringLiteral("Sounds\\books.wav")},
        PlantedFault{"PictureMissing",
                     [](const NewCourse &c) {
                         // The empty field between the two tabs is the place of the word's sound.
                         // Leaving it blank makes the picture the only file named, so the only one
                         // to be missed.
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Room/words.txt"), "окно\n", "окно\t\twindow.png\n");
                     },
                     Words, 5, QStringLiteral("window.png")},
        PlantedFault{"KeyLineMissing",
                     [](const NewCourse &c) {
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Translate/key.txt"), "I read books.\tI am reading books.\n", "");
                     },
                     QStringLiteral("Disk1\\Unit1\\Translate\\sentences.txt"), 4, QStringLiteral("key.txt")},
        PlantedFault{"PronunciationWordWithoutSound",
                     [](const NewCourse &c) {
                         c.replaceIn(QStringLiteral("InitDB.inr"), "\"kind\": 6,", "\"kind\": 5,");
                         c.writeFile(QStringLiteral("Disk1/Unit1/Room/words.txt"), "# words\nroom\truːm\tкомната\n");
                     },
                     Words, 2, QStringLiteral("у слова «room» нет звука-образца")},
        PlantedFault{"TextWithNoWordOfItsVocabulary",
                     [](const NewCourse &c) {
                         c.replaceIn(QStringLiteral("InitDB.inr"), "\"kind\": 2,", "\"kind\": 22,");
                         c.replaceIn(QStringLiteral("InitDB.inr"), "[\"text.txt\"]", "[\"text.txt\", \"words.txt\"]");
                         c.writeFile(QStringLiteral("Disk1/Unit1/Room/words.txt"), "cat\tkæt\tкошка\n");
                     },
                     Text, 0, QStringLiteral("нет ни одного слова")},
        PlantedFault{"QuestionWithOneOption",
                     [](const NewCourse &c) {
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Questions/questions.txt"), "-\tIn the kitchen.\n", "");
                     },
                     QStringLiteral("Disk1\\Unit1\\Questions\\questions.txt"), 3, QStringLiteral("вариант")}),
    [](const testing::TestParamInfo<PlantedFault> &planted) { return std::string(planted.param.name); });

TEST(CourseCheck, ReportsEveryFaultAtOnce)
{
    const NewCourse course;
    course.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Это моя комната.", "Это моя комната.\tSounds\\room.wav");
    course.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Здесь я читаю свои книги.",
                     "Здесь я читаю свои книги.\tSounds\\books.wav");
    course.writeFile(QStringLiteral("ScreenSetings.inr"), "");
    QFile::remove(course.filePath(QStringLiteral("Disk1/Unit1/Intro/instruction.txt")));
    const CourseCheck check = checkCourse();
    ASSERT_EQ(check.faults.size(), 4u) << describe(check.faults);
    // Places alone are compared, as the messages are covered by the rows above.
    std::vector<std::pair<QString, int>> places;
    for (const CourseFault &fault : check.faults)
        places.emplace_back(fault.file, fault.line);
    // The order counts too, and it is not the order of planting: the screen settings come first,
    // then the instruction, then the text's faults by line.
    EXPECT_EQ(places, (std::vector<std::pair<QString, int>>{{QStringLiteral("ScreenSetings.inr"), 0},
                                                             {QStringLiteral("Disk1\\Unit1\\Intro\\instruction.txt"), 0},
                                                             {Text, 4},
                                                             {Text, 6}}));
}

} // namespace
