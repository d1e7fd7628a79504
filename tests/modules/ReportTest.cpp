#include "FileLock.h"
#include "ModuleFunctions.h"
#include "ProgressMerge.h"
#include "ProgressPatterns.h"
#include "ProgressStore.h"
#include "ReportFile.h"
#include "TemporaryCourse.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

const QString ReportFile = QLatin1String(ProgressFileName);

// Seeds that differ by a multiple of 256 give identical bytes, because byte i is (seed * 31 + i *
// 7) modulo 256. Records that a test must tell apart need seeds that differ modulo 256: 4 and 104
// do, 4 and 260 do not.
TRecReport patterned(int seed)
{
    return patternedRecord(seed);
}

// The 0x5A filling shows whether GetRepExec writes the whole record. For a node without a record
// it must write zeros, so allZero() on this result means "nothing stored here".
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

// No patterned record can pass this, since its neighbouring bytes differ by 7 modulo 256.
bool allZero(const TRecReport &record)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(&record);
    return std::all_of(bytes, bytes + sizeof record, [](std::uint8_t b) { return b == 0; });
}

// The progress file of a pupil folder holding `count` patterned records.
QByteArray reportWith(int count)
{
    // Sections start at 1 with ten records in each, so record i lies at node (1 + i / 10, i % 10).
    // Record 4 is at (1, 4) and record 11 at (2, 1), which is how the tests know the seed to
    // expect at a node.
    return progressFileBytes(patternedReport(count));
}

// Keeps file writes of this process below a size, as a full disk would; the signal that
// would end the process becomes a plain write error.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal is ignored before the limit drops, because a write past the limit would
        // otherwise end the process instead of returning an error.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Lowering the soft limit alone leaves the hard limit where it was, so the destructor can
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor's order: the old limit is back before the signal regains
        // its former effect. Until then the limit applies to whatever file this process writes,
        // not just to the report.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// Gives each test a fresh course with two empty pupil folders and a state folder of its own.
class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.makeFolder(QStringLiteral("Pupils/Smirnova"));
        qputenv("XDG_STATE_HOME", course.filePath(QStringLiteral("state")).toUtf8());
    }
    void TearDown() override
    {
        // The failed read comes while XDG_STATE_HOME still points into the course, so no step of
        // the clean-up looks at the real state folder of the user running the tests.
        quietRead(""); // leaves no report loaded for the next test
        qunsetenv("XDG_STATE_HOME");
    }

    // Hidden files are included, so a temporary file left behind by a save counts as well. Folders
    // are not listed, and a folder that does not exist gives an empty list.
    QStringList filesOf(const QString &folder, const QString &pattern = QStringLiteral("*")) const
    {
        return QDir(course.filePath(folder)).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList recoveryFiles() const { return filesOf(QStringLiteral("state/MirvellEnglish/recovery"), QStringLiteral("*.rep")); }

    // GoogleTest allows one capture of standard error at a time, so this must not be called while
    // another capture is running. `lastStderr` holds the text of the latest call and is replaced
    // by the next.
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
    // Item 0 is a valid node, as the stores to (1, 0) in the next test show.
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

    // Reading the other pupil replaces the report in memory. What comes back after the following
    // read must therefore have come from the file and not from the earlier session.
    ASSERT_EQ(ReadReport("Pupils\\Smirnova"), 0);
    EXPECT_TRUE(allZero(recordAt(1, 2)));

    // The same folder in another letter case, with a backslash as separator, must still be found
    // on a file system that tells the cases apart.
    ASSERT_EQ(ReadReport("pupils\\IVANOV"), 0);
    EXPECT_TRUE(sameBytes(recordAt(1, 0), patterned(1)));
    EXPECT_TRUE(sameBytes(recordAt(1, 2), patterned(4)));
    EXPECT_TRUE(sameBytes(recordAt(12, 7), patterned(3)));
    EXPECT_TRUE(allZero(recordAt(1, 1)));
}

