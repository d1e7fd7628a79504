/*
 * Writes course files into a temporary course folder, loads them with DBInit and checks what
 * GetCount and GetNodeExec then give back. The loaded course is state shared by these free
 * functions rather than an object, so the fixture drops it with DBDestroy after each test. Message
 * boxes go to a recording backend, which lets the tests of refused files compare the window's text
 * with what was printed on standard error. The tables of kinds and variants are walked entry by
 * entry, so a new entry is tested without a change here.
 */
#include "CourseFile.h"
#include "ExerciseKinds.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "NodeVariant.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using common::textOf;

// Sections 2 and 3 differ on purpose: an empty exercise array and a missing one both have to count
// as no exercises. The empty second file name must keep its place, so that "f.txt" stays the
// sixth. The keys of "reserved" match the node's Reserved0, Reserved524 and Reserved1040, and
// their values are bytes written as pairs of hexadecimal digits.
const QByteArray SmallCourse = R"({
  "sections": [
    { "title": "Раздел 1. Знакомство",
      "exercises": [
        { "title": "Инструкция", "kind": 1, "disk": 1, "folder": "\\Lesson01",
          "files": ["intro.txt"] },
        { "title": "Чтение", "kind": 9, "disk": 2, "folder": "\\Lesson01\\Read", "reference": 1,
          "files": ["a.txt", "", "c.txt", "d.txt", "e.txt", "f.txt"],
          "reserved": { "0": "01020304", "524": "aabb", "1040": "ff" } }
      ] },
    { "title": "Раздел 2", "exercises": [] },
    { "title": "Раздел 3" }
  ]
})";

// The backend's lambda writes into boxes through this, so m_boxes is declared after boxes and is
// therefore destroyed before it.
class DataBaseTest : public ::testing::Test {
protected:
    // Also runs after a test that has called DBDestroy itself, so a second call in a row has to be
    // harmless.
    void TearDown() override { DBDestroy(); }
    TemporaryCourse course;
    std::vector<platform::MessageBoxRequest> boxes;

private:
    using MessageBoxBackend = std::function<int(const platform::MessageBoxRequest &)>;
    platform::ScopedBackend<MessageBoxBackend> m_boxes{platform::messageBoxBackend(),
                                                       MessageBoxBackend([this](const platform::MessageBoxRequest &box) {
                                                           // Answers at once with OK, so no test stops at a
                                                           // window waiting for a click; the copy kept in boxes
                                                           // is what the tests read.
                                                           boxes.push_back(box);
                                                           return platform::MessageBoxOk;
                                                       })};
};

TRecNode nodeAt(std::int32_t section, std::int32_t item)
{
    TRecNode node;
    // The node starts full of 0x5A, so a byte that GetNodeExec leaves untouched shows up as a
    // wrong value instead of passing for zero by luck.
    std::memset(&node, 0x5A, sizeof node);
    GetNodeExec(section, item, &node);
    return node;
}

// Looks at the raw bytes of the whole record, so text past a length and the reserved ranges count
// too, not only the fields a caller would read.
bool allZero(const TRecNode &node)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(&node);
    return std::all_of(bytes, bytes + sizeof node, [](std::uint8_t b) { return b == 0; });
}

