// Accepting an answer the key missed, on a copy of the sample course with the real course
// database, pupil list and progress service: the key file takes the answer and nothing
// else, exactly the pupils whose last attempt it betters are re-marked, a better mark
// stored before stays, the others' files keep every byte, and a pupil's workstation saving
// the same progress meanwhile loses nothing.

#include "AnswerAcceptance.h"
#include "AnswerLog.h"
#include "ClassJournal.h"
#include "ModuleFunctions.h"
#include "ProgressRecord.h"
#include "ReportFile.h"
#include "TemporaryCourse.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

// The sample's sentence translation and its text with gaps.
constexpr std::int32_t Section = 3;
constexpr std::int32_t Translation = 5;
constexpr std::int32_t Gaps = 6;
constexpr std::int32_t Dictation = 9;

// An item is matched to the material by its task text, and a text the material lacks is refused,
// so these sentences have to be spelled as in the sample.
const QString Eleven = QStringLiteral("Мне одиннадцать лет.");
const QString Name = QStringLiteral("Меня зовут Анна.");
const QString School = QStringLiteral("Я хожу в школу каждый день.");

// The answer is read as UTF-8 because one refusal row below holds a character outside ASCII.
AttemptItem typed(const QString &task, const char *answer, bool right)
{
    return AttemptItem{task, QString::fromUtf8(answer), {QStringLiteral("—")}, right};
}

// The minute orders a pupil's attempts within the day. The mark also picks the kind of result: 70
// and above passes, so 100 is a pass while 50, 33 and 0 are failures.
Attempt translationAttempt(int minute, std::vector<AttemptItem> items, std::int32_t mark)
{
    Attempt attempt;
    attempt.time = QDateTime(QDate(2026, 12, 1), QTime(10, minute));
    attempt.section = Section;
    attempt.exercise = Translation;
    attempt.kind = 14;
    attempt.title = QStringLiteral("Переведите предложения на английский");
    attempt.result = AttemptResult{mark >= 70 ? KindResPercentPassed : KindResPercentFailed, mark};
    attempt.items = std::move(items);
    return attempt;
}

// Three pupils cover the three outcomes of a re-marking: a better mark that is stored, a better
// mark that stays below the stored one, and a last attempt with nothing to gain. The modules here
// are the real ones, so the course files must be in place before they start and the journal loads
// last.
class AnswerAcceptanceTest : public ::testing::Test {
protected:
    AnswerAcceptanceTest()
    {
        course.copyFrom(QStringLiteral(MIRVELL_SAMPLE_DIR));
        // Ivanov: his last attempt has the missed answer. Smirnova: hers too, but she kept
        // a better mark before. Kozlov: only an older attempt has it.
        storeResult("Ivanov", progressRecord(KindResPercentFailed, 50, 46000));
        // The stored 90 is deliberately above the 33 of her logged attempt, so a re-marking that
        // wrote its result without comparing would lower it.
        storeResult("Smirnova", progressRecord(KindResPercentPassed, 90, 46000));
        storeResult("Kozlov", progressRecord(KindResPercentPassed, 75, 46000));
        const AttemptItem name = typed(Name, "My name is Anna.", true);
        log("Ivanov", translationAttempt(1, {name, typed(Eleven, "I'm eleven years.", false)}, 50));
        // The answer differs from the one that will join the key in case, in the short form and in
        // the full stop, yet it is expected to turn right, so the marking has to see past all
        // three. One right of three gives 33; two of three will give 67.
        log("Smirnova", translationAttempt(2, {name, typed(Eleven, "i am eleven years", false), typed(School, "I go school", false)},
                                           33));
        log("Kozlov", translationAttempt(3, {name, typed(Eleven, "I'm eleven years.", false)}, 50));
        // This later attempt is fully right, so the older one with the missed answer must no
        // longer count for this pupil.
        log("Kozlov", translationAttempt(4, {name, typed(Eleven, "I am eleven.", true)}, 100));
        EXPECT_EQ(DBInit("InitDB.inr", 1), 0);
        EXPECT_EQ(PupilbaseInit("UserList.dat", true), 0);
        // The pupil list comes from the module started just above, so loading the journal any
        // earlier would have no list to read.
        journal.load(PupilbaseGetUserList());
    }
    ~AnswerAcceptanceTest() override
    {
        // The modules are called without a handle and so keep their state between tests; they are
        // closed in the reverse order of their start.
        PupilbaseDestroy();
        DBDestroy();
    }

