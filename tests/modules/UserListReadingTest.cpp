// The pupils' list read through for its author: every faulty line told with its number,
// the other lines kept, and pupils who share a folder told on the later one's line.

#include "UserListDocument.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Has to be the same name that linesOf expects at the start of each message.
const QString ListName = QStringLiteral("UserList.dat");

// Besides collecting the line numbers, checks that each message opens with the file name and that
// same number, so every test that calls it checks the wording too.
std::vector<int> linesOf(const std::vector<UserListFault> &faults)
{
    std::vector<int> lines;
    for (const UserListFault &fault : faults) {
        lines.push_back(fault.line);
        EXPECT_TRUE(fault.message.startsWith(QStringLiteral("Файл «UserList.dat», строка %1: ").arg(fault.line)))
            << fault.message.toStdString();
    }
    return lines;
}

// Keys in the order the document holds its pupils, so a comparison also checks that order.
QStringList keysOf(const UserListDocument &document)
{
    QStringList keys;
    for (const UserListEntry &pupil : document.pupils())
        keys << pupil.key;
    return keys;
}

TEST(UserListReading, TellsEveryFaultyLineAndKeepsTheOthers)
{
    const UserListReading reading = UserListDocument::readEveryLine("# ученики\n"
                                                                    "A\tA\tPupils\\A\n"
                                                                    "B\tB\tPupils\\B\t0\n"
                                                                    "B\tC\tPupils\\C\t0\n"
                                                                    "D\tD\tPupils\\D\tстрого\n"
                                                                    "E\tE\tPupils\\E\t1\n",
                                                                    ListName);
    EXPECT_EQ(linesOf(reading.faults), (std::vector<int>{2, 4, 5}));
    ASSERT_EQ(reading.faults.size(), 3u);
    EXPECT_TRUE(reading.faults[1].message.contains(QStringLiteral("ключ «B» уже есть в строке 3"))) << reading.faults[1].message.toStdString();
    EXPECT_EQ(keysOf(reading.document), (QStringList{QStringLiteral("B"), QStringLiteral("E")}));
    EXPECT_EQ(reading.document.lineOf(QStringLiteral("E")), 6);
}

TEST(UserListReading, TellsPupilsWhoShareAFolderAsTheCourseFindsIt)
{
    struct Row {
        const char *what;
        QByteArray text;
        std::vector<int> lines;
        QStringList saying; // pieces of the first fault
    };
    const Row rows[] = {
        {"the same folder written otherwise",
         "Иванов\tПетя\tPupils\\Ivanov\t0\n# другой\nПетров\tВася\tpupils/IVANOV/\t0\n",
         {3},
         {QStringLiteral("«Петров»"), QStringLiteral("«Иванов» в строке 1"), QStringLiteral("pupils/IVANOV/")}},
        {"three in one folder", "A\tA\tP\\X\t0\nB\tB\tP\\.\\X\t0\nC\tC\tp\\x\t0\n", {2, 3}, {QStringLiteral("«B»"), QStringLiteral("«A» в строке 1")}},
        {"folders that only begin alike", "A\tA\tPupils\\Ivanov\t0\nB\tB\tPupils\\Ivanova\t0\n", {}, {}},
    };
    for (const Row &row : rows) {
        const auto document = UserListDocument::read(row.text, ListName);
        ASSERT_TRUE(document) << row.what; // the course's programs take such a list
        const std::vector<UserListFault> shared = document.value().sharedFolders(ListName);
        EXPECT_EQ(linesOf(shared), row.lines) << row.what;
        // The emptiness test comes first, so a missing fault fails the expectation instead of
        // reading past the end.
        for (const QString &piece : row.saying)
            EXPECT_TRUE(!shared.empty() && shared[0].message.contains(piece)) << row.what << ": " << piece.toStdString();
    }
}

} // namespace