TEST_F(ReportTest, AFolderThatDoesNotExistFails)
{
    // None of the three leads to a folder: one name is unknown, one is empty and one goes on to a
    // file name.
    for (const char *folder : {"Pupils\\Nobody", "", "Pupils\\Ivanov\\Progress.rep"}) {
        EXPECT_NE(quietRead(folder), 0) << folder;
        EXPECT_FALSE(lastStderr.empty()) << folder;
    }
}

// The ways a progress file is damaged from outside, each beside the good file it was.
struct Damage {
    const char *what;
    QByteArray bytes;
};

// Starts from a good report with nodes (1, 0), (1, 1) and (1, 2) and spoils one property per case,
// so a failure points at a single check of the reader. The last two cases are not derived from
// that report at all.
std::vector<Damage> damagedFiles()
{
    const QByteArray good = reportWith(3);
    // Works on a copy, so `good` stays intact for the next case. The value is written
    // little-endian whatever the byte order of the machine.
    auto withUint32At = [&](int offset, std::uint32_t value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + offset);
        return bytes;
    };
    // Entries follow a 24-byte header at a distance of 1064 bytes and begin with section and item,
    // four bytes each. Setting the first item to 5 puts (1, 5) before (1, 1), which breaks the
    // ascending order; setting the second item to 0 repeats (1, 0).
    const int firstEntry = 24, secondEntry = 24 + 1064;
    return {
        {"empty", QByteArray()},
        {"shorter than the header", good.left(20)},
        {"wrong mark", QByteArray("XIRVREP1") + good.mid(8)},
        {"unknown version", withUint32At(8, 2)},
        {"wrong record size", withUint32At(12, 1000)},
        {"count too large", withUint32At(16, 4)},
        {"count beyond any course", withUint32At(16, MaxProgressRecords + 1)},
        {"truncated", good.left(good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"section 0", withUint32At(firstEntry, 0)},
        {"negative item", withUint32At(firstEntry + 4, 0xFFFFFFFF)},
        {"out of order", withUint32At(firstEntry + 4, 5)},
        {"a node twice", withUint32At(secondEntry + 4, 0)},
        {"garbage", QByteArray(5000, '\xA7')},
        {"text instead", QByteArray("section;item;kind\n1;1;3\n")},
    };
}

// Without a good second generation a damaged report cannot be replaced by anything the
// pupil did: it fails as it always did, and nothing is touched.
TEST_F(ReportTest, ADamagedFileWithoutAGoodSecondGenerationFailsAndIsNeverTouched)
{
    const QString reportPath = QStringLiteral("Pupils/Ivanov/") + ReportFile;
    const QString previousPath = QStringLiteral("Pupils/Ivanov/Progress.bak");
    // The undamaged pass must come first: Progress.bak, once written, stays in the folder for the
    // remaining cases and would spoil the count of one file.
    for (const bool damagedPrevious : {false, true}) {
        for (const Damage &c : damagedFiles()) {
            SCOPED_TRACE(std::string(c.what) + (damagedPrevious ? ", second generation damaged too" : ""));
            course.writeFile(reportPath, c.bytes);
            if (damagedPrevious)
                course.writeFile(previousPath, reportWith(2).left(100));
            EXPECT_NE(quietRead("Pupils\\Ivanov"), 0);
            EXPECT_NE(lastStderr.find("Progress.rep: damaged"), std::string::npos) << lastStderr;
            SaveReport("Pupils\\Ivanov"); // nothing is loaded, so nothing may be written
            EXPECT_EQ(course.readFile(reportPath), c.bytes);
            // One or two files means that nothing was set aside and that no lock or temporary file
            // remained.
            EXPECT_EQ(filesOf(QStringLiteral("Pupils/Ivanov")).size(), damagedPrevious ? 2 : 1);
        }
    }
}

