#include "ModuleFunctions.h"
#include "ProgressStore.h"
#include "ReportFile.h"
#include "TemporaryCourse.h"

#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

const QString ReportFile = QLatin1String(ProgressFileName);

TRecReport patterned(int seed)
{
    TRecReport record;
    auto *bytes = reinterpret_cast<std::uint8_t *>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 7);
    return record;
}

TRecReport recordAt(std::int32_t section, std::int32_t item)
{
    TRecReport record;
    std::memset(&record, 0x5A, sizeof record);
    GetRepExec(&record, section, item);
    return record;
}

bool sameBytes(const TRecReport &a, const TRecReport &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool allZero(const TRecReport &record)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(&record);
    return std::all_of(bytes, bytes + sizeof record, [](std::uint8_t b) { return b == 0; });
}

// The progress file of a pupil folder holding `count` patterned records.
QByteArray reportWith(int count)
{
    ProgressRecords records;
    for (int i = 0; i < count; ++i)
        records[{1 + i / 10, i % 10}] = patterned(i);
    return progressFileBytes(records);
}

// Keeps file writes of this process below a size, as a full disk would; the signal that
// would end the process becomes a plain write error.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.makeFolder(QStringLiteral("Pupils/Smirnova"));
    }
    void TearDown() override { quietRead(""); } // leaves no report loaded for the next test

    std::int32_t quietRead(const char *folder)
    {
        ::testing::internal::CaptureStderr();
        const std::int32_t result = ReadReport(folder);
        lastStderr = ::testing::internal::GetCapturedStderr();
        return result;
    }

    TemporaryCourse course;
    std::string lastStderr;
};

TEST_F(ReportTest, AFolderWithoutAReportLoadsAnEmptyOne)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    EXPECT_TRUE(allZero(recordAt(1, 1)));
    EXPECT_TRUE(allZero(recordAt(1, 0)));
}

TEST_F(ReportTest, EveryByteOfAStoredRecordComesBackThroughASaveAndAReload)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 0, patterned(1));
    SetRepExec(1, 2, patterned(2));
    SetRepExec(12, 7, patterned(3));
    EXPECT_TRUE(sameBytes(recordAt(1, 2), patterned(2)));
    SetRepExec(1, 2, patterned(4)); // a later store replaces the earlier one
    SaveReport("Pupils\\Ivanov");

    ASSERT_EQ(ReadReport("Pupils\\Smirnova"), 0);
    EXPECT_TRUE(allZero(recordAt(1, 2)));

    ASSERT_EQ(ReadReport("pupils\\IVANOV"), 0);
    EXPECT_TRUE(sameBytes(recordAt(1, 0), patterned(1)));
    EXPECT_TRUE(sameBytes(recordAt(1, 2), patterned(4)));
    EXPECT_TRUE(sameBytes(recordAt(12, 7), patterned(3)));
    EXPECT_TRUE(allZero(recordAt(1, 1)));
}

TEST_F(ReportTest, AFolderThatDoesNotExistFails)
{
    for (const char *folder : {"Pupils\\Nobody", "", "Pupils\\Ivanov\\Progress.rep"}) {
        EXPECT_NE(quietRead(folder), 0) << folder;
        EXPECT_FALSE(lastStderr.empty()) << folder;
    }
}

TEST_F(ReportTest, ADamagedFileFailsAndIsNeverTouched)
{
    const QByteArray good = reportWith(3);
    auto withUint32At = [&](int offset, std::uint32_t value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    const int firstEntry = 24, secondEntry = 24 + 1064;
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"shorter than the header", good.left(20)},
        {"wrong mark", QByteArray("XIRVREP1") + good.mid(8)},
        {"unknown version", withUint32At(8, 2)},
        {"wrong record size", withUint32At(12, 1000)},
        {"count too large", withUint32At(16, 4)},
        {"truncated", good.left(good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"section 0", withUint32At(firstEntry, 0)},
        {"negative item", withUint32At(firstEntry + 4, 0xFFFFFFFF)},
        {"out of order", withUint32At(firstEntry + 4, 5)},
        {"a node twice", withUint32At(secondEntry + 4, 0)},
        {"text instead", QByteArray("section;item;kind\n1;1;3\n")},
    };
    for (const Case &c : cases) {
        course.writeFile(QStringLiteral("Pupils/Ivanov/") + ReportFile, c.bytes);
        EXPECT_NE(quietRead("Pupils\\Ivanov"), 0) << c.what;
        EXPECT_NE(lastStderr.find("Progress.rep: damaged"), std::string::npos) << c.what << ": " << lastStderr;
        SaveReport("Pupils\\Ivanov"); // nothing is loaded, so nothing may be written
        EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/") + ReportFile), c.bytes) << c.what;
    }
}

