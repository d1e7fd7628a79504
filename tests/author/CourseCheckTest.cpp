// The author's check of a whole course: the sample course is clean, a folder without a
// course file is no course, and each kind of fault, planted in a new course, is reported
// with its file, line and exercise, all of them at once, whatever else is wrong.

#include "CheckReport.h"
#include "CourseCheck.h"
#include "ExerciseKinds.h"
#include "NewCourseFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// File, line, section, exercise.
using FaultPlace = std::tuple<std::string, int, int, int>;

// Keeps the order and any repeats of the faults, so comparing the result with a list also checks
// how many there are and in which order they are told.
std::vector<FaultPlace> placesOf(const std::vector<CourseFault> &faults)
{
    std::vector<FaultPlace> places;
    for (const CourseFault &fault : faults)
        places.emplace_back(fault.file.toStdString(), fault.line, fault.section, fault.exercise);
    return places;
}

// checkCourse() is given no folder: it checks the course that the object in scope has set up, so
// that object must be made first and outlive the call.
TEST(CourseCheck, FindsNoFaultInTheSampleCourse)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    const CourseCheck check = checkCourse();
    EXPECT_TRUE(check.isCourse);
    EXPECT_TRUE(check.faults.empty()) << faultsText(check.faults);
    // Every section and exercise of the course file was read.
    const QJsonArray sections =
        QJsonDocument::fromJson(course.readFile(QStringLiteral("InitDB.inr"))).object()[QStringLiteral("sections")].toArray();
    // The expected numbers are counted from the course file itself, so the sample course may gain
    // sections and exercises without a change here.
    qsizetype exercises = 0;
    for (const QJsonValue section : sections)
        exercises += section[QStringLiteral("exercises")].toArray().size();
    EXPECT_EQ(check.sections, sections.size());
    EXPECT_EQ(check.exercises, exercises);
    // A lower bound and not an exact number: it shows that the check went on to the material, and
    // lets the sample change.
    EXPECT_GT(check.materialFiles, 10);
}

// The folder lacks the user list and the other course files too, yet one fault is expected:
// without the course file the check stops there and does not list everything else that is missing.
TEST(CourseCheck, TellsThatAFolderWithoutACourseFileIsNoCourse)
{
    TemporaryCourse folder;
    folder.writeFile(QStringLiteral("notes.txt"), "not a course\n");
    const CourseCheck check = checkCourse();
    EXPECT_FALSE(check.isCourse);
    ASSERT_EQ(check.faults.size(), 1u) << faultsText(check.faults);
    EXPECT_EQ(check.faults[0].file, QStringLiteral("InitDB.inr"));
    EXPECT_TRUE(check.faults[0].what.contains(QStringLiteral("не папка курса")));
}

// The ground for the planted faults below: they expect exactly one fault, which holds only while
// the new course has none of its own.
TEST(CourseCheck, FindsNoFaultInANewCourse)
{
    const NewCourseFolder course;
    const CourseCheck check = checkCourse();
    EXPECT_TRUE(check.isCourse);
    EXPECT_TRUE(check.faults.empty()) << faultsText(check.faults);
    EXPECT_EQ(check.sections, 5);
}

// The new course: section 1 the instruction, 2 the text, 3 the vocabulary, 4 the
// translation, 5 the questions, an exercise each; the pupil on line 3 of the list.
struct PlantedFault {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    // Changes a fresh course on disk; it runs before the check, which then reads the changed
    // files.
    std::function<void(const NewCourseFolder &)> plant;
    QString file; // as the fault names it
    // Counted from 1, or 0 when the fault has no line. In the course file only broken JSON has one
    // (20 below); a wrong field in readable JSON is placed by section and exercise instead.
    int line;
    // 0 when the fault belongs to no section, as in the user list or the screen settings.
    int section;
    // 0 when no exercise is meant: a section without its title is told as section 3, exercise 0.
    int exercise;
    // All must occur in the message; the rest of its wording is free to change.
    QStringList saying; // pieces of the message
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of PlantedFault.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const PlantedFault &planted, std::ostream *out)
{
    *out << planted.name;
}

// Holds nothing: each test makes its own course, so that one planted fault cannot reach the next
// case.
class CourseFaults : public testing::TestWithParam<PlantedFault> {};