// A damaged report with a good second generation: the second generation is loaded, the
// damaged file set aside under a dated name and never deleted, and the teacher finds a
// line about it in the pupil's folder.
TEST_F(ReportTest, ADamagedFileIsSetAsideAndTheSecondGenerationLoaded)
{
    // Twelve records reach up to node (2, 1), while the damaged files come from a report of three.
    // Finding record 11 at (2, 1) thus proves that the second generation was loaded.
    const QByteArray previous = reportWith(12);
    std::vector<Damage> cases = damagedFiles();
    cases.push_back({"far larger than any course's report", QByteArray()}); // made sparse below
    for (const Damage &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, named after it, because set-aside files are kept and the
        // check below expects exactly one.
        const QString folder = QStringLiteral("Pupils/%1").arg(QString::fromLatin1(c.what).replace(u' ', u'_'));
        course.writeFile(folder + QStringLiteral("/Progress.bak"), previous);
        course.writeFile(folder + u'/' + ReportFile, c.bytes);
        const bool huge = std::strcmp(c.what, "far larger than any course's report") == 0;
        if (huge) { // 8 GiB that must never be read into memory
            ASSERT_TRUE(QFile(course.filePath(folder + u'/' + ReportFile)).resize(qint64{8} << 30));
        }

        ASSERT_EQ(quietRead(course.filePath(folder).toLocal8Bit().constData()), 0) << lastStderr;
        EXPECT_NE(lastStderr.find("set aside"), std::string::npos) << lastStderr;
        EXPECT_TRUE(sameBytes(recordAt(2, 1), patterned(11)));
        const QStringList aside = filesOf(folder, QStringLiteral("Progress.damaged-*.rep"));
        ASSERT_EQ(aside.size(), 1) << qPrintable(filesOf(folder).join(u' '));
        // The 8 GiB file is compared by size alone; reading it back would need the very memory
        // that the load has to avoid.
        if (huge) {
            EXPECT_EQ(QFileInfo(course.filePath(folder + u'/' + aside.front())).size(), qint64{8} << 30);
        } else {
            EXPECT_EQ(course.readFile(folder + u'/' + aside.front()), c.bytes);
        }
        EXPECT_TRUE(QString::fromUtf8(course.readFile(folder + QStringLiteral("/Progress-recovery.txt"))).contains(aside.front()));

        // A store and a save after the recovery must leave a sound report: the next read prints
        // nothing, holds both the new record and the recovered ones, and sets no second file
        // aside.
        SetRepExec(2, 2, patterned(500));
        SaveReport(course.filePath(folder).toLocal8Bit().constData());
        ASSERT_EQ(quietRead(course.filePath(folder).toLocal8Bit().constData()), 0) << lastStderr;
        EXPECT_TRUE(lastStderr.empty()) << lastStderr;
        EXPECT_TRUE(sameBytes(recordAt(2, 2), patterned(500)));
        EXPECT_TRUE(sameBytes(recordAt(1, 1), patterned(1)));
        EXPECT_EQ(filesOf(folder, QStringLiteral("Progress.damaged-*.rep")), aside);
    }
}

// A file damaged after it was read is found by the save, which sets it aside too and
// writes what the session holds.
TEST_F(ReportTest, AFileDamagedDuringTheSessionIsSetAsideByTheSave)
{
    course.writeFile(QStringLiteral("Pupils/Ivanov/") + ReportFile, reportWith(5));
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    // The file read has nodes (1, 0) to (1, 4), so (1, 7) is new. After the save, (1, 4) must come
    // from what was read before the damage and (1, 7) from the store.
    SetRepExec(1, 7, patterned(70));
    course.writeFile(QStringLiteral("Pupils/Ivanov/") + ReportFile, QByteArray(300, 'x'));
    ::testing::internal::CaptureStderr();
    SaveReport("Pupils\\Ivanov");
    ::testing::internal::GetCapturedStderr();

    const QStringList aside = filesOf(QStringLiteral("Pupils/Ivanov"), QStringLiteral("Progress.damaged-*.rep"));
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/") + aside.front()), QByteArray(300, 'x'));
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0) << lastStderr;
    EXPECT_TRUE(sameBytes(recordAt(1, 4), patterned(4)));
    EXPECT_TRUE(sameBytes(recordAt(1, 7), patterned(70)));
}