TEST_F(ReportTest, AReportIsNeverSavedUnderAnotherPupilsFolder)
{
    course.writeFile(QStringLiteral("Pupils/Smirnova/") + ReportFile, reportWith(2));
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(9));
    EXPECT_THROW(SaveReport("Pupils\\Smirnova"), ProgressSaveError);
    EXPECT_THROW(SaveReport("Pupils\\Nobody"), ProgressSaveError);
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Smirnova/") + ReportFile), reportWith(2));
    EXPECT_FALSE(QFile::exists(course.filePath(QStringLiteral("Pupils/Ivanov/") + ReportFile)));
}

TEST_F(ReportTest, AFailedReadLeavesNothingToSave)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(5));
    EXPECT_NE(quietRead("Pupils\\Nobody"), 0);
    EXPECT_TRUE(allZero(recordAt(1, 1)));
    EXPECT_NO_THROW(SaveReport("Pupils\\Nobody"));
    EXPECT_NO_THROW(SaveReport(""));
    EXPECT_FALSE(QFile::exists(course.filePath(ReportFile)));
}

TEST_F(ReportTest, AFailingSaveRaisesAndLeavesThePreviousFileWhole)
{
    const QByteArray previous = reportWith(2);
    course.writeFile(QStringLiteral("Pupils/Ivanov/") + ReportFile, previous);
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    for (int i = 1; i <= 50; ++i)
        SetRepExec(3, i, patterned(i));
    {
        FileSizeLimit diskFull(static_cast<rlim_t>(previous.size()));
        try {
            SaveReport("Pupils\\Ivanov");
            ADD_FAILURE() << "the save did not report its failure";
        } catch (const ProgressSaveError &error) {
            EXPECT_NE(std::string(error.what()).find("Pupils/Ivanov"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/") + ReportFile), previous);
    EXPECT_EQ(QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{ReportFile});

    SaveReport("Pupils\\Ivanov"); // with room again, the same report saves
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    EXPECT_TRUE(sameBytes(recordAt(3, 50), patterned(50)));
}

TEST_F(ReportTest, RecordCallsBeforeAnyReportIsLoadedKeepNothing)
{
    EXPECT_NE(quietRead("Pupils\\Nobody"), 0);
    ::testing::internal::CaptureStderr();
    SetRepExec(1, 1, patterned(1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no report is loaded"), std::string::npos);
    EXPECT_TRUE(allZero(recordAt(1, 1)));
}

} // namespace

// Whatever is kept must load again: a pair that names no node is refused at the store,
// so a save never writes a file that the next start could not read.
TEST_F(ReportTest, APairThatNamesNoNodeIsNotKeptAndTheSavedFileStillLoads)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(1));
    const std::pair<std::int32_t, std::int32_t> refused[] = {{0, 0}, {0, 1}, {-1, 2}, {1, -1}, {INT32_MIN, INT32_MIN}};
    for (const auto &[section, item] : refused) {
        ::testing::internal::CaptureStderr();
        SetRepExec(section, item, patterned(7));
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("names no node"), std::string::npos)
            << section << ", " << item;
        EXPECT_TRUE(allZero(recordAt(section, item))) << section << ", " << item;
    }
    SaveReport("Pupils\\Ivanov");
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0) << lastStderr;
    EXPECT_TRUE(sameBytes(recordAt(1, 1), patterned(1)));
}