    // Writes a whole progress file holding just the translation's record, so a pupil starts with
    // no result for the other exercises.
    void storeResult(const char *pupil, const TRecReport &record) const
    {
        course.writeFile(QStringLiteral("Pupils/%1/%2").arg(QLatin1String(pupil), QLatin1String(ProgressFileName)),
                         progressFileBytes({{{Section, Translation}, record}}));
    }
    void log(const char *pupil, const Attempt &attempt) const
    {
        ASSERT_TRUE(AnswerLog(course.filePath(QStringLiteral("Pupils/") + QLatin1String(pupil))).append(attempt));
    }
    // A file that cannot be read fails the test, while a missing record does not: both give back a
    // "not done" result, which the caller's check on the mark then shows up.
    TRecReport storedResult(const char *pupil, NodeKey node) const
    {
        const auto records = readProgressFile(
            course.readFile(QStringLiteral("Pupils/%1/%2").arg(QLatin1String(pupil), QLatin1String(ProgressFileName))));
        EXPECT_TRUE(records) << (records ? "" : qPrintable(records.error()));
        // The default iterator stands in when the file could not be read. It is not compared with
        // anything, since the condition below tests records first.
        const auto found = records ? records.value().find(node) : ProgressRecords::const_iterator();
        return records && found != records.value().end() ? found->second : progressRecord(KindResNotDone);
    }
    // Gives the position in journal.pupils(), the number a Remark carries in its pupil field, or
    // -1 when no name starts that way.
    int pupilNamed(const QString &start) const
    {
        for (std::size_t i = 0; i < journal.pupils().size(); ++i) {
            if (journal.pupils()[i].name.startsWith(start))
                return static_cast<int>(i);
        }
        return -1;
    }
    // An empty log gives a default Attempt, so the checks that follow fail instead of back() being
    // called on an empty vector.
    Attempt lastAttemptOf(const char *pupil) const
    {
        const AnswerLogReading read = AnswerLog(course.filePath(QStringLiteral("Pupils/") + QLatin1String(pupil))).read();
        return read.attempts.empty() ? Attempt() : read.attempts.back();
    }

    TemporaryCourse course;
    ClassJournal journal;
};