TEST_F(DataBaseTest, CountsSectionsAndExercises)
{
    course.writeFile(QStringLiteral("InitDB.inr"), SmallCourse);
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);
    struct Case {
        std::int32_t number, level, count;
    };
    // Level 0 counts the sections and level 1 the exercises of the section with that number. A
    // section number outside 1 to 3, or the unknown level 7, gives 0 rather than an error.
    const Case cases[] = {{1, 0, 3}, {1, 1, 2}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {1, 7, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(GetCount(c.number, c.level), c.count) << c.number << "," << c.level;
}

TEST_F(DataBaseTest, FillsEveryFieldOfANode)
{
    course.writeFile(QStringLiteral("InitDB.inr"), SmallCourse);
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);

    // Item 0 is the section itself; exercises start at 1. A section has a title but no kind, hence
    // the 0 in KindExec.
    const TRecNode section = nodeAt(1, 0);
    EXPECT_EQ(textOf(section.Title), QStringLiteral("Раздел 1. Знакомство"));
    EXPECT_EQ(section.KindExec, 0);

    const TRecNode node = nodeAt(1, 2);
    EXPECT_EQ(textOf(node.Title), QStringLiteral("Чтение"));
    EXPECT_EQ(node.KindExec, 9);
    EXPECT_EQ(node.NumDisk, 2);
    EXPECT_EQ(node.RefExec, 1);
    // The file holds each backslash doubled, as JSON requires, and the node holds it once:
    // \Lesson01\Read.
    EXPECT_EQ(bytesOf(node.PathExec), "\\Lesson01\\Read");
    EXPECT_EQ(bytesOf(node.FileName1), "a.txt");
    // An empty name takes up its field with length 0 and does not pull the later names forward.
    EXPECT_EQ(node.FileName2.length, 0);
    EXPECT_EQ(bytesOf(node.FileName6), "f.txt");
    // "01020304" fills the four bytes of the range exactly. "aabb" below gives only two, and the
    // third byte is checked to be zero because a shorter text leaves the rest of its range
    // cleared.
    EXPECT_EQ(std::vector<std::uint8_t>(node.Reserved0, node.Reserved0 + 4), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(node.Reserved524[0], 0xAA);
    EXPECT_EQ(node.Reserved524[1], 0xBB);
    EXPECT_EQ(node.Reserved524[2], 0);
    EXPECT_EQ(node.Reserved1040[0], 0xFF);
    // The bytes past a text's length are zero, never left over from the caller's buffer.
    EXPECT_EQ(node.Title.chars[254], 0);
}

TEST_F(DataBaseTest, ANodeThatDoesNotExistComesBackAllZero)
{
    course.writeFile(QStringLiteral("InitDB.inr"), SmallCourse);
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);
    // The pairs are no section at all, a section past the last, an exercise past the last, a
    // negative item, and the first exercise of a section that has none. Since nodeAt fills the
    // record beforehand, zero bytes prove that the call cleared it.
    for (auto [section, item] : {std::pair{0, 0}, {4, 0}, {1, 3}, {1, -1}, {2, 1}})
        EXPECT_TRUE(allZero(nodeAt(section, item))) << section << "," << item;
    // With the course dropped, a place that was valid a moment ago has to answer like one that
    // never existed.
    DBDestroy();
    EXPECT_TRUE(allZero(nodeAt(1, 1)));
    EXPECT_EQ(GetCount(1, 0), 0);
}

// 255 bytes is the longest title accepted; the table of faults below has 256 refused. The title
// then fills its field to the last byte, chars[254], and the kind is read back to show that
// nothing spilled over into it.
TEST_F(DataBaseTest, ATitleOf255BytesFillsItsFieldAndTheKindStaysInPlace)
{
    const QByteArray title(255, 'x');
    course.writeFile(QStringLiteral("InitDB.inr"),
                     R"({"sections":[{"title":"S","exercises":[{"title":")" + title + R"(","kind":7,"disk":1}]}]})");
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);
    const TRecNode node = nodeAt(1, 1);
    EXPECT_EQ(node.Title.length, 255);
    EXPECT_EQ(node.Title.chars[254], 'x');
    EXPECT_EQ(node.KindExec, 7);
}

TEST_F(DataBaseTest, ReadsTheCourseFileByACaseInsensitiveName)
{
    // The name on disk differs in case from the one asked for, so on a case-sensitive file system
    // opening the name as given would not find the file.
    course.writeFile(QStringLiteral("initdb.INR"), SmallCourse);
    EXPECT_EQ(DBInit("InitDB.inr", 1), 0);
    EXPECT_EQ(GetCount(1, 0), 3);
}

