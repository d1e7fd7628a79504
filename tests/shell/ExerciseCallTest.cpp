/*
 * Checks how one exercise is handed to its outside module: which entry point is called, with what
 * paths and file names, and what is left in the pupil's record. The fixture fixes today's date and
 * installs a fake module that copies its arguments into the seen fields before it writes a result.
 * A test prepares a node and, where the kind needs one, an earlier result with its recording on
 * disk, then calls run and compares the seen fields and the record. The seen fields hold the last
 * call only, so they are read before the next run.
 */
#include "ShellFixture.h"

#include "ExerciseCall.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "Today.h"

#include <QDate>
#include <QDir>

#include <array>
#include <cstring>

namespace {

using common::textOf;

// FileName4 is left empty to show that an empty name is not joined to the folder. RefExec 2 names
// exercise 2 of the same section, which is why the tests store the earlier result under {3, 2}.
TRecNode nodeWithFiles(std::uint8_t kind)
{
    TRecNode node = FakeModules::exercise(QStringLiteral("E"), kind, 1, QStringLiteral("\\Unit1"));
    common::setText(node.FileName1, u"f1");
    common::setText(node.FileName2, u"f2");
    common::setText(node.FileName3, u"f3");
    // FileName4 stays empty
    common::setText(node.FileName5, u"f5");
    common::setText(node.FileName6, u"f6");
    node.RefExec = 2;
    return node;
}

class ExerciseCallTest : public ShellTest {
public:
    // A fixed day makes the dates in the record predictable: 14 December 2026 is day 46370 in the
    // record's count.
    ExerciseCallTest() : today(platform::todayBackend(), [] { return QDate(2026, 12, 14); })
    {
        pupil = FakeModules::user(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
        fakes.drill = [this](const std::string &entry, TRecNode &node, const char *folder, TRecReport *record) {
            seenEntry = entry;
            seenNode = node;
            seenFolder = folder;
            // Copied before the result is written, so seenRecord shows what the caller prepared,
            // such as the name for the new recording.
            seenRecord = *record;
            // A kind that is merely viewed must replace this graded result after the call; the
            // other kinds must keep it.
            record->KindRes = KindResPercentPassed;
            record->MarkRes = 70;
            return ContinueWithNextExercise;
        };
        // Earlier results are looked up in the report that is current, so it has to be this
        // pupil's.
        fakes.currentReportFolder = "Pupils\\Ivanov";
    }

    // Gives back the module's answer, or no value when no module was called. The defaults stand
    // for exercise 5 of section 3, hence S3_5.wav in the checks.
    std::optional<std::int32_t> run(TRecNode &node, TRecReport &current, std::int32_t section = 3,
                                    std::int32_t exercise = 5)
    {
        const ExerciseCall call{42, section, exercise, "E:", &pupil, [this] { ++repaints; }};
        return callExerciseModule(call, node, current);
    }

    platform::ScopedBackend<std::function<QDate()>> today;
    TRecUser pupil;
    std::string seenEntry;
    TRecNode seenNode{};
    std::string seenFolder;
    TRecReport seenRecord{};
    int repaints = 0;
};

// Every kind of the table reaches its module with the files its row joins, the folder where
// its row puts it, and the dates of the call; the instruction alone is viewed whatever the
// module wrote. (What each row holds is pinned to the course's design in tests/contracts.)
TEST_F(ExerciseCallTest, EachKindReachesItsModuleWithItsFilesJoined)
{
    // Kinds that build on a recording reach their module only if the earlier exercise has a result
    // and its file exists. Both are prepared once for the whole table.
    TRecReport referenced{};
    referenced.KindRes = KindResViewed;
    common::setText(referenced.FileRes1, u"Pupils\\Ivanov\\S3_2.wav");
    fakes.reports["Pupils\\Ivanov"][{3, 2}] = referenced;
    course.writeFile(QStringLiteral("Pupils/Ivanov/S3_2.wav"), "RIFF");
    for (const ExerciseKind &row : ExerciseKinds) {
        SCOPED_TRACE(testing::Message() << "kind " << int(row.kind));
        TRecNode node = nodeWithFiles(row.kind);
        TRecReport current;
        std::memset(&current, 0, sizeof current);
        EXPECT_EQ(run(node, current), ContinueWithNextExercise);
        EXPECT_EQ(seenEntry, std::string(moduleName(row.module)) + "Show");
        // The folder argument has the disk in front for each kind, while PathExec gets it only
        // where the row asks for it.
        EXPECT_EQ(seenFolder, "E:\\Unit1");
        EXPECT_EQ(toStdString(seenNode.PathExec), row.folderIntoPathExec ? "E:\\Unit1" : "\\Unit1");
        const ShortString *fields[] = {&seenNode.FileName1, &seenNode.FileName2, &seenNode.FileName3,
                                       &seenNode.FileName4, &seenNode.FileName5, &seenNode.FileName6};
        const std::array<const char *, 6> given{"f1", "f2", "f3", "", "f5", "f6"};
        for (std::size_t i = 0; i < 6; ++i) {
            // Index 1 is FileName2, which takes the earlier recording, and index 4 is FileName5,
            // which takes the second recorded file for the rows that want both.
            const bool fromEarlier = (i == 1 && row.earlier != EarlierRecording::None)
                                     || (i == 4 && row.earlier == EarlierRecording::RecordingAndSecondFile);
            if (fromEarlier)
                continue; // ExercisesBuiltOnARecordingTakeItsFiles
            const std::string name = given[i];
            // A joined name is disk, path, separator and file: "E:", "\Unit1", "\" and "f1" give
            // E:\Unit1\f1. An empty name stays empty even where the row joins that field.
            EXPECT_EQ(toStdString(*fields[i]), row.joinedFiles[i] && !name.empty() ? "E:\\Unit1\\" + name : name)
                << "file " << i + 1;
        }
        EXPECT_EQ(current.DateBegin, 46370.0);
        EXPECT_EQ(current.DateEnd, 46370.0);
        EXPECT_EQ(textOf(seenRecord.FileRes1), row.recordsThePupil ? QStringLiteral("Pupils\\Ivanov\\S3_5.wav") : QString());
        EXPECT_EQ(current.KindRes, row.alwaysViewed ? KindResViewed : KindResPercentPassed);
        // The repaint callback is expected for the viewed kinds alone. The counter adds up over
        // calls, so it goes back to 0 for the next row.
        EXPECT_EQ(repaints > 0, row.alwaysViewed);
        repaints = 0;
    }
}

TEST_F(ExerciseCallTest, ExercisesBuiltOnARecordingTakeItsFiles)
{
    TRecReport referenced;
    std::memset(&referenced, 0, sizeof referenced);
    referenced.KindRes = KindResPassFail;
    common::setText(referenced.FileRes1, u"Pupils\\Ivanov\\S3_2.wav");
    common::setText(referenced.FileRes2, u"Pupils\\Ivanov\\key.wav");
    fakes.reports["Pupils\\Ivanov"][{3, 2}] = referenced;
    course.writeFile(QStringLiteral("pupils/ivanov/s3_2.wav"), "RIFF"); // found whatever its letter case
    struct Case {
        std::uint8_t kind;
        const char *file2;
        const char *file5;
    };
    // Kind 9 takes both recorded files, kinds 11 and 13 the first alone, so their FileName5 is
    // still joined to the exercise's folder. The recorded names are passed on as stored, without
    // the disk in front.
    for (const Case &c : {Case{9, "Pupils\\Ivanov\\S3_2.wav", "Pupils\\Ivanov\\key.wav"},
                          Case{11, "Pupils\\Ivanov\\S3_2.wav", "E:\\Unit1\\f5"},
                          Case{13, "Pupils\\Ivanov\\S3_2.wav", "E:\\Unit1\\f5"}}) {
        TRecNode node = nodeWithFiles(c.kind);
        TRecReport current{};
        EXPECT_EQ(run(node, current), ContinueWithNextExercise) << int(c.kind);
        EXPECT_EQ(seenEntry, "Drill02Show");
        EXPECT_EQ(toStdString(seenNode.FileName2), c.file2) << int(c.kind);
        EXPECT_EQ(toStdString(seenNode.FileName5), c.file5) << int(c.kind);
        EXPECT_EQ(toStdString(seenNode.FileName1), "E:\\Unit1\\f1") << int(c.kind);
        EXPECT_EQ(toStdString(seenNode.PathExec), "E:\\Unit1") << int(c.kind);
    }
}

// Only a recording that is there reaches the module: with nothing recorded, no module is
// called, and the record keeps its old end.
TEST_F(ExerciseCallTest, AnExerciseOnARecordingNotMadeCallsNoModule)
{
    struct Case {
        const char *what;
        std::uint8_t kind;      // of the earlier exercise's result
        const char16_t *names;  // its FileRes1
        const char *made;       // what lies in the pupil's folder
        bool called;
    };
    // A call needs two things at once: a result other than KindResNotDone and a file at the
    // recorded name. Each refused row lacks at least one of them, and the last row shows that
    // KindResInstructionOnly is enough once the file is there.
    const Case cases[] = {
        {"never done", KindResNotDone, u"", nullptr, false},
        {"never done, though a recording is there", KindResNotDone, u"Pupils\\Ivanov\\S3_2.wav", "S3_2.wav", false},
        {"left before a phrase was kept", KindResInstructionOnly, u"Pupils\\Ivanov\\S3_2.wav", nullptr, false},
        {"done, naming no recording", KindResViewed, u"", nullptr, false},
        {"the name is a folder's", KindResViewed, u"Pupils\\Ivanov\\S3_2.wav", "S3_2.wav/", false},
        {"recorded", KindResInstructionOnly, u"Pupils\\Ivanov\\S3_2.wav", "S3_2.wav", true},
    };
    for (const Case &c : cases) {
        // Removes what the case before put on disk; a recording left there would let a later case
        // reach the module.
        QDir(course.filePath(QStringLiteral("Pupils"))).removeRecursively();
        if (c.made && QString::fromLatin1(c.made).endsWith(u'/'))
            course.makeFolder(QStringLiteral("Pupils/Ivanov/") + QString::fromLatin1(c.made));
        else if (c.made)
            course.writeFile(QStringLiteral("Pupils/Ivanov/") + QString::fromLatin1(c.made), "RIFF");
        TRecReport referenced{};
        referenced.KindRes = c.kind;
        common::setText(referenced.FileRes1, c.names);
        fakes.reports["Pupils\\Ivanov"][{3, 2}] = referenced;
        fakes.calls.clear();
        for (const std::uint8_t kind : {9, 11, 13}) {
            TRecNode node = nodeWithFiles(kind);
            TRecReport current{};
            // A value no call would write. Finding 123 afterwards proves the end date was left
            // alone, while the begin date is set even when no module is called.
            current.DateEnd = 123;
            EXPECT_EQ(run(node, current).has_value(), c.called) << c.what << ", kind " << int(kind);
            // The separate question must agree with the call itself: it names exercise 2 exactly
            // when run gives no value.
            EXPECT_EQ(missingEarlierExercise(3, node), c.called ? std::nullopt : std::optional<std::int32_t>(2))
                << c.what;
            EXPECT_EQ(current.DateBegin, 46370.0) << c.what;
            EXPECT_EQ(current.DateEnd, c.called ? 46370.0 : 123.0) << c.what;
        }
        EXPECT_EQ(fakes.callsTo("Drill02Show").size(), c.called ? 3u : 0u) << c.what;
    }
    EXPECT_EQ(missingEarlierExercise(3, nodeWithFiles(8)), std::nullopt) << "kind 8 records, it plays nothing earlier";
}

TEST_F(ExerciseCallTest, TheRecordingIsNamedWithASeparatorAndCutTo255)
{
    TRecNode node = nodeWithFiles(8);
    TRecReport current{};
    run(node, current, 1, 12);
    // Without the separator, exercise 12 of section 1 and exercise 2 of section 11 would both be
    // S112 and overwrite each other's recording.
    EXPECT_EQ(textOf(seenRecord.FileRes1), QStringLiteral("Pupils\\Ivanov\\S1_12.wav"));
    run(node = nodeWithFiles(8), current, 11, 2);
    EXPECT_EQ(textOf(seenRecord.FileRes1), QStringLiteral("Pupils\\Ivanov\\S11_2.wav"));

    pupil = FakeModules::user(QString(250, u'p'), QStringLiteral("Петя"));
    // The 250 letters and the five characters of \S3_5 make 255, so the extension falls off.
    EXPECT_EQ(pupilRecordingName(pupil, 3, 5), std::string(250, 'p') + "\\S3_5");
}

TEST_F(ExerciseCallTest, AJoinedNameIsCutTo255Bytes)
{
    TRecNode node = nodeWithFiles(6);
    common::setText(node.FileName1, QString(250, u'x'));
    TRecReport current{};
    run(node, current);
    // The folder with its separators takes 9 bytes, so 246 of the 250 letters fit and the last
    // four are dropped. The cut falls at the end, and the folder stays whole.
    EXPECT_EQ(seenNode.FileName1.length, 255);
    EXPECT_EQ(toStdString(seenNode.FileName1), "E:\\Unit1\\" + std::string(246, 'x'));
}

TEST_F(ExerciseCallTest, TheAddressModuleWorksOnTheRunnersOwnCopy)
{
    fakes.drill = [](const std::string &, TRecNode &node, const char *, TRecReport *) {
        common::setText(node.Title, u"changed by the module");
        return 0;
    };
    // Kind 16 hands its module the caller's own node, so the changed title is seen here. Kind 14
    // below hands over a copy, and the caller's title stays as it was.
    TRecNode node = nodeWithFiles(16);
    TRecReport current{};
    run(node, current);
    EXPECT_EQ(textOf(node.Title), QStringLiteral("changed by the module"));
    TRecNode byValue = nodeWithFiles(14);
    run(byValue, current);
    EXPECT_EQ(textOf(byValue.Title), QStringLiteral("E"));
}

} // namespace