TEST_F(AnswerAcceptanceTest, TheAnswerJoinsItsKeyLineAndTheBetteredLastAttemptsAreReMarked)
{
    const QByteArray keyBefore = course.readFile(QStringLiteral("Disk1/Unit3/Key/key.txt"));
    const auto kozlovBefore = course.filesBelow(QStringLiteral("Pupils/Kozlov"));
    auto prepared = AnswerAcceptance::prepare(course.path(), lastAttemptOf("Ivanov"), 1);
    ASSERT_TRUE(prepared) << qPrintable(prepared.error());
    AnswerAcceptance acceptance = std::move(prepared).value();
    EXPECT_EQ(acceptance.keyFile(), QStringLiteral("Disk1\\Unit3\\Key\\key.txt"));
    EXPECT_EQ(acceptance.keyLine(), 6);
    EXPECT_EQ(acceptance.keyBefore(), QStringList{QStringLiteral("I am eleven (years old).")});

    ASSERT_TRUE(acceptance.addToKey());
    QByteArray keyExpected = keyBefore;
    // Should the sample no longer hold this line, the replacement does nothing and the comparison
    // below fails, because the real file has changed.
    keyExpected.replace("I am eleven (years old).\n", "I am eleven (years old).\tI'm eleven years.\n");
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit3/Key/key.txt")), keyExpected) << "only the line changes";

    // Asked for after addToKey, since an attempt is bettered only by the key that has the new
    // answer. The result is a list of proposals; the static remark() below carries them out.
    const std::vector<AnswerAcceptance::Remark> remarks = acceptance.remarks(journal);
    std::vector<int> pupils;
    for (const AnswerAcceptance::Remark &remark : remarks)
        pupils.push_back(remark.pupil);
    EXPECT_EQ(pupils, (std::vector<int>{pupilNamed(QStringLiteral("Иванов")), pupilNamed(QStringLiteral("Смирнова"))}));
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(remarks[0].change(), QStringLiteral("50% → 100%"));

    const auto outcomes = AnswerAcceptance::remark(journal, remarks);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].stored);
    EXPECT_EQ(outcomes[0].text, QStringLiteral("50% → 100%"));
    EXPECT_FALSE(outcomes[1].stored);
    // Two of three is 67%, better than 33% but below the stored 90%, so the outcome is not stored
    // and its text says which mark stays.
    EXPECT_EQ(outcomes[1].text, QStringLiteral("33% → 67%; в результатах остаётся лучшая оценка 90%"));

    EXPECT_EQ(storedResult("Ivanov", {Section, Translation}).KindRes, KindResPercentPassed);
    EXPECT_EQ(storedResult("Ivanov", {Section, Translation}).MarkRes, 100);
    EXPECT_EQ(storedResult("Smirnova", {Section, Translation}).MarkRes, 90);
    const struct {
        const char *pupil;
        // The second pupil's 67 is under 70 and keeps the failed kind, although it rose.
        AttemptResult result;
    } noted[] = {{"Ivanov", {KindResPercentPassed, 100}}, {"Smirnova", {KindResPercentFailed, 67}}};
    // Both pupils get a re-marked attempt in the log, also the one whose stored mark did not
    // change: the log tells what happened, the progress file keeps the best.
    for (const auto &row : noted) {
        const Attempt remarked = lastAttemptOf(row.pupil);
        EXPECT_TRUE(remarked.remarkOf.isValid()) << row.pupil;
        ASSERT_GE(remarked.items.size(), 2u);
        EXPECT_TRUE(remarked.items[1].right) << row.pupil;
        EXPECT_EQ(remarked.result, row.result) << row.pupil;
    }
    EXPECT_EQ(course.filesBelow(QStringLiteral("Pupils/Kozlov")), kozlovBefore);
}