TEST_P(CourseFaults, AreEachReportedWithTheirFileLineAndExercise)
{
    const NewCourseFolder course;
    GetParam().plant(course);
    const CourseCheck check = checkCourse();
    // Exactly one: a planted fault must not draw others after it, such as a second message for the
    // same line. It is an ASSERT because the next line takes the first element.
    ASSERT_EQ(check.faults.size(), 1u) << faultsText(check.faults);
    const CourseFault &fault = check.faults[0];
    EXPECT_EQ(placesOf(check.faults),
              (std::vector<FaultPlace>{{GetParam().file.toStdString(), GetParam().line, GetParam().section, GetParam().exercise}}));
    for (const QString &piece : GetParam().saying)
        EXPECT_TRUE(fault.what.contains(piece)) << piece.toStdString() << " not in " << fault.what.toStdString();
    // Paths are told from the course folder, never as the host reached them.
    EXPECT_FALSE(fault.what.contains(course.path()) || fault.file.contains(course.path())) << fault.what.toStdString();
}

const QString CourseFilePath = QStringLiteral("InitDB.inr");
const QString UserListPath = QStringLiteral("UserList.dat");
// Paths as the faults name them, with backslashes from the course folder, while the files are
// planted with forward slashes.
const QString Text = QStringLiteral("Disk1\\Unit1\\Room\\text.txt");
const QString Words = QStringLiteral("Disk1\\Unit1\\Room\\words.txt");
const QByteArray ThePupil = "Проба Ученик\tУченик Проба\tPupils\\Proba\t0\n";

