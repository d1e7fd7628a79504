/*
 * Runs the pupil list functions against a UserList.dat that each test writes into a temporary
 * course, except the one that needs it missing. A test loads the file with PupilbaseInit, then
 * looks at the key list, at single records, or at what was printed on standard error. The file is
 * written in UTF-8, while keys and the list pass through the functions in Windows-1251, so the
 * tests convert on the way. The loaded list lives behind those functions and not in the fixture,
 * which is why it is dropped after each test.
 */
#include "Cp1251.h"
#include "ModuleFunctions.h"
#include "PupilList.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using common::textOf;

class PupilbaseTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the list is released while the course
    // still exists.
    void TearDown() override { PupilbaseDestroy(); }
    TemporaryCourse course;
};

TRecUser recordOf(const QString &key)
{
    TRecUser user;
    // The filler makes any byte the call leaves unwritten show up as 0x5A; the checks for zeros
    // below rely on it.
    std::memset(&user, 0x5A, sizeof user);
    PupilbaseGetRecord(common::toCp1251Lossy(key).constData(), &user);
    return user;
}

TEST_F(PupilbaseTest, ListsThePupilsAndHandsOutTheirRecords)
{
    // Mixes both line endings, an empty line, an indented comment and a last line without a
    // newline; none of these may add or lose a pupil.
    course.writeFile(QStringLiteral("UserList.dat"), "# key\tname\tfolder\torder\r\n"
                                                     "Иванов Петя\tПетя\tPupils\\Ivanov\t0\r\n"
                                                     "\n"
                                                     "   # a comment after blanks\n"
                                                     "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n"
                                                     "Козлов\tКостя\tPupils\\Kozlov\t2");
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);

    // Keys come in file order with a carriage return between them and none after the last.
    const std::string list = PupilbaseGetUserList();
    EXPECT_EQ(list, common::toCp1251Lossy(u"Иванов Петя\rСмирнова Аня\rКозлов").toStdString());
    ASSERT_EQ(pupilListEntries(list).size(), 3u);

    const TRecUser anya = recordOf(QStringLiteral("Смирнова Аня"));
    EXPECT_EQ(textOf(anya.PathUser), QStringLiteral("Pupils\\Smirnova"));
    EXPECT_EQ(textOf(anya.NameUser), QStringLiteral("Аня Смирнова"));
    EXPECT_EQ(anya.OrderStrict, 1);
    EXPECT_EQ(anya.Reserved512[0], 0);
    EXPECT_EQ(recordOf(QStringLiteral("Козлов")).OrderStrict, 2);
}

TEST_F(PupilbaseTest, AnUnknownKeyFillsTheRecordWithZeros)
{
    course.writeFile(QStringLiteral("UserList.dat"), "A\tA\tA\t0\n");
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
    // "a" differs from the listed "A" only in case, so the lookup must be exact.
    for (const QString &key : {QStringLiteral("B"), QStringLiteral("a"), QString()}) {
        const TRecUser user = recordOf(key);
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(&user);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof user, [](std::uint8_t b) { return b == 0; })) << qPrintable(key);
    }
}

TEST_F(PupilbaseTest, AnEmptyFileGivesAnEmptyList)
{
    course.writeFile(QStringLiteral("UserList.dat"), "# nobody yet\n");
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
    // Also fails on a null pointer, so an empty list has to be a real empty string.
    EXPECT_STREQ(PupilbaseGetUserList(), "");
}

TEST_F(PupilbaseTest, EveryFaultFailsWithALineNamingIt)
{
    // All ASCII, so it takes 256 bytes in Windows-1251 as well, the size the message quotes.
    const QByteArray longName(256, 'n');
    struct Case {
        const char *what;
        QByteArray text;
        const char *message;
    };
    const Case cases[] = {
        {"three fields", "A\tA\tA\t0\nB\tB\t0\n", "Файл «UserList.dat», строка 2: нужно четыре поля через табуляцию"},
        {"five fields", "A\tA\tA\t0\t1\n", "Файл «UserList.dat», строка 1: нужно четыре поля через табуляцию"},
        {"empty key", "\tA\tA\t0\n", "Файл «UserList.dat», строка 1: ключ ученика не заполнен"},
        {"carriage return in the key", "A\rB\tA\tA\t0\n", "Файл «UserList.dat», строка 1: в ключе ученика есть управляющий знак"},
        {"duplicate key", "A\tA\tA\t0\n# x\nA\tB\tB\t0\n", "Файл «UserList.dat», строка 3: ключ «A» уже есть в строке 1"},
        {"order not a number", "A\tA\tA\tyes\n", "Файл «UserList.dat», строка 1: порядок работы должен быть целым числом"},
        {"order too large", "A\tA\tA\t256\n", "Файл «UserList.dat», строка 1: порядок работы должен быть целым числом"},
        {"name not cp1251", "A\t☺\tA\t0\n", "Файл «UserList.dat», строка 1: поле «имя» содержит знак «☺» (U+263A), которого нет в кодировке Windows-1251"},
        {"folder too long", "A\tA\t" + longName + "\t0\n", "Файл «UserList.dat», строка 1: поле «папка» занимает 256 байт"},
        {"not UTF-8", "A\t\xff\xfe\tA\t0\n", "Файл «UserList.dat», строка 1: текст не в кодировке UTF-8"},
        {"the first of two faults", "A\tA\tA\tyes\n\tB\tB\t0\n", "Файл «UserList.dat», строка 1: порядок работы"},
    };
    for (const Case &c : cases) {
        course.writeFile(QStringLiteral("UserList.dat"), c.text);
        ::testing::internal::CaptureStderr();
        const std::int32_t result = PupilbaseInit("UserList.dat", true);
        // The capture has to end before the next case starts its own, as GoogleTest allows one at
        // a time.
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(result, 0) << c.what;
        // Only the start of the line is compared, so a message may go on after the text given
        // here; the newline count then makes sure nothing else was printed.
        EXPECT_EQ(printed.find(c.message), 0u) << c.what << ": " << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << c.what << ": " << printed;
        EXPECT_STREQ(PupilbaseGetUserList(), "") << c.what;
    }
}

TEST_F(PupilbaseTest, AMissingFileFails)
{
    ::testing::internal::CaptureStderr();
    EXPECT_NE(PupilbaseInit("UserList.dat", true), 0);
    // Searched for anywhere in the output, so a path may stand before the file name.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("UserList.dat: cannot read the user list"), std::string::npos);
}

} // namespace
