/*
 * Reads a pupil's progress file back and compares it with the results a test expects, in both
 * directions. The first pass looks up each expected result and checks its fields; the second goes
 * through the stored records and fails on a result that was not expected. Dates are held to the
 * span from the test's start to the moment of the check.
 */
#include "StoredResults.h"

#include "DayDate.h"
#include "ReportFile.h"
#include "ShortStringText.h"
#include "U_ReportDataType.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

QString nodeName(NodeKey node)
{
    // Item 0 stands for the section itself: {3, 0} reads "section 3" and {3, 5} "exercise 3.5".
    return node.second == 0 ? QStringLiteral("section %1").arg(node.first)
                            : QStringLiteral("exercise %1.%2").arg(node.first).arg(node.second);
}

bool holdsAResult(const TRecReport &record)
{
    // One field off its blank value is enough, so a record with no mark but a begin date still
    // counts.
    return record.KindRes != KindResNotDone || record.MarkRes != 0 || record.DateBegin != 0 || record.DateEnd != 0
           || record.FileRes1.length != 0 || record.FileRes2.length != 0;
}

// A date of the run: a whole day (the course stores the local date) between the two.
void expectDayOfTest(const char *field, double stored, QDate first, QDate last, const QString &where)
{
    const QDate day = dateOfDayCount(stored);
    // A stored value such as 45000.5 fails even when its day is right, because it carries a part
    // of a day.
    EXPECT_TRUE(std::trunc(stored) == stored && day >= first && day <= last)
        << qPrintable(where) << ": " << field << " is " << stored << " (" << qPrintable(day.toString(Qt::ISODate))
        << "), not a day of the test, " << qPrintable(first.toString(Qt::ISODate)) << " to "
        << qPrintable(last.toString(Qt::ISODate));
}

void expectResult(const TRecReport &record, const ExpectedResult &expected, QDate first, QDate last,
                  const QString &where)
{
    EXPECT_EQ(int(record.KindRes), int(expected.kind)) << qPrintable(where) << ": KindRes";
    EXPECT_EQ(record.MarkRes, expected.mark) << qPrintable(where) << ": MarkRes";
    // An undated result must have both dates at exactly zero, not merely outside the test's days.
    if (expected.dated) {
        expectDayOfTest("DateBegin", record.DateBegin, first, last, where);
        expectDayOfTest("DateEnd", record.DateEnd, first, last, where);
        EXPECT_LE(record.DateBegin, record.DateEnd) << qPrintable(where);
    } else {
        EXPECT_EQ(record.DateBegin, 0.0) << qPrintable(where) << ": DateBegin";
        EXPECT_EQ(record.DateEnd, 0.0) << qPrintable(where) << ": DateEnd";
    }
    EXPECT_EQ(common::textOf(record.FileRes1).toStdString(), expected.recording.toStdString())
        << qPrintable(where) << ": FileRes1";
    EXPECT_EQ(common::textOf(record.FileRes2).toStdString(), "") << qPrintable(where) << ": FileRes2";
}

} // namespace

void expectStoredResults(const QString &pupilFolder, const std::vector<ExpectedResult> &expected, QDate testBegan)
{
    // Taken after the course has run, so a test that passes midnight accepts both days.
    const QDate today = QDate::currentDate();
    QFile file(pupilFolder + u'/' + QString::fromLatin1(ProgressFileName));
    ProgressRecords stored;
    // A missing file leaves the records empty: right for a pupil with no expected results, while
    // each expected one fails below.
    if (file.exists()) {
        // These assertions leave this function only; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName()) << ": " << qPrintable(file.errorString());
        auto records = readProgressFile(file.readAll());
        ASSERT_TRUE(records.ok()) << qPrintable(file.fileName()) << ": " << qPrintable(records.error());
        stored = std::move(records).value();
    }
    for (const ExpectedResult &result : expected) {
        const NodeKey node{result.section, result.item};
        const QString where = file.fileName() + QStringLiteral(", ") + nodeName(node);
        const auto record = stored.find(node);
        if (record == stored.end()) {
            ADD_FAILURE() << qPrintable(where) << ": no result stored";
            // Goes on to the next result, so one run reports all that are absent.
            continue;
        }
        expectResult(record->second, result, testBegan, today, where);
    }
    for (const auto &[node, record] : stored) {
        // The init capture copies the key, as a structured binding cannot be captured by plain
        // name before C++20.
        const bool isExpected = std::any_of(expected.begin(), expected.end(), [node = node](const ExpectedResult &result) {
            return NodeKey{result.section, result.item} == node;
        });
        // Blank records may stand in the file for exercises nobody did; a stray one with MarkRes
        // 12 fails.
        EXPECT_TRUE(isExpected || !holdsAResult(record))
            << qPrintable(file.fileName()) << ", " << qPrintable(nodeName(node)) << ": a result nobody gave, KindRes "
            << int(record.KindRes) << ", MarkRes " << record.MarkRes;
    }
}
