// The answer log: its lines, appending (also from two processes at once), damaged lines,
// and the cap with the oldest attempts rolled into the archive of the day.

#include "AnswerLog.h"
#include "AttemptHeadsFile.h"
#include "AttemptJson.h"
#include "FileLock.h"
#include "U_ReportDataType.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The same n and itemCount give an equal attempt each time, so tests compare what they read with a
// fresh call instead of keeping copies. The exercise equals n and identifies the attempt. For n =
// 7 it began 427 seconds before its end, carries remarkOf and has a mark of 57; for n = 3 it has
// no start.
Attempt attemptNumber(int n, int itemCount = 2)
{
    Attempt attempt;
    // A fixed offset of three hours keeps the written time the same whatever time zone the
    // computer is set to.
    attempt.time = QDateTime(QDate(2026, 3, 2), QTime(9, 30).addSecs(n), Qt::OffsetFromUTC, 3 * 3600);
    // Every third written before logs kept the start.
    if (n % 3 != 0)
        attempt.began = attempt.time.addSecs(-60 * n - 7);
    // Every seventh the teacher's re-marking of a run of the day before.
    if (n % 7 == 0)
        attempt.remarkOf = attempt.time.addDays(-1);
    attempt.section = 2;
    attempt.exercise = n;
    attempt.kind = 15;
    attempt.title = QStringLiteral("Пропуски «%1»").arg(n);
    attempt.result = AttemptResult{KindResPercentPassed, 50 + n % 50};
    // Odd items are right and even ones wrong, and the number in the task keeps them distinct.
    for (int i = 1; i <= itemCount; ++i)
        attempt.items.push_back(AttemptItem{QStringLiteral("I ___ a pupil. %1").arg(i), QStringLiteral("am"),
                                            {QStringLiteral("am"), QStringLiteral("'m")}, i % 2 == 1});
    // Only the first item gets a key, so an attempt with two items covers an item with the
    // optional field and one without. With no items there is no front() to touch.
    if (itemCount > 0)
        attempt.items.front().key = {QStringLiteral("[am|'m]")};
    return attempt;
}

TEST(AttemptLine, AnAttemptComesBackFromItsLineUnchanged)
{
    // A spoken attempt has neither items nor a result, only a recording and its takes; the second
    // take leaves both texts empty, which must survive the trip as well.
    Attempt spoken = attemptNumber(1, 0);
    spoken.kind = 5;
    spoken.result = std::nullopt;
    spoken.recording = QStringLiteral("Pupils\\Ivanov\\S1_2.wav");
    spoken.takes = {{1, 0, 22050, QStringLiteral("think"), QStringLiteral("/opt/course/Disk1/Unit1/Sounds/think.wav")},
                    {2, 22050, 11025, {}, {}}};
    // Number 7 carries a start and a remarkOf, number 8 a start alone, so the optional re-marking
    // field is covered both present and absent.
    for (const Attempt &attempt : {attemptNumber(7), attemptNumber(8), spoken}) {
        const QByteArray line = attemptLine(attempt);
        EXPECT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(line.count('\n'), 1) << "one attempt, one line";
        // attemptOfLine takes the line without its line break, which attemptLine does write, so
        // the last byte is taken off first.
        const auto read = attemptOfLine(QByteArrayView(line).chopped(1));
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(read.value(), attempt);
    }
}