TEST_F(AnswerAcceptanceTest, AnAnswerThatCannotJoinTheKeyIsRefusedSayingWhy)
{
    // Each attempt here has one item, hence index 0 in the call to prepare. The first three start
    // as a translation and change only what their refusal depends on.
    Attempt gaps = translationAttempt(5, {typed(QStringLiteral("Пропуск 2"), "goes", false)}, 0);
    gaps.exercise = Gaps;
    gaps.kind = 15;
    Attempt dictation = translationAttempt(5, {typed(QStringLiteral("Я встаю в семь."), "I get up at 7", false)}, 0);
    // The kind stays 14, as in a translation, so this refusal comes from the exercise itself.
    dictation.exercise = Dictation;
    Attempt quiz = translationAttempt(5, {typed(QStringLiteral("кошка"), "cot", false)}, 0);
    // Here the exercise stays the translation and the kind alone differs.
    quiz.kind = 7;
    const struct {
        const char *name;
        Attempt attempt;
        const char *problem;
    } rows[] = {
        {"a right answer", translationAttempt(5, {typed(Eleven, "I am eleven.", true)}, 100), "уже засчитан"},
        {"no answer", translationAttempt(5, {typed(Eleven, "  ", false)}, 0), "без ответа"},
        {"brackets", translationAttempt(5, {typed(Eleven, "I am (eleven)", false)}, 0), "скобки"},
        {"a letter the course file cannot hold", translationAttempt(5, {typed(Eleven, "I am eleven ✓", false)}, 0),
         "не записать"},
        {"a sentence the material no longer has", translationAttempt(5, {typed(QStringLiteral("Кот спит."), "Cat sleep", false)}, 0),
         "больше нет в материале"},
        {"an answer the key accepts already", translationAttempt(5, {typed(Eleven, "I am eleven years old", false)}, 0),
         "уже принимает"},
        {"a gap the text no longer has", gaps, "больше нет в материале"},
        {"a dictation", dictation, "В диктовке"},
        {"another kind", quiz, "в переводе предложений и в тексте с пропусками"},
    };
    const QByteArray keyBefore = course.readFile(QStringLiteral("Disk1/Unit3/Key/key.txt"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto prepared = AnswerAcceptance::prepare(course.path(), row.attempt, 0);
        // error() may be asked for only when prepare has failed, so this check is fatal; the row's
        // fragment then shows that it failed for the expected reason and not some other.
        ASSERT_FALSE(prepared);
        EXPECT_TRUE(prepared.error().contains(QString::fromUtf8(row.problem))) << qPrintable(prepared.error());
    }
    // Compared once after the whole table, so a refusal in which prepare had already touched the
    // file would show here.
    EXPECT_EQ(course.readFile(QStringLiteral("Disk1/Unit3/Key/key.txt")), keyBefore);

    // A gap of a log written before gaps were told by their sentences is found by its number.
    gaps.items.front().task = QStringLiteral("Пропуск 1");
    const auto gap = AnswerAcceptance::prepare(course.path(), gaps, 0);
    ASSERT_TRUE(gap) << qPrintable(gap.error());
    EXPECT_EQ(gap.value().keyFile(), QStringLiteral("Disk1\\Unit3\\Gaps\\answers.txt"));
}

// While the teacher re-marks, Ivanov's workstation saves his next exercise again and again.
TEST_F(AnswerAcceptanceTest, AWorkstationSavingTheSameProgressMeanwhileLosesNothing)
{
    // Two processes write one progress file: the test the translation's record, the child the
    // record of the text with gaps. A write built on an outdated reading would drop the other's
    // record.
    auto prepared = AnswerAcceptance::prepare(course.path(), lastAttemptOf("Ivanov"), 1);
    ASSERT_TRUE(prepared) << qPrintable(prepared.error());
    AnswerAcceptance acceptance = std::move(prepared).value();
    ASSERT_TRUE(acceptance.addToKey());
    const auto remarks = acceptance.remarks(journal);

    QProcess workstation;
    // The child is given the same section but another exercise. The closing 40 is the mark that
    // must be found in the file when it is done.
    workstation.start(QStringLiteral(PROGRESS_SAVER),
                      {course.path(), QStringLiteral("Pupils\\Ivanov"), QString::number(Section),
                       QString::number(Gaps), QStringLiteral("1"), QStringLiteral("40")});
    ASSERT_TRUE(workstation.waitForStarted());
    // The same remark is carried out five times while the child runs. From the second round on the
    // mark is already 100, and storing an equal mark still has to count as stored.
    for (int round = 0; round < 5; ++round) {
        const auto outcomes = AnswerAcceptance::remark(journal, {remarks.front()});
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_TRUE(outcomes.front().stored) << qPrintable(outcomes.front().text);
    }
    // The progress file is read only after the child has ended, or its last save might not be
    // there yet.
    ASSERT_TRUE(workstation.waitForFinished(60000));
    EXPECT_EQ(workstation.exitCode(), 0) << workstation.readAllStandardError().toStdString();
    EXPECT_EQ(storedResult("Ivanov", {Section, Translation}).MarkRes, 100);
    EXPECT_EQ(storedResult("Ivanov", {Section, Gaps}).MarkRes, 40) << "the workstation's last save";
}

} // namespace