// A teacher who starts the program from the desktop sees no standard error: the course
// database says in a window what is wrong and where, and the same on standard error.
TEST_F(DataBaseTest, EveryFaultFailsSayingWhereInAWindowAndOnStandardError)
{
    const QByteArray longText(256, 'y');
    // Puts the fields into the only exercise of the only section, which is why the messages
    // expected for these cases begin with section 1, exercise 1.
    const auto exerciseWith = [](const char *fields) {
        return QByteArray(R"({"sections":[{"title":"S","exercises":[{"title":"E",)") + fields + "}]}]}";
    };
    // Kept in a variable for the whole test, because the cases hold only the pointer from c_str().
    const std::string kindOutOfRange = "InitDB.inr: раздел 1, упражнение 1, поле \"kind\": должно быть целым числом от 1 до "
                                       + std::to_string(LastExerciseKind);
    // Derived from the table's last kind, so the case still lies just past the end when a kind is
    // added.
    const QByteArray kindPastTheLast = "\"kind\":" + QByteArray::number(LastExerciseKind + 1) + ",\"disk\":1";
    struct Case {
        const char *what;
        QByteArray json;
        const char *message;
    };
    // The place told is the one just after the last character read: the 14 characters of the first
    // text give 15. In the second, the third line has 19 characters and gives 20; Cyrillic letters
    // count as one each although they take two bytes in UTF-8. A message may be only the beginning
    // of the real one, since the checks below look for it as a prefix or a part.
    const Case cases[] = {
        {"not JSON", "{\"sections\": [", "InitDB.inr: ошибка записи JSON в строке 1, знак 15: массив не закрыт знаком «]»"},
        {"cut short on a later line", "{\n  \"sections\": [\n    { \"title\": \"Раз",
         "InitDB.inr: ошибка записи JSON в строке 3, знак 20: не закрыты кавычки"},
        {"not an object", "[]", "InitDB.inr: документ должен быть объектом с массивом \"sections\""},
        {"no sections", "{}", "InitDB.inr, поле \"sections\": нужен массив разделов"},
        {"unknown top field", R"({"sections":[],"extra":1})", "InitDB.inr, поле \"extra\": такого поля нет"},
        {"section without title", R"({"sections":[{"exercises":[]}]})",
         "InitDB.inr: раздел 1, поле \"title\": не задано"},
        {"title not cp1251", R"({"sections":[{"title":"ok"},{"title":"☺"}]})",
         "InitDB.inr: раздел 2, поле \"title\": содержит знак «☺» (U+263A), которого нет в кодировке Windows-1251"},
        {"title too long", R"({"sections":[{"title":")" + longText + R"("}]})",
         "InitDB.inr: раздел 1, поле \"title\": занимает 256 байт в кодировке Windows-1251, а помещается не больше 255"},
        {"exercise without kind", exerciseWith(R"("disk":1)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"kind\": не задано"},
        {"kind 0, which no module runs", exerciseWith(R"("kind":0,"disk":1)"),
         kindOutOfRange.c_str()},
        {"a kind past the last, which has no picture", exerciseWith(kindPastTheLast.constData()),
         kindOutOfRange.c_str()},
        {"kind 255", exerciseWith(R"("kind":255,"disk":1)"),
         kindOutOfRange.c_str()},
        {"disk not whole", exerciseWith(R"("kind":2,"disk":1.5)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"disk\": должно быть целым числом"},
        {"folder not text", exerciseWith(R"("kind":2,"disk":1,"folder":3)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"folder\": должно быть текстом"},
        {"seven files", exerciseWith(R"("kind":2,"disk":1,"files":["1","2","3","4","5","6","7"])"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"files\": имен файлов 7, а у упражнения их не больше шести"},
        {"file too long",
         R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1},{"title":"F","kind":2,"disk":1,"files":["a",")"
             + longText + R"("]}]}]})",
         "InitDB.inr: раздел 1, упражнение 2, поле \"files[1]\": занимает 256 байт"},
        {"reserved too long", exerciseWith(R"("kind":2,"disk":1,"reserved":{"0":"0102030405"})"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"reserved.0\": байт 5, а в области их 4"},
        {"reserved not hex", exerciseWith(R"("kind":2,"disk":1,"reserved":{"524":"xyz1"})"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"reserved.524\": должно быть текстом из пар шестнадцатеричных цифр"},
        {"typo in a field", exerciseWith(R"("kind":2,"disk":1,"refrence":1)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"refrence\": такого поля нет"},
        {"a variant the kind has not", exerciseWith(R"("kind":14,"variant":"spelling","disk":1)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"variant\": у упражнения вида 14 есть только варианты \"dictation\""},
        {"a variant of a kind without variants", exerciseWith(R"("kind":2,"variant":"dictation","disk":1)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"variant\": у упражнения вида 2 нет вариантов"},
        {"a variant that is no text", exerciseWith(R"("kind":14,"variant":1,"disk":1)"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"variant\": у упражнения вида 14 есть только варианты"},
        {"a variant and the range it is kept in", exerciseWith(R"("kind":14,"variant":"dictation","disk":1,"reserved":{"524":"01"})"),
         "InitDB.inr: раздел 1, упражнение 1, поле \"variant\": вариант хранится в области 524"},
    };
    const QString folder = QDir::toNativeSeparators(course.path());
    for (const Case &c : cases) {
        course.writeFile(QStringLiteral("InitDB.inr"), c.json);
        // Each case expects exactly one window, so those of the case before must not be counted.
        boxes.clear();
        ::testing::internal::CaptureStderr();
        const std::int32_t result = DBInit("InitDB.inr", 1);
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(result, 0) << c.what;
        // Position 0 means that the printed line starts with the message; the single newline
        // checked next means that one fault is told in one line, even where the file has more to
        // say.
        EXPECT_EQ(printed.find(c.message), 0u) << c.what << ": " << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << c.what << ": " << printed;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        // The window names the course folder in a line of its own before the fault, whereas
        // standard error starts with the fault itself.
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Курс не загружен (папка курса \"%1\").\n").arg(folder)))
            << c.what << ": " << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(c.message))) << c.what << ": " << boxes[0].text.toStdString();
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Error Base"));
        EXPECT_EQ(boxes[0].style, platform::MessageBoxIconError);
        EXPECT_EQ(GetCount(1, 0), 0) << c.what; // nothing half-read stays behind
    }
}