// The lines and the texts searched for are those of the files NewCourseFolder writes; a change to
// these files has to be followed here. Each case is built so that nothing but its own fault is
// wrong.
INSTANTIATE_TEST_SUITE_P(
    OneOfEachKind, CourseFaults,
    testing::Values(
        PlantedFault{"CourseFileNotJson",
                     [](const NewCourseFolder &c) { c.replaceIn(CourseFilePath, "\"kind\": 6,", "\"kind\": 6"); },
                     CourseFilePath, 20, 0, 0, {QStringLiteral("JSON в строке 20")}},
        PlantedFault{"KindOutsideTheTable",
                     [](const NewCourseFolder &c) {
                         // One past the last kind, worked out from the constant, so the number
                         // stays outside the table when kinds are added.
                         c.replaceIn(CourseFilePath, "\"kind\": 6,", "\"kind\": " + QByteArray::number(LastExerciseKind + 1) + ",");
                     },
                     CourseFilePath, 0, 3, 1, {QStringLiteral("раздел 3, упражнение 1, поле \"kind\"")}},
        PlantedFault{"FieldNameMisspelt",
                     [](const NewCourseFolder &c) { c.replaceIn(CourseFilePath, "\"kind\": 2,", "\"kind\": 2, \"flies\": [],"); },
                     CourseFilePath, 0, 2, 1, {QStringLiteral("раздел 2, упражнение 1, поле \"flies\": такого поля нет")}},
        PlantedFault{"SectionWithoutTitle",
                     [](const NewCourseFolder &c) { c.replaceIn(CourseFilePath, "\"title\": \"Раздел 3. Слова урока\",", ""); },
                     CourseFilePath, 0, 3, 0, {QStringLiteral("раздел 3, поле \"title\": не задано")}},
        PlantedFault{"ReferenceToNoRecording",
                     [](const NewCourseFolder &c) { c.replaceIn(CourseFilePath, "\"kind\": 2,", "\"kind\": 9, \"reference\": 1,"); },
                     CourseFilePath, 0, 2, 1, {QStringLiteral("раздел 2, упражнение 1, поле \"reference\"")}},
        PlantedFault{"PupilLineShort",
                     [](const NewCourseFolder &c) { c.writeFile(UserListPath, "# ученики\n\nПроба\tПроба\n"); },
                     UserListPath, 3, 0, 0, {QStringLiteral("Файл «UserList.dat», строка 3: нужно четыре поля")}},
        PlantedFault{"PupilKeyTwice",
                     [](const NewCourseFolder &c) {
                         c.replaceIn(UserListPath, ThePupil, ThePupil + "Проба Ученик\tДругой\tPupils\\Other\t0\n");
                     },
                     UserListPath, 4, 0, 0, {QStringLiteral("строка 4: ключ «Проба Ученик» уже есть в строке 3")}},
        PlantedFault{"TwoPupilsInOneFolder",
                     [](const NewCourseFolder &c) {
                         // The key and the name are new, but pupils/PROBA is Pupils\Proba in other
                         // letters and with the other slash: both spellings must count as one
                         // folder.
                         c.replaceIn(UserListPath, ThePupil, ThePupil + "Вторая Ученица\tУченица Вторая\tpupils/PROBA\t0\n");
                     },
                     UserListPath, 4, 0, 0,
                     {QStringLiteral("строка 4:"), QStringLiteral("«Вторая Ученица»"), QStringLiteral("«Проба Ученик» в строке 3")}},
        PlantedFault{"PupilFolderMissing",
                     [](const NewCourseFolder &c) { QDir(c.filePath(QStringLiteral("Pupils/Proba"))).removeRecursively(); },
                     UserListPath, 3, 0, 0, {QStringLiteral("строка 3"), QStringLiteral("Pupils\\Proba")}},
        PlantedFault{"DiskTestFileOfAnotherSize",
                     [](const NewCourseFolder &c) { c.writeFile(QStringLiteral("Disk1/disk1.id"), "changed"); },
                     QStringLiteral("inidisk.ind"), 0, 0, 0, {QStringLiteral("Диск 1 не найден")}},
        PlantedFault{"ScreenSettingEmpty",
                     [](const NewCourseFolder &c) { c.writeFile(QStringLiteral("ScreenSetings.inr"), ""); },
                     QStringLiteral("ScreenSetings.inr"), 0, 0, 0, {QStringLiteral("настройки экрана")}},
        PlantedFault{"TitlePictureMissing",
                     [](const NewCourseFolder &c) { QFile::remove(c.filePath(QStringLiteral("BitMap/14.bmp"))); },
                     QStringLiteral("BitMap\\14.bmp"), 0, 0, 0, {QStringLiteral("рисунка меню")}},
        PlantedFault{"InstructionMissing",
                     [](const NewCourseFolder &c) { QFile::remove(c.filePath(QStringLiteral("Disk1/Unit1/Intro/instruction.txt"))); },
                     QStringLiteral("Disk1\\Unit1\\Intro\\instruction.txt"), 0, 1, 1, {QStringLiteral("не найден")}},
        PlantedFault{"MaterialOnADiskWrittenAsAnAbsolutePath",
                     [](const NewCourseFolder &c) {
                         // The disk now stands in the list by its full path on this machine,
                         // though it is the same folder. The line ends are part of the search, so
                         // that only a line that is exactly Disk1 is replaced.
                         c.replaceIn(QStringLiteral("inidisk.ind"), "\r\nDisk1\r\n", "\r\n" + c.path().toUtf8() + "/Disk1\r\n");
                         // The missing file makes the check name a path on that disk; it must
                         // still be told as Disk1\Unit1\… and not by the full path.
                         QFile::remove(c.filePath(QStringLiteral("Disk1/Unit1/Intro/instruction.txt")));
                     },
                     QStringLiteral("Disk1\\Unit1\\Intro\\instruction.txt"), 0, 1, 1,
                     {QStringLiteral("Файл «Disk1\\Unit1\\Intro\\instruction.txt» не найден")}},
        PlantedFault{"PhraseWithoutTranslation",
                     [](const NewCourseFolder &c) {
                         // The tab goes together with the translation, so the line is one column
                         // short and not merely empty in that column. The expected piece is only
                         // the stem of the Russian word for a column, which fits its different
                         // endings.
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "\tМой письменный стол стоит у окна.", "");
                     },
                     Text, 5, 2, 1, {QStringLiteral("столб")}},
        PlantedFault{"SoundMissing",
                     [](const NewCourseFolder &c) {
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Здесь я читаю свои книги.",
                                     "Здесь я читаю свои книги.\tSounds\\books.wav");
                     },
                     Text, 6, 2, 1, {QStringLiteral("Sounds\\books.wav")}},
        PlantedFault{"PictureMissing",
                     [](const NewCourseFolder &c) {
                         // The two tabs leave one column empty, so that the name lands in the
                         // picture's column. The line end in the search ties the change to the end
                         // of the word's line.
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Room/words.txt"), "окно\n", "окно\t\twindow.png\n");
                     },
                     Words, 5, 3, 1, {QStringLiteral("window.png")}},
        PlantedFault{"KeyLineMissing",
                     [](const NewCourseFolder &c) {
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Translate/key.txt"), "I read books.\tI am reading books.\n", "");
                     },
                     QStringLiteral("Disk1\\Unit1\\Translate\\sentences.txt"), 4, 4, 1, {QStringLiteral("key.txt")}},
        PlantedFault{"PronunciationWordWithoutSound",
                     [](const NewCourseFolder &c) {
                         // The vocabulary exercise becomes one of the kind that needs a sample
                         // sound for its words.
                         c.replaceIn(CourseFilePath, "\"kind\": 6,", "\"kind\": 5,");
                         c.writeFile(QStringLiteral("Disk1/Unit1/Room/words.txt"), "# words\nroom\truːm\tкомната\n");
                     },
                     Words, 2, 3, 1, {QStringLiteral("у слова «room» нет звука-образца")}},
        PlantedFault{"TextWithNoWordOfItsVocabulary",
                     [](const NewCourseFolder &c) {
                         c.replaceIn(CourseFilePath, "\"kind\": 2,", "\"kind\": 22,");
                         c.replaceIn(CourseFilePath, "[\"text.txt\"]", "[\"text.txt\", \"words.txt\"]");
                         // Section 3 uses this same file, so the line keeps all its columns and
                         // brings no fault there.
                         c.writeFile(QStringLiteral("Disk1/Unit1/Room/words.txt"), "cat\tkæt\tкошка\n");
                     },
                     Text, 0, 2, 1, {QStringLiteral("нет ни одного слова")}},
        PlantedFault{"QuestionWithOneOption",
                     [](const NewCourseFolder &c) {
                         // Takes away one option and leaves the question with a single one, which
                         // is no choice.
                         c.replaceIn(QStringLiteral("Disk1/Unit1/Questions/questions.txt"), "-\tIn the kitchen.\n", "");
                     },
                     QStringLiteral("Disk1\\Unit1\\Questions\\questions.txt"), 3, 5, 1, {QStringLiteral("вариант")}}),
    [](const testing::TestParamInfo<PlantedFault> &planted) { return std::string(planted.param.name); });