TEST_F(ReportTest, EverySaveKeepsTheReportItReplacesAsTheSecondGeneration)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(1));
    SaveReport("Pupils\\Ivanov");
    const QByteArray first = course.readFile(QStringLiteral("Pupils/Ivanov/") + ReportFile);
    // The list also shows that the lock file and any temporary file are gone after the save.
    EXPECT_EQ(filesOf(QStringLiteral("Pupils/Ivanov")), QStringList{ReportFile}); // nothing to keep the first time
    SetRepExec(1, 2, patterned(2));
    SaveReport("Pupils\\Ivanov");
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/Progress.bak")), first);
    EXPECT_EQ(filesOf(QStringLiteral("Pupils/Ivanov")), (QStringList{QStringLiteral("Progress.bak"), ReportFile}));

    // A report that has gone missing is taken from the second generation.
    QFile::remove(course.filePath(QStringLiteral("Pupils/Ivanov/") + ReportFile));
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0);
    EXPECT_TRUE(sameBytes(recordAt(1, 1), patterned(1)));
    // The second generation is one save behind, so the record of the second save is not in it.
    EXPECT_TRUE(allZero(recordAt(1, 2)));
}

// Some network folders give a file no second name: the second generation is then a copy.
TEST_F(ReportTest, WhereTheReportCannotHaveASecondNameTheSecondGenerationIsACopy)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(1));
    SaveReport("Pupils\\Ivanov");
    const QByteArray first = course.readFile(QStringLiteral("Pupils/Ivanov/") + ReportFile);
    course.makeFolder(QStringLiteral("Pupils/Ivanov/Progress.bak.new")); // where the second name would go
    SetRepExec(1, 2, patterned(2));
    SaveReport("Pupils\\Ivanov");
    // The folder at Progress.bak.new blocks the usual way, yet Progress.bak must still hold the
    // first save byte for byte and the new report must be written as well.
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/Progress.bak")), first);
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0);
    EXPECT_TRUE(sameBytes(recordAt(1, 2), patterned(2)));
}

TEST_F(ReportTest, AReportIsNeverSavedUnderAnotherPupilsFolder)
{
    course.writeFile(QStringLiteral("Pupils/Smirnova/") + ReportFile, reportWith(2));
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(9));
    // A loaded report belongs to the folder it was read from. Saving it elsewhere throws whether
    // the other folder exists or not, and the refused save must write to neither pupil.
    EXPECT_THROW(SaveReport("Pupils\\Smirnova"), ProgressSaveError);
    EXPECT_THROW(SaveReport("Pupils\\Nobody"), ProgressSaveError);
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Smirnova/") + ReportFile), reportWith(2));
    EXPECT_FALSE(QFile::exists(course.filePath(QStringLiteral("Pupils/Ivanov/") + ReportFile)));
}

TEST_F(ReportTest, AFailedReadLeavesNothingToSave)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(5));
    // The failed read drops Ivanov's report together with the unsaved record. With nothing loaded,
    // a save does nothing and does not throw, unlike the save to a wrong folder in the test above.
    EXPECT_NE(quietRead("Pupils\\Nobody"), 0);
    EXPECT_TRUE(allZero(recordAt(1, 1)));
    EXPECT_NO_THROW(SaveReport("Pupils\\Nobody"));
    EXPECT_NO_THROW(SaveReport(""));
    // The course's own folder is where an empty name would lead if it were taken as a relative
    // path.
    EXPECT_FALSE(QFile::exists(course.filePath(ReportFile)));
}

using namespace std::chrono_literals;

// Waits that keep a test short; the stores of the exported functions wait longer.
const ProgressStore::LockWaits ShortLockWaits{300ms, 300ms};

// A lock file as QLockFile writes it, for a process of another machine.
QByteArray lockOfAnotherMachine()
{
    // Process id, application, host name, machine id and boot id, one to a line, in the same order
    // as lockOfThisMachine() below. Since host and ids are foreign, the process id says nothing
    // about the processes running here.
    return "4242\nMirvellEnglish\nclassroom-7\n0123456789abcdef0123456789abcdef\n89abcdef-0000-4000-8000-0123456789ab\n";
}