TEST_F(DataBaseTest, EveryExerciseKindOfTheTableIsAccepted)
{
    for (const ExerciseKind &row : ExerciseKinds) {
        const int kind = row.kind;
        course.writeFile(QStringLiteral("InitDB.inr"), QByteArray(R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":)")
                                                           + QByteArray::number(kind) + R"(,"disk":1}]}]})");
        // DBInit is called again without DBDestroy in between, so every load has to replace the
        // course before it; otherwise the kind read next would be the previous one.
        ASSERT_EQ(DBInit("InitDB.inr", 1), 0) << kind;
        EXPECT_EQ(nodeAt(1, 1).KindExec, kind);
    }
    EXPECT_TRUE(boxes.empty());
}

// Every variant of the table is accepted, and travels to the module in the node's range that
// the shell carries unread; an exercise without one has that range as the course file left it.
TEST_F(DataBaseTest, EveryVariantOfTheTableTravelsInTheNode)
{
    // Both exercises have the same kind and only the first names the variant, so a variant derived
    // from the kind alone, or carried over from the neighbour, would fail on the second.
    for (const ExerciseVariant &variant : ExerciseVariants) {
        course.writeFile(QStringLiteral("InitDB.inr"),
                         QByteArray(R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":)")
                             + QByteArray::number(variant.kind) + R"(,"variant":")"
                             + QByteArray(variant.name.data(), qsizetype(variant.name.size()))
                             + R"(","disk":1},{"title":"F","kind":)" + QByteArray::number(variant.kind)
                             + R"(,"disk":1}]}]})");
        ASSERT_EQ(DBInit("InitDB.inr", 1), 0) << variant.name;
        EXPECT_EQ(nodeVariant(nodeAt(1, 1)), variant.name);
        EXPECT_EQ(nodeVariant(nodeAt(1, 2)), std::string_view());
        const TRecNode plain = nodeAt(1, 2);
        // Looks at the range itself as well as at nodeVariant's answer: without a variant and
        // without "reserved" in the file, all its bytes stay zero.
        EXPECT_TRUE(std::all_of(std::begin(plain.Reserved524), std::end(plain.Reserved524), [](auto b) { return b == 0; }));
    }
    EXPECT_TRUE(boxes.empty());
}

// No course file is written here. The two channels differ for this fault: standard error has an
// English line ending in the system's own reason, and the window has a Russian text.
TEST_F(DataBaseTest, AMissingCourseFileIsToldInRussianWithTheSystemsTextOnStandardError)
{
    ::testing::internal::CaptureStderr();
    EXPECT_NE(DBInit("InitDB.inr", 1), 0);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Only the beginning is compared, because the reason after it is the system's wording.
    EXPECT_EQ(printed.rfind("InitDB.inr: the course file cannot be read: ", 0), 0u) << printed;
    ASSERT_EQ(boxes.size(), 1u);
    // Compared at the end, since the window's text begins with other words; the leading newline
    // shows that the reason has a line to itself.
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("\nInitDB.inr: файл не найден"))) << boxes[0].text.toStdString();
}

} // namespace