// The faults are planted in another order than they are expected: the user list comes first, then
// the screen settings, then the material by section, and by line within a file.
TEST(CourseCheck, ReportsEveryFaultAtOnce)
{
    const NewCourseFolder course;
    course.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Это моя комната.", "Это моя комната.\tSounds\\room.wav");
    course.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Здесь я читаю свои книги.",
                     "Здесь я читаю свои книги.\tSounds\\books.wav");
    course.writeFile(QStringLiteral("ScreenSetings.inr"), "");
    QFile::remove(course.filePath(QStringLiteral("Disk1/Unit1/Intro/instruction.txt")));
    course.writeFile(UserListPath, "Один\tОдин\tPupils\\Proba\t0\nДва\tДва\n\nТри\tТри\tPUPILS\\proba\t0\n");
    const CourseCheck check = checkCourse();
    EXPECT_EQ(placesOf(check.faults), (std::vector<FaultPlace>{{"UserList.dat", 2, 0, 0},
                                                               {"UserList.dat", 4, 0, 0},
                                                               {"ScreenSetings.inr", 0, 0, 0},
                                                               {"Disk1\\Unit1\\Intro\\instruction.txt", 0, 1, 1},
                                                               {Text.toStdString(), 4, 2, 1},
                                                               {Text.toStdString(), 6, 2, 1}}))
        << faultsText(check.faults);
}