// When the pupil's folder cannot take the save, the session's results wait in the
// recovery file, the error says so, and the next reading on this machine merges them in,
// beside what another workstation saved meanwhile, and removes the file once saved.
TEST_F(ReportTest, ASaveThatCannotWriteKeepsTheResultsForTheNextReading)
{
    const QString pupil = QStringLiteral("Pupils/Ivanov");
    const QString away = QStringLiteral("Pupils/Ivanov.away");
    // The session adds one new node to these 200 records, so its report is larger than `previous`.
    // That makes the size of `previous` a limit which the new report must exceed, while two stored
    // records stay well under it.
    const QByteArray previous = reportWith(200);
    auto folderAway = [&] { ASSERT_TRUE(QDir(course.path()).rename(pupil, away)); };
    auto folderBack = [&] { ASSERT_TRUE(QDir(course.path()).rename(away, pupil)); };
    // Declared outside the cases because `fail` creates the limit and `repair` ends it; destroying
    // the object is what restores the old limit.
    std::optional<FileSizeLimit> diskFull;
    struct Case {
        const char *what;
        std::function<void()> fail, repair;
        // True where the folder stays in place during the failure. The old report must then be
        // unchanged, with no other file beside it once the cause is removed.
        bool previousFileWhole;
    };
    const Case cases[] = {
        {"the folder has gone", folderAway, folderBack, false},
        {"a file stands where the folder was",
         [&] {
             folderAway();
             course.writeFile(pupil, "not a folder");
         },
         [&] {
             QFile::remove(course.filePath(pupil));
             folderBack();
         },
         false},
        // Room for the small recovery file, not for the larger report.
        {"the disk is full", [&] { diskFull.emplace(static_cast<rlim_t>(previous.size())); }, [&] { diskFull.reset(); }, true},
        {"another machine holds the lock",
         [&] { course.writeFile(pupil + QStringLiteral("/Progress.lock"), lockOfAnotherMachine()); },
         [&] { QFile::remove(course.filePath(pupil + QStringLiteral("/Progress.lock"))); },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left in the folder, such as Progress.bak and the recovery
        // note, which would otherwise satisfy or upset the checks of this one.
        QDir(course.filePath(pupil)).removeRecursively();
        course.writeFile(pupil + u'/' + ReportFile, previous);
        const QString folder = course.filePath(pupil);
        {
            // The inner block ends this session before the next one reads, as if the program had
            // been closed. The short waits keep the case with the held lock from taking long.
            ProgressStore session(ShortLockWaits);
            ASSERT_EQ(session.read(folder), ProgressStore::ReadResult::Loaded);
            session.setRecord({30, 1}, patterned(301)); // new
            session.setRecord({1, 4}, patterned(104));  // replaces one read
            c.fail();
            try {
                session.save(folder);
                ADD_FAILURE() << "the save did not report its failure";
            } catch (const ProgressSaveError &error) {
                // Exactly one recovery file may exist, and the message must contain its name so
                // that the user can find it.
                ASSERT_EQ(recoveryFiles().size(), 1);
                EXPECT_NE(QString::fromUtf8(error.what()).indexOf(recoveryFiles().front()), -1) << error.what();
            }
            c.repair();
        }
        if (c.previousFileWhole) {
            EXPECT_EQ(course.readFile(pupil + u'/' + ReportFile), previous);
            EXPECT_EQ(filesOf(pupil), QStringList{ReportFile});
        }
        // The text file beside the recovery file has the pupil's folder as its first line. This is
        // checked after the repair because canonicalFilePath() returns an empty string for a path
        // that does not exist.
        const QString description = QString::fromUtf8(
            course.readFile(QStringLiteral("state/MirvellEnglish/recovery/") + recoveryFiles().front().replace(".rep", ".txt")));
        EXPECT_TRUE(description.startsWith(QFileInfo(folder).canonicalFilePath() + u'\n')) << qPrintable(description);

        {
            // Another machine: its local state folder is its own.
            qputenv("XDG_STATE_HOME", course.filePath(QStringLiteral("other-machine-state")).toUtf8());
            ProgressStore otherWorkstation;
            ASSERT_EQ(otherWorkstation.read(folder), ProgressStore::ReadResult::Loaded);
            otherWorkstation.setRecord({31, 1}, patterned(311));
            // This save lands between the failed one and the next reading. It sees another state
            // folder, so it neither merges nor removes the waiting recovery file.
            otherWorkstation.save(folder);
            qputenv("XDG_STATE_HOME", course.filePath(QStringLiteral("state")).toUtf8());
        }

        ProgressStore nextSession;
        // Three sources meet here: the report on disk, the record the other workstation saved at
        // (31, 1), and the recovery file with (30, 1) and (1, 4). At (1, 4) the disk still has
        // seed 4, and the recovered seed 104 must win.
        ASSERT_EQ(nextSession.read(folder), ProgressStore::ReadResult::Loaded);
        EXPECT_TRUE(sameBytes(nextSession.record({30, 1}), patterned(301)));
        EXPECT_TRUE(sameBytes(nextSession.record({1, 4}), patterned(104)));
        EXPECT_TRUE(sameBytes(nextSession.record({31, 1}), patterned(311)));
        EXPECT_TRUE(QString::fromUtf8(course.readFile(pupil + QStringLiteral("/Progress-recovery.txt"))).contains(QStringLiteral("Добавлены")));
        EXPECT_EQ(recoveryFiles().size(), 1); // until it is saved
        // The recovery file is deleted by the save and not by the read, so a session that ends
        // without saving still leaves the results to be merged again. Its description goes with
        // it.
        nextSession.save(folder);
        EXPECT_TRUE(recoveryFiles().isEmpty());
        EXPECT_TRUE(filesOf(QStringLiteral("state/MirvellEnglish/recovery"), QStringLiteral("*.txt")).isEmpty());

        // A third store reads the file afresh, which shows that the merged records are on disk and
        // not just in the memory of `nextSession`. Node (1, 5) stands for the records nobody
        // touched.
        ProgressStore check;
        ASSERT_EQ(check.read(folder), ProgressStore::ReadResult::Loaded);
        EXPECT_TRUE(sameBytes(check.record({30, 1}), patterned(301)));
        EXPECT_TRUE(sameBytes(check.record({31, 1}), patterned(311)));
        EXPECT_TRUE(sameBytes(check.record({1, 5}), patterned(5)));
    }
}

// Two sessions of this machine that both fail to save the same pupil: the recovery file
// keeps the results of both.
TEST_F(ReportTest, TwoFailedSavesOfOnePupilAreBothKept)
{
    const QString folder = course.filePath(QStringLiteral("Pupils/Ivanov"));
    course.writeFile(QStringLiteral("Pupils/Ivanov/") + ReportFile, reportWith(20));
    ProgressStore first(ShortLockWaits), second(ShortLockWaits);
    ASSERT_EQ(first.read(folder), ProgressStore::ReadResult::Loaded);
    ASSERT_EQ(second.read(folder), ProgressStore::ReadResult::Loaded);
    // The twenty records read fill sections 1 and 2, so both stores add new nodes and neither can
    // hide the other.
    first.setRecord({5, 1}, patterned(51));
    second.setRecord({6, 1}, patterned(61));
    ASSERT_TRUE(QDir(course.path()).rename(QStringLiteral("Pupils/Ivanov"), QStringLiteral("Pupils/Ivanov.away")));
    EXPECT_THROW(first.save(folder), ProgressSaveError);
    // The second failure finds the recovery file of the first and must add to it; replacing it
    // would lose (5, 1).
    EXPECT_THROW(second.save(folder), ProgressSaveError);
    ASSERT_TRUE(QDir(course.path()).rename(QStringLiteral("Pupils/Ivanov.away"), QStringLiteral("Pupils/Ivanov")));

    ProgressStore next;
    ASSERT_EQ(next.read(folder), ProgressStore::ReadResult::Loaded);
    EXPECT_TRUE(sameBytes(next.record({5, 1}), patterned(51)));
    EXPECT_TRUE(sameBytes(next.record({6, 1}), patterned(61)));
    EXPECT_TRUE(sameBytes(next.record({1, 1}), patterned(1)));
}

// The exported save says where the results went, on standard error and in its error.
TEST_F(ReportTest, AFailedSaveSaysWhereTheResultsWereKept)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(1));
    // With the folder gone there is nowhere to write the report, so the save has to fall back on
    // the recovery file.
    ASSERT_TRUE(QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).removeRecursively());
    ::testing::internal::CaptureStderr();
    try {
        SaveReport("Pupils\\Ivanov");
        ADD_FAILURE() << "the save did not report its failure";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("файле восстановления"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Pupils/Ivanov"), std::string::npos) << error.what();
    }
    // Reached whether or not the save threw, so the capture is ended in both cases and the next
    // test can start its own.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("файле восстановления"), std::string::npos) << said;
    EXPECT_EQ(recoveryFiles().size(), 1);
}

