#include "CourseFile.h"
#include "ModuleFunctions.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::textOf;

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

class DataBaseTest : public ::testing::Test {
protected:
    void TearDown() override { DBDestroy(); }
    TemporaryCourse course;
};

TRecNode nodeAt(std::int32_t section, std::int32_t item)
{
    TRecNode node;
    std::memset(&node, 0x5A, sizeof node);
    GetNodeExec(section, item, &node);
    return node;
}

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
    const Case cases[] = {{1, 0, 3}, {1, 1, 2}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {1, 7, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(GetCount(c.number, c.level), c.count) << c.number << "," << c.level;
}

TEST_F(DataBaseTest, FillsEveryFieldOfANode)
{
    course.writeFile(QStringLiteral("InitDB.inr"), SmallCourse);
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);

    const TRecNode section = nodeAt(1, 0);
    EXPECT_EQ(textOf(section.Title), QStringLiteral("Раздел 1. Знакомство"));
    EXPECT_EQ(section.KindExec, 0);

    const TRecNode node = nodeAt(1, 2);
    EXPECT_EQ(textOf(node.Title), QStringLiteral("Чтение"));
    EXPECT_EQ(node.KindExec, 9);
    EXPECT_EQ(node.NumDisk, 2);
    EXPECT_EQ(node.RefExec, 1);
    EXPECT_EQ(bytesOf(node.PathExec), "\\Lesson01\\Read");
    EXPECT_EQ(bytesOf(node.FileName1), "a.txt");
    EXPECT_EQ(node.FileName2.length, 0);
    EXPECT_EQ(bytesOf(node.FileName6), "f.txt");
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
    for (auto [section, item] : {std::pair{0, 0}, {4, 0}, {1, 3}, {1, -1}, {2, 1}})
        EXPECT_TRUE(allZero(nodeAt(section, item))) << section << "," << item;
    DBDestroy();
    EXPECT_TRUE(allZero(nodeAt(1, 1)));
    EXPECT_EQ(GetCount(1, 0), 0);
}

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
    course.writeFile(QStringLiteral("initdb.INR"), SmallCourse);
    EXPECT_EQ(DBInit("InitDB.inr", 1), 0);
    EXPECT_EQ(GetCount(1, 0), 3);
}

TEST_F(DataBaseTest, EveryFaultFailsWithOneLineNamingThePlace)
{
    const QByteArray longText(256, 'y');
    struct Case {
        const char *what;
        QByteArray json;
        const char *message;
    };
    const Case cases[] = {
        {"not JSON", "{\"sections\": [", "InitDB.inr: malformed JSON at byte"},
        {"not an object", "[]", "InitDB.inr: the document must be an object"},
        {"no sections", "{}", "InitDB.inr, field \"sections\": an array of sections is required"},
        {"unknown top field", R"({"sections":[],"extra":1})", "InitDB.inr, field \"extra\": unknown field"},
        {"section without title", R"({"sections":[{"exercises":[]}]})",
         "InitDB.inr: section 1, field \"title\": is missing"},
        {"title not cp1251", R"({"sections":[{"title":"ok"},{"title":"☺"}]})",
         "InitDB.inr: section 2, field \"title\": holds a character that code page 1251 cannot represent"},
        {"title too long", R"({"sections":[{"title":")" + longText + R"("}]})",
         "InitDB.inr: section 1, field \"title\": is 256 bytes long in code page 1251; at most 255 fit"},
        {"exercise without kind", R"({"sections":[{"title":"S","exercises":[{"title":"E","disk":1}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"kind\": is missing"},
        {"kind out of range", R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":256,"disk":1}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"kind\": must be a whole number from 0 to 255"},
        {"disk not whole", R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1.5}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"disk\": must be a whole number"},
        {"folder not text", R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1,"folder":3}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"folder\": must be a text"},
        {"seven files",
         R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1,"files":["1","2","3","4","5","6","7"]}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"files\": holds 7 names; an exercise has at most six"},
        {"file too long",
         R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1},{"title":"F","kind":2,"disk":1,"files":["a",")"
             + longText + R"("]}]}]})",
         "InitDB.inr: section 1, exercise 2, field \"files[1]\": is 256 bytes long"},
        {"reserved too long",
         R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1,"reserved":{"0":"0102030405"}}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"reserved.0\": holds 5 bytes; the range has 4"},
        {"reserved not hex",
         R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1,"reserved":{"524":"xyz1"}}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"reserved.524\": must be a text of hex digit pairs"},
        {"typo in a field", R"({"sections":[{"title":"S","exercises":[{"title":"E","kind":2,"disk":1,"refrence":1}]}]})",
         "InitDB.inr: section 1, exercise 1, field \"refrence\": unknown field"},
    };
    for (const Case &c : cases) {
        course.writeFile(QStringLiteral("InitDB.inr"), c.json);
        ::testing::internal::CaptureStderr();
        const std::int32_t result = DBInit("InitDB.inr", 1);
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(result, 0) << c.what;
        EXPECT_EQ(printed.find(c.message), 0u) << c.what << ": " << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << c.what << ": " << printed;
        EXPECT_EQ(GetCount(1, 0), 0) << c.what; // nothing half-read stays behind
    }
}

TEST_F(DataBaseTest, AMissingCourseFileFails)
{
    ::testing::internal::CaptureStderr();
    EXPECT_NE(DBInit("InitDB.inr", 1), 0);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.rfind("InitDB.inr: cannot read the course file", 0), 0u) << printed;
}

} // namespace
