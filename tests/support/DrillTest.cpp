/*
 * Builds two identical progress records and later compares them byte by byte, so a test notices a
 * stray write as well as a wrong result. Nodes are made under the fixture's title, and played
 * sounds become names in a list.
 */
#include "DrillTest.h"

#include "ExerciseNode.h"
#include "ExerciseReport.h"

#include <cstring>
#include <utility>

DrillTest::DrillTest(std::uint8_t recordFill, QString title)
    : before(reportFilledWith(recordFill)), record(before), m_title(std::move(title))
{
}

TRecNode DrillTest::node(std::uint8_t kind, const QStringList &files) const
{
    return exerciseNodeOf(kind, m_title, files);
}

TRecNode DrillTest::node(std::uint8_t kind, std::initializer_list<const char *> files) const
{
    return exerciseNodeOf(kind, m_title, files);
}

void DrillTest::expectResult(std::uint8_t kind, std::int32_t mark) const
{
    // Starting from the untouched copy, a byte changed outside the two result fields fails the
    // comparison too.
    TRecReport expected = before;
    expected.KindRes = kind;
    expected.MarkRes = mark;
    EXPECT_EQ(std::memcmp(&expected, &record, sizeof record), 0)
        << "kind " << int(record.KindRes) << ", mark " << record.MarkRes;
}

void DrillTest::expectNoResult() const
{
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// The list is captured by reference and must outlive this object.
PlayedSounds::PlayedSounds(QStringList &played, std::function<QString(const QFileInfo &)> nameOf)
    : m_speaker(platform::soundPlayerBackend(),
                [&played, nameOf = std::move(nameOf)](const QString &path) { played << nameOf(QFileInfo(path)); })
{
}