// A report as full as the largest course loads; a new node beyond it is refused at the
// store, so the saved report still loads.
TEST_F(ReportTest, AReportHoldsNoMoreRecordsThanTheLargestCourse)
{
    ProgressRecords full;
    // Nodes are made in ascending order, which is what the hint at the end relies on for speed.
    // With 256 items to a section, record 515 lies at (3, 3), the node replaced below.
    for (std::size_t i = 0; i < MaxProgressRecords; ++i)
        full.emplace_hint(full.end(), NodeKey{1 + static_cast<int>(i / 256), static_cast<int>(i % 256)}, patterned(static_cast<int>(i)));
    course.writeFile(QStringLiteral("Pupils/Ivanov/") + ReportFile, progressFileBytes(full));
    full.clear();
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0) << lastStderr;
    ::testing::internal::CaptureStderr();
    // Node (300, 1) would be record 299 * 256 + 1 = 76545, so it is new to the full report as long
    // as MaxProgressRecords is not above that number.
    SetRepExec(300, 1, patterned(1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("the most a course can fill"), std::string::npos);
    // Replacing an existing record does not raise the count, so it must be accepted even when the
    // report is full.
    SetRepExec(3, 3, patterned(7)); // a node it has
    SaveReport("Pupils\\Ivanov");
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0) << lastStderr;
    EXPECT_TRUE(allZero(recordAt(300, 1)));
    EXPECT_TRUE(sameBytes(recordAt(3, 3), patterned(7)));
}