// A teacher's unit with faults in two exercises of the course file: both are told, and the
// material of the exercises without a fault is checked all the same.
TEST(CourseCheck, TellsEveryFaultOfTheCourseFileAndStillChecksTheOtherExercises)
{
    const NewCourseFolder course;
    course.replaceIn(CourseFilePath, "\"kind\": 1,", "\"kind\": 1, \"colour\": \"red\",");
    course.replaceIn(CourseFilePath, "\"kind\": 6,", "\"kind\": \"six\",");
    course.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Здесь я читаю свои книги.",
                     "Здесь я читаю свои книги.\tSounds\\books.wav");
    // The material of an exercise with a fault is not read: it might not be its material at all.
    QFile::remove(course.filePath(QStringLiteral("Disk1/Unit1/Intro/instruction.txt")));

    const CourseCheck check = checkCourse();
    // Four things were planted and three are told: the removed instruction belongs to section 1,
    // whose exercise already has a fault in the course file. The text of section 2 is still
    // checked, as its exercise is sound in the course file.
    EXPECT_EQ(placesOf(check.faults), (std::vector<FaultPlace>{{"InitDB.inr", 0, 1, 1},
                                                               {"InitDB.inr", 0, 3, 1},
                                                               {Text.toStdString(), 6, 2, 1}}))
        << faultsText(check.faults);
    ASSERT_EQ(check.faults.size(), 3u);
    EXPECT_TRUE(check.faults[0].what.contains(QStringLiteral("поле \"colour\": такого поля нет")));
    EXPECT_TRUE(check.faults[1].what.contains(QStringLiteral("поле \"kind\": должно быть целым числом")));
    EXPECT_TRUE(check.faults[2].what.contains(QStringLiteral("Sounds\\books.wav")));
    // The exercises with faults are counted too: 5 of each, though the material of two was left
    // unread.
    EXPECT_EQ(check.sections, 5);
    EXPECT_EQ(check.exercises, 5);
}

TEST(CheckReport, GivesEachFaultItsFileLineSectionAndExerciseAsFields)
{
    const NewCourseFolder course;
    course.replaceIn(CourseFilePath, "\"title\": \"Раздел 3. Слова урока\",", "");
    course.replaceIn(QStringLiteral("Disk1/Unit1/Room/text.txt"), "Здесь я читаю свои книги.",
                     "Здесь я читаю свои книги.\tSounds\\books.wav");
    course.writeFile(QStringLiteral("ScreenSetings.inr"), "");
    const CourseCheck check = checkCourse();

    const QJsonObject report = QJsonDocument::fromJson(checkReportJson(check, QStringLiteral("."))).object();
    EXPECT_FALSE(report[QStringLiteral("ok")].toBool());
    const QJsonArray faults = report[QStringLiteral("faults")].toArray();
    const auto place = [](int number) { return number > 0 ? QJsonValue(number) : QJsonValue(QJsonValue::Null); };
    struct Wanted {
        QString file;
        int line, section, exercise;
        QString saying;
    };
    const Wanted expected[] = {
        {CourseFilePath, 0, 3, 0, QStringLiteral("InitDB.inr: раздел 3, поле \"title\": не задано")},
        {QStringLiteral("ScreenSetings.inr"), 0, 0, 0, QStringLiteral("Нет настройки экрана")},
        {Text, 6, 2, 1, QStringLiteral("Файл «Disk1\\Unit1\\Room\\text.txt», строка 6: звук «Sounds\\books.wav» не найден.")},
    };
    // Stops the test on a different count, since the loop indexes `expected` by the report's
    // faults.
    ASSERT_EQ(faults.size(), std::size(expected)) << faultsText(check.faults);
    for (qsizetype i = 0; i < faults.size(); ++i) {
        const QJsonObject fault = faults[i].toObject();
        const Wanted &wanted = expected[i];
        EXPECT_EQ(fault[QStringLiteral("file")], QJsonValue(wanted.file)) << i;
        // A field left out reads as undefined, which is not equal to null, so the report must
        // write the field even when there is no line.
        EXPECT_EQ(fault[QStringLiteral("line")], place(wanted.line)) << i;
        EXPECT_EQ(fault[QStringLiteral("section")], place(wanted.section)) << i;
        EXPECT_EQ(fault[QStringLiteral("exercise")], place(wanted.exercise)) << i;
        // The place is a field of its own, not a suffix of the message.
        EXPECT_TRUE(fault[QStringLiteral("message")].toString().startsWith(wanted.saying)) << i;
        // The bracketed place belongs to the text report alone; here it would repeat the fields.
        EXPECT_FALSE(fault[QStringLiteral("message")].toString().contains(QStringLiteral("[раздел"))) << i;
    }
    // The text names the exercise of a fault in its material, whose message names only the file.
    const QStringList lines = checkReportText(check, QStringLiteral(".")).split(u'\n');
    // Compared whole, unlike the messages above: this one already names its section, so nothing
    // may be added to it.
    EXPECT_EQ(lines.value(0), expected[0].saying);
    EXPECT_EQ(lines.value(2), expected[2].saying + QStringLiteral(" [раздел 2, упражнение 1]"));
}

} // namespace