TEST(AttemptLine, ALineThatHoldsNoAttemptSaysWhy)
{
    struct Row {
        const char *name;
        QByteArray line;
        const char *problem;
    };
    const QByteArray good = attemptLine(attemptNumber(1)).chopped(1);
    // A row breaks one thing and names the fragment its message must hold. The newer version has
    // no section or exercise either, yet the version must be what is reported, so it is checked
    // before the other fields. Items are counted from 1 in messages.
    const Row rows[] = {
        {"cut off", good.left(good.size() / 2), "not JSON"},
        {"no object", "[1,2]", "not a JSON object"},
        {"no version", R"({"time":"2026-03-02T09:30:00+03:00","section":1,"exercise":1,"kind":7})", "no version"},
        {"a newer version", R"({"version":2,"time":"2026-03-02T09:30:00+03:00"})", "version 2"},
        {"no time", R"({"version":1,"section":1,"exercise":1,"kind":7})", "\"time\""},
        {"a broken number", R"({"version":1,"time":"2026-03-02T09:30:00+03:00","section":1.5,"exercise":1,"kind":7})",
         "\"section\""},
        {"a broken result",
         R"({"version":1,"time":"2026-03-02T09:30:00+03:00","section":1,"exercise":1,"kind":7,"result":"86"})",
         "\"result\""},
        {"a broken item",
         R"({"version":1,"time":"2026-03-02T09:30:00+03:00","section":1,"exercise":1,"kind":7,"items":[{"task":"x"}]})",
         "item 1"},
        {"a broken key",
         R"({"version":1,"time":"2026-03-02T09:30:00+03:00","section":1,"exercise":1,"kind":7,"items":[{"task":"x",)"
         R"("answer":"y","accepted":["z"],"right":false,"key":"z"}]})",
         "item 1"},
        {"a broken start",
         R"({"version":1,"time":"2026-03-02T09:30:00+03:00","section":1,"exercise":1,"kind":7,"result":null,)"
         R"("began":"this morning"})",
         "\"began\""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto read = attemptOfLine(row.line);
        // Fatal, because error() has a meaning only for a line that was refused.
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().contains(QLatin1String(row.problem))) << read.error().toStdString();
    }
}