// Runs one node through the combinations of what was read, what is on disk now and what this
// session stored, and names the source the merged record must come from.
TEST(ProgressMergeTest, ARecordThisSessionStoredGivesWayOnlyToOneSavedElsewhereOnALaterDay)
{
    // The values are used as indexes into `expectedFrom`, so both must keep the same order.
    enum class Result { None, OnDisk, AsRead, Stored };
    constexpr double Day = 45001;
    struct Case {
        const char *what;
        std::optional<double> asRead;   // the day of the record read, if any
        std::optional<double> onDisk;   // the day of a record another session saved; nullopt: see diskAsRead
        // Takes precedence over `onDisk` and needs `asRead` to be set, because the record is
        // copied from there.
        bool diskAsRead;                // the disk still holds the record read
        std::optional<double> stored;   // the day of the record this session stored
        Result expected;
    };
    // Days are compared as whole numbers: 45001.75 on disk and 45001.2 stored fall on the same
    // day, so the stored record wins, while 45002 on disk beats 45001. The first case shows that
    // the day counts only if someone else changed the disk; a record still as it was read gives
    // way even though it is four days later.
    const Case cases[] = {
        {"stored; the disk as read, though it ended later", Day + 4, {}, true, Day, Result::Stored},
        {"stored; saved elsewhere a day earlier", Day, Day - 1, false, Day, Result::Stored},
        {"stored; saved elsewhere the same day", Day, Day + 0.75, false, Day + 0.2, Result::Stored},
        {"stored; saved elsewhere a day later", Day, Day + 1, false, Day, Result::OnDisk},
        {"stored where none was read; saved elsewhere a day later", {}, Day + 1, false, Day, Result::OnDisk},
        {"stored where none was read; saved elsewhere the same day", {}, Day, false, Day, Result::Stored},
        {"stored; the disk has lost the record", Day, {}, false, Day, Result::Stored},
        {"stored where none was read nor saved", {}, {}, false, Day, Result::Stored},
        {"not stored; saved elsewhere", Day, Day - 3, false, {}, Result::OnDisk},
        {"not stored; the disk has lost the record", Day, {}, false, {}, Result::AsRead},
        {"not stored, not read, not saved", {}, {}, false, {}, Result::None},
    };
    constexpr NodeKey Node{1, 1};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProgressRecords asRead, onDisk, stored;
        if (c.asRead)
            asRead[Node] = patternedRecord(1, *c.asRead);
        if (c.diskAsRead)
            onDisk[Node] = asRead.at(Node);
        else if (c.onDisk)
            onDisk[Node] = patternedRecord(2, *c.onDisk);
        if (c.stored)
            stored[Node] = patternedRecord(3, *c.stored);
        // Copied before the other nodes are added, so each entry holds at most the one node under
        // test. The seeds 1, 2 and 3 tell the three sources apart.
        const ProgressRecords expectedFrom[] = {{}, onDisk, asRead, stored};
        ProgressRecords others = patternedReport(5, 7); // nodes nobody stored, on disk as read
        asRead.insert(others.begin(), others.end());
        onDisk.insert(others.begin(), others.end());

        const ProgressRecords merged = mergeReports(onDisk, asRead, stored);
        const ProgressRecords &from = expectedFrom[static_cast<int>(c.expected)];
        ASSERT_EQ(merged.count(Node), from.count(Node));
        if (from.count(Node)) {
            EXPECT_TRUE(sameBytes(merged.at(Node), from.at(Node)));
        }
        // The five other nodes in section 7 must come through the merge with nothing added or
        // lost.
        EXPECT_EQ(merged.size(), others.size() + from.count(Node));
    }
}

TEST_F(ReportTest, RecordCallsBeforeAnyReportIsLoadedKeepNothing)
{
    // A failed read is the sure way to a state without a loaded report, whatever ran before in
    // this process.
    EXPECT_NE(quietRead("Pupils\\Nobody"), 0);
    ::testing::internal::CaptureStderr();
    SetRepExec(1, 1, patterned(1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no report is loaded"), std::string::npos);
    // The refused store must not show up in a later get either, which returns zeros as for an
    // empty node.
    EXPECT_TRUE(allZero(recordAt(1, 1)));
}

} // namespace

// Whatever is kept must load again: a pair that names no node is refused at the store,
// so a save never writes a file that the next start could not read.
TEST_F(ReportTest, APairThatNamesNoNodeIsNotKeptAndTheSavedFileStillLoads)
{
    ASSERT_EQ(ReadReport("Pupils\\Ivanov"), 0);
    SetRepExec(1, 1, patterned(1));
    // Sections start at 1 and items at 0, so a pair fails if either number is below its bound. (1,
    // -1) and (0, 1) sit just past one bound each, and INT32_MIN tests the far end.
    const std::pair<std::int32_t, std::int32_t> refused[] = {{0, 0}, {0, 1}, {-1, 2}, {1, -1}, {INT32_MIN, INT32_MIN}};
    for (const auto &[section, item] : refused) {
        ::testing::internal::CaptureStderr();
        SetRepExec(section, item, patterned(7));
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("names no node"), std::string::npos)
            << section << ", " << item;
        // Asking for such a pair is allowed and gives zeros; the refusal concerns the store alone.
        EXPECT_TRUE(allZero(recordAt(section, item))) << section << ", " << item;
    }
    SaveReport("Pupils\\Ivanov");
    ASSERT_EQ(quietRead("Pupils\\Ivanov"), 0) << lastStderr;
    // The valid record stored before the refused ones must survive them, the save and the new
    // read.
    EXPECT_TRUE(sameBytes(recordAt(1, 1), patterned(1)));
}