// The journal takes a line's head from its start; a line written some other way (here its
// fields in another order) is read whole, to the same head.
TEST(AttemptLine, TheHeadIsTheSameTakenFromTheLinesStartOrReadWhole)
{
    Attempt clockSetBack = attemptNumber(4);
    // The start now lies 90 seconds after the end. Such a span is not a length of time, and the
    // head is expected to hold no seconds rather than a negative number.
    clockSetBack.began = clockSetBack.time.addSecs(90);
    Attempt noResult = attemptNumber(5);
    noResult.result = std::nullopt;
    Attempt remark = attemptNumber(6);
    remark.remarkOf = remark.time.addDays(-1);
    // The seconds follow from attemptNumber: number 2 took 60 × 2 + 7 = 127 and number 5 took 307.
    // Numbers 3 and 6 are multiples of three and have no start, so they have no seconds.
    const struct {
        const char *name;
        Attempt attempt;
        std::optional<std::int32_t> seconds;
        bool remark = false;
    } rows[] = {
        {"began and ended", attemptNumber(2), 127},
        {"without its start", attemptNumber(3), std::nullopt},
        {"the clock set back while it ran", clockSetBack, std::nullopt},
        {"no result", noResult, 307},
        {"the teacher's re-marking", remark, std::nullopt, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray line = attemptLine(row.attempt).chopped(1);
        // Qt's JSON object keeps its keys sorted, so parsing and writing again changes the order
        // of the fields but not their content.
        const QByteArray reordered = QJsonDocument::fromJson(line).toJson(QJsonDocument::Compact);
        // If the log ever wrote its fields in sorted order the two lines would be equal and the
        // slower path would go untested; this check would then say so.
        ASSERT_NE(reordered, line);
        for (const QByteArray &written : {line, reordered}) {
            const auto head = headOfLine(written);
            ASSERT_TRUE(head) << head.error().toStdString();
            EXPECT_EQ(head.value(), (AttemptHead{row.attempt.time.date(), row.attempt.section, row.attempt.exercise,
                                                 row.attempt.result, row.seconds, row.remark}));
        }
    }
}

// Each test gets two folders that vanish with it: one plays the pupil's folder, the other takes
// the attempts that could not be written there.
class AnswerLogFolder : public ::testing::Test {
protected:
    // Attempts that cannot be written wait in the local state folder: this test's own.
    AnswerLogFolder() { qputenv("XDG_STATE_HOME", state.path().toUtf8()); }
    ~AnswerLogFolder() override { qunsetenv("XDG_STATE_HOME"); }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    // A file that is missing or cannot be opened reads as empty, so a check on the content fails
    // without a message about the file.
    QByteArray bytesOf(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opening for writing empties the file, so a caller that wants to add to it passes the old
    // bytes and the new ones together. The bytes are on disk on return, when the QFile closes.
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QTemporaryDir state;
};

TEST_F(AnswerLogFolder, AppendedAttemptsAreReadBackInTheirOrder)
{
    const AnswerLog log(folder.path());
    for (int n = 1; n <= 3; ++n)
        ASSERT_TRUE(log.append(attemptNumber(n)));
    const AnswerLogReading reading = log.read();
    EXPECT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
    EXPECT_EQ(reading.attempts, (std::vector<Attempt>{attemptNumber(1), attemptNumber(2), attemptNumber(3)}));
    EXPECT_EQ(bytesOf(QStringLiteral("Answers.jsonl")).count('\n'), 3);
    // The lock is a file of its own beside the log; one left behind would make the next writer
    // wait.
    EXPECT_FALSE(QFile::exists(log.lockFile())) << "the lock outlived the append";
}

TEST_F(AnswerLogFolder, ADamagedLineIsSkippedAndReportedAndTheRestIsRead)
{
    struct Row {
        const char *name;
        QByteArray damage;
        bool endsTheFile; // a write cut off by a crash: the next attempt starts a line of its own
        const char *problem;
    };
    const Row rows[] = {
        {"garbage between attempts", "@@@ not an attempt\n", false, "Answers.jsonl, line 2"},
        {"a newer version", R"({"version":9})" "\n", false, "Answers.jsonl, line 2: version 9"},
        {"a line cut off at its end", attemptLine(attemptNumber(5)).left(40), true, "Answers.jsonl, line 2"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(path(QStringLiteral("Answers.jsonl")));
        const AnswerLog log(folder.path());
        ASSERT_TRUE(log.append(attemptNumber(1)));
        // When the damage ends the file, attempt 2 is not written by hand but appended below,
        // which is the case under test.
        const QByteArray after = row.endsTheFile ? QByteArray() : attemptLine(attemptNumber(2));
        writeBytes(QStringLiteral("Answers.jsonl"), bytesOf(QStringLiteral("Answers.jsonl")) + row.damage + after);
        if (row.endsTheFile) {
            // The 40 bytes left by the cut have no line break. An append that simply continued
            // there would glue attempt 2 to them and lose it too.
            ASSERT_TRUE(log.append(attemptNumber(2)));
        }

        const AnswerLogReading reading = log.read();
        EXPECT_EQ(reading.attempts, (std::vector<Attempt>{attemptNumber(1), attemptNumber(2)}));
        ASSERT_EQ(reading.problems.size(), 1);
        EXPECT_TRUE(reading.problems[0].startsWith(QLatin1String(row.problem))) << reading.problems[0].toStdString();
    }
}

TEST_F(AnswerLogFolder, PastItsCapTheOldestAttemptsGoToTheArchiveOfTheDay)
{
    // Lines differ a little in length, with or without a start or a remarkOf, so the cap is about
    // six lines, not exactly six.
    const qsizetype lineSize = attemptLine(attemptNumber(10)).size();
    const AnswerLog::Limits limits{lineSize * 6, std::chrono::seconds(5)};
    const AnswerLog log(folder.path(), limits);
    const QDate monday(2026, 3, 2);
    const QDate tuesday(2026, 3, 3);
    std::vector<Attempt> written;
    for (int n = 10; n < 30; ++n) {
        written.push_back(attemptNumber(n));
        // Numbers 10 to 19 go in on Monday and 20 to 29 on Tuesday. The attempts' own times are
        // all on 2 March, so the archive is chosen by the day passed here and not by the attempt.
        ASSERT_TRUE(log.append(written.back(), n < 20 ? monday : tuesday));
        // Checked after each append, so the oldest lines must have moved out by the time append
        // returns, not at the next call.
        ASSERT_LE(QFileInfo(log.currentFile()).size(), limits.capBytes) << "after attempt " << n;
    }

    EXPECT_TRUE(QFile::exists(log.archiveFile(monday)));
    EXPECT_TRUE(QFile::exists(log.archiveFile(tuesday)));
    const AnswerLogReading reading = log.read();
    EXPECT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
    // read() joins the archives and the current log oldest first, so comparing whole vectors
    // catches a lost, doubled or misplaced attempt alike.
    EXPECT_EQ(reading.attempts, written) << "an attempt was lost or doubled in the roll-over";
    const AnswerLogReading current = log.readCurrent();
    ASSERT_FALSE(current.attempts.empty());
    EXPECT_EQ(current.attempts.back(), written.back());
    // Fewer attempts than were written shows that readCurrent leaves the archives out, while the
    // newest attempt must still be in the current file.
    EXPECT_LT(current.attempts.size(), written.size());
}

// Builds the expected heads straight from the attempts, without going through a log line or a
// heads file.
std::vector<AttemptHead> headsOf(const std::vector<Attempt> &attempts)
{
    std::vector<AttemptHead> heads;
    for (const Attempt &attempt : attempts)
        heads.push_back(AttemptHead{attempt.time.date(), attempt.section, attempt.exercise, attempt.result,
                                    secondsSpent(attempt.began, attempt.time), attempt.remarkOf.isValid()});
    return heads;
}

// Drops where each line lies and keeps the head alone, so an index can be compared with the heads
// of the attempts written.
std::vector<AttemptHead> headsOf(const AnswerLogIndex &index)
{
    std::vector<AttemptHead> heads;
    for (const AnswerLogIndex::Entry &entry : index.attempts)
        heads.push_back(entry.head);
    return heads;
}

// The heads file matches its log when it lists exactly the lines a reading of the log finds.
void expectHeadsFileMatches(const QString &logFile)
{
    SCOPED_TRACE(logFile.toStdString());
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The size of the log is what the heads file is held against; when the two do not fit there is
    // no list, which has to be ruled out before it is dereferenced.
    const auto listed = heads_file::read(logFile, bytes.size());
    ASSERT_TRUE(listed) << "the heads file does not match its log";
    // The expected side is a fresh scan of the log's bytes, so places and heads are both compared,
    // and lines that hold no attempt too.
    EXPECT_EQ(*listed, indexedLinesOf(bytes, nullptr));
}

TEST_F(AnswerLogFolder, TheHeadsFileFollowsEveryAppendAndTheRollOver)
{
    // Room for about five lines against fourteen appends, so the log rolls over on the way. All go
    // in on one day, which leaves one archive and the current log: the two files expected below.
    const AnswerLog::Limits limits{attemptLine(attemptNumber(10)).size() * 5, std::chrono::seconds(5)};
    const AnswerLog log(folder.path(), limits);
    const QDate monday(2026, 3, 2);
    std::vector<Attempt> written;
    for (int n = 10; n < 24; ++n) {
        written.push_back(attemptNumber(n));
        ASSERT_TRUE(log.append(written.back(), monday));
        // Matching after each append includes the one that rolls over, when lines leave the
        // current log and the places of the rest shift.
        expectHeadsFileMatches(log.currentFile());
    }
    ASSERT_TRUE(QFile::exists(log.archiveFile(monday)));
    expectHeadsFileMatches(log.archiveFile(monday));

    const AnswerLogIndex index = log.index();
    EXPECT_TRUE(index.problems.isEmpty()) << index.problems.join(u'\n').toStdString();
    EXPECT_EQ(headsOf(index), headsOf(written));
    ASSERT_EQ(index.files.size(), 2);
    for (std::size_t i = 0; i < index.attempts.size(); ++i) {
        // Reads the full line from the place the entry records. Heads alone could be right while
        // their places were off; this comparison tells.
        const auto attempt = index.attempt(index.attempts[i]);
        ASSERT_TRUE(attempt) << attempt.error().toStdString();
        EXPECT_EQ(attempt.value(), written[i]) << "the heads file points at the wrong line";
    }
}

// Whatever happened to the heads file or behind its back, the index is the log's own, and
// the next append makes the heads file match again.
TEST_F(AnswerLogFolder, AHeadsFileThatDoesNotMatchItsLogIsNotTrusted)
{
    // attemptsLeft is how many attempts the log itself holds after the damage: 3 when only the
    // heads file suffers, 1 when the log is cut, 4 when a line is added by hand.
    struct Row {
        const char *name;
        std::function<void()> damage;
        int attemptsLeft;
    };
    const QString logName = QStringLiteral("Answers.jsonl");
    const QString headsName = QStringLiteral("Answers.heads");
    const Row rows[] = {
        {"the heads file deleted", [&] { QFile::remove(path(headsName)); }, 3},
        {"a line added to the log by hand",
         [&] { writeBytes(logName, bytesOf(logName) + attemptLine(attemptNumber(4))); }, 4},
        {"the log cut to its first line",
         [&] { writeBytes(logName, attemptLine(attemptNumber(1))); }, 1},
        {"the heads file cut inside a record",
         [&] { writeBytes(headsName, bytesOf(headsName).chopped(7)); }, 3},
        {"the heads file not a heads file", [&] { writeBytes(headsName, "not heads"); }, 3},
        {"a record pointing past the log",
         [&] {
             QByteArray heads = bytesOf(headsName);
             // The index comes to 64 and rests on the layout of the heads file. If that layout
             // changes, this sum has to follow, or the damage falls on some other byte and the row
             // tests something else.
             heads[16 + 40 + 8] = '\x7f'; // the second line's length, far beyond the log
             writeBytes(headsName, heads);
         },
         3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Both files go, so that a row does not start from what the one before it left behind.
        QFile::remove(path(logName));
        QFile::remove(path(headsName));
        const AnswerLog log(folder.path());
        std::vector<Attempt> written;
        for (int n = 1; n <= 3; ++n) {
            written.push_back(attemptNumber(n));
            ASSERT_TRUE(log.append(written.back()));
        }
        row.damage();
        // Shrinks the expected list when the log was cut. The minimum keeps it from growing to 4
        // with a default attempt; the real fourth is added on the next line.
        written.resize(std::min<std::size_t>(written.size(), static_cast<std::size_t>(row.attemptsLeft)));
        if (row.attemptsLeft > 3)
            written.push_back(attemptNumber(4));

        // Asked before any further append, so the heads file is still the damaged one and the
        // answer has to come from the log.
        const AnswerLogIndex index = log.index();
        EXPECT_TRUE(index.problems.isEmpty()) << index.problems.join(u'\n').toStdString();
        EXPECT_EQ(headsOf(index), headsOf(written));

        written.push_back(attemptNumber(9));
        // One append has to repair the heads file as a whole, earlier lines included, and not just
        // add its own record to a list that was wrong.
        ASSERT_TRUE(log.append(written.back()));
        expectHeadsFileMatches(log.currentFile());
        EXPECT_EQ(headsOf(log.index()), headsOf(written));
    }
}

TEST_F(AnswerLogFolder, ALineThatHoldsNoAttemptIsReportedAlsoThroughTheHeadsFile)
{
    const AnswerLog log(folder.path());
    ASSERT_TRUE(log.append(attemptNumber(1)));
    writeBytes(QStringLiteral("Answers.jsonl"), bytesOf(QStringLiteral("Answers.jsonl")) + "@@@ not an attempt\n");
    ASSERT_TRUE(log.append(attemptNumber(2)));
    expectHeadsFileMatches(log.currentFile());

    const AnswerLogIndex index = log.index();
    EXPECT_EQ(headsOf(index), headsOf({attemptNumber(1), attemptNumber(2)}));
    ASSERT_EQ(index.problems.size(), 1);
    EXPECT_TRUE(index.problems[0].startsWith(QLatin1String("Answers.jsonl, line 2: "))) << index.problems[0].toStdString();
}

TEST_F(AnswerLogFolder, AFolderThatIsGoneIsAFailureNamingIt)
{
    // The folder was never made. Appending must not create it, but fail with its path in the
    // message.
    const QString gone = path(QStringLiteral("no-such-pupil"));
    const auto appended = AnswerLog(gone).append(attemptNumber(1));
    ASSERT_FALSE(appended);
    EXPECT_TRUE(appended.error().contains(gone));
}

// An attempt that cannot go into the log waits on this computer, the failure says where,
// and the next attempt that can be written takes it along, before itself.
TEST_F(AnswerLogFolder, AnAttemptThatCannotBeWrittenWaitsAndGoesInWithTheNext)
{
    using namespace std::chrono_literals;
    const QString pupil = path(QStringLiteral("Ivanov"));
    const QString away = path(QStringLiteral("Ivanov.away"));
    // Owned here so that the second case can take the lock in fail and give it up in repair; if a
    // check ends the test early, it is released on the way out.
    std::unique_ptr<FileLock> heldElsewhere;
    struct Case {
        const char *what;
        std::function<void()> fail, repair;
        const char *said;
    };
    // fail makes the log unwritable and repair undoes exactly that, so the same steps serve both
    // cases; said is a fragment of the message that names the cause.
    const Case cases[] = {
        {"the folder is gone", [&] { ASSERT_TRUE(QDir().rename(pupil, away)); },
         [&] { ASSERT_TRUE(QDir().rename(away, pupil)); }, "папки ученика"},
        {"another session holds the log",
         [&] {
             heldElsewhere = std::make_unique<FileLock>(AnswerLog(pupil).lockFile());
             ASSERT_TRUE(heldElsewhere->lock());
         },
         [&] { heldElsewhere.reset(); }, "журнал ответов занят: его записывает"},
    };
    // Counts on across the cases, so the first uses attempts 1 to 3 and the second 4 to 6. An
    // attempt left over from the first would be noticed in the second.
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(pupil).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pupil));
        // The cap is far above three attempts, so nothing rolls over here, and 200 ms keeps the
        // case with the held lock short.
        const AnswerLog log(pupil, {4 * 1024 * 1024, 200ms});
        ASSERT_TRUE(log.append(attemptNumber(++number)));
        c.fail();
        const int waiting = ++number;
        const auto failed = log.append(attemptNumber(waiting));
        ASSERT_FALSE(failed);
        EXPECT_NE(failed.error().indexOf(QString::fromUtf8(c.said)), -1) << qPrintable(failed.error());
        const QStringList kept = QDir(state.filePath(QStringLiteral("MirvellEnglish/recovery"))).entryList({"*.answers.jsonl"});
        // One waiting file holds the one failed attempt, and the message must give its name so
        // that it can be found.
        ASSERT_EQ(kept.size(), 1);
        EXPECT_NE(failed.error().indexOf(kept.front()), -1) << qPrintable(failed.error());
        c.repair();

        ASSERT_TRUE(log.append(attemptNumber(++number)));
        const AnswerLogReading read = log.read();
        EXPECT_TRUE(read.problems.empty());
        // Three although only two appends succeeded: the last one brought the waiting attempt in.
        // With number at 3 the loop expects 1, 2 and 3, so the waiting one stands before the one
        // that carried it.
        ASSERT_EQ(read.attempts.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(read.attempts[static_cast<std::size_t>(i)], attemptNumber(number - 2 + i)) << i;
        // The waiting file must be gone once its attempt is in the log, or it would go in a second
        // time; the next case also counts on finding one file only.
        EXPECT_TRUE(QDir(state.filePath(QStringLiteral("MirvellEnglish/recovery"))).entryList({"*.answers.jsonl"}).isEmpty());
        // The index the journal reads agrees with the log.
        EXPECT_EQ(log.index().attempts.size(), 3u);
    }
}

// Run as a child process by the test below: appends MIRVELL_LOG_COUNT attempts numbered
// from MIRVELL_LOG_FIRST to the log in MIRVELL_LOG_FOLDER.
TEST(AnswerLogChild, AppendsItsShare)
{
    // In an ordinary run the variable is not set and the test skips itself; only the parent below
    // sets it.
    const QString folder = qEnvironmentVariable("MIRVELL_LOG_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of TwoProcessesAppendingKeepEveryAttempt";
    const int first = qEnvironmentVariableIntValue("MIRVELL_LOG_FIRST");
    const int count = qEnvironmentVariableIntValue("MIRVELL_LOG_COUNT");
    const AnswerLog log(folder);
    for (int n = first; n < first + count; ++n) {
        // Twelve items make a long line. The parent builds its expected attempts with the same 12,
        // so the two numbers must change together.
        const auto appended = log.append(attemptNumber(n, 12));
        ASSERT_TRUE(appended) << appended.error().toStdString();
    }
}

TEST_F(AnswerLogFolder, TwoProcessesAppendingKeepEveryAttempt)
{
    constexpr int Count = 60;
    std::vector<std::unique_ptr<QProcess>> children;
    // The children write 1000 to 1059 and 2000 to 2059, so an attempt's exercise tells which
    // process it came from.
    for (int first : {1000, 2000}) {
        auto child = std::make_unique<QProcess>();
        // This environment also holds the state folder the fixture has set, so an attempt a child
        // could not write waits in this test's folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIRVELL_LOG_FOLDER"), folder.path());
        environment.insert(QStringLiteral("MIRVELL_LOG_FIRST"), QString::number(first));
        environment.insert(QStringLiteral("MIRVELL_LOG_COUNT"), QString::number(Count));
        child->setProcessEnvironment(environment);
        // The children's output goes into this run's own, so a failed check inside a child can be
        // read here.
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        // The child is this same program. The filter limits it to the one test that does its
        // share; without it the child would run this test as well and start children of its own.
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AnswerLogChild.*")});
        children.push_back(std::move(child));
    }
    // Waiting starts only after both are running, or they would append one after the other and
    // never meet at the lock.
    for (const auto &child : children) {
        ASSERT_TRUE(child->waitForFinished(60000));
        EXPECT_EQ(child->exitCode(), 0);
    }

    const AnswerLogReading reading = AnswerLog(folder.path()).read();
    EXPECT_TRUE(reading.problems.isEmpty()) << reading.problems.join(u'\n').toStdString();
    ASSERT_EQ(reading.attempts.size(), std::size_t(2 * Count));
    std::map<int, int> lastOfEach; // each process's attempts stay in its own order
    for (const Attempt &attempt : reading.attempts) {
        // 1059 / 1000 gives 1 and 2000 / 1000 gives 2. A process not seen yet starts at 0 in the
        // map, below any number written.
        const int process = attempt.exercise / 1000;
        // How the two processes interleave is left open; only the order within each is fixed, and
        // strictly rising numbers also rule out doubles.
        EXPECT_GT(attempt.exercise, lastOfEach[process]);
        lastOfEach[process] = attempt.exercise;
        EXPECT_EQ(attempt, attemptNumber(attempt.exercise, 12));
    }
    // The heads file was written by both processes in turn and must still list exactly the lines
    // of the finished log.
    expectHeadsFileMatches(QDir(folder.path()).filePath(QStringLiteral("Answers.jsonl")));
}

} // namespace
