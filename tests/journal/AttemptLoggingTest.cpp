// An exercise run through its real window appends its attempt to the pupil's answer log:
// the typed answers beside the accepted ones, the mark, the place the shell gave; also
// when the pupil leaves early, and not at all when the shell named no pupil.

#include "AnswerLog.h"
#include "AttemptPlace.h"
#include "DrillCore.h"
#include "ModuleFunctions.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "GradedDriving.h"
#include "ScopedBackend.h"
#include "TemporaryCourse.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Drives a translation exercise through its real dialog in a temporary course and reads back what
// it left in the pupil's answer log. The constructor lays down the pupil's folder and three
// sentences with their key; a test then hands runTranslation a function that plays the pupil's
// keys. Afterwards the log is compared with those keys and with the record that the exercise
// filled. A place scope has to be alive while the exercise runs, for without one no log is
// written.
class AttemptLogging : public ::testing::Test {
protected:
    // The sound player's backend is replaced by a function that does nothing for as long as the
    // fixture lives, so a run does not sound through it.
    AttemptLogging() : m_quiet(platform::soundPlayerBackend(), [](const QString &) {})
    {
        // The tests type their answers in the order of the key's lines, so the order of the
        // sentences must not vary from run to run.
        qputenv("MIRVELL_SHUFFLE_SEED", "12345");
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.writeFile("Disk1/Key/sentences.txt", "Я живу в небольшом городе.\n"
                                                    "У меня есть сестра.\n"
                                                    "Он не любит чай.\n");
        // Line n of the key answers line n of the sentences. A tab parts whole alternatives and
        // round brackets hold words that may be left out, so the first two lines stand for two
        // answers and the third for one.
        course.writeFile("Disk1/Key/key.txt", "I live in a small town.\tI live in a little town.\n"
                                              "I have (got) a sister.\n"
                                              "He does not like tea.\n");
    }
    // The environment belongs to the whole process, so the seed would otherwise reach the tests
    // that run after this one.
    ~AttemptLogging() override { qunsetenv("MIRVELL_SHUFFLE_SEED"); }

    std::int32_t runTranslation(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode node = exerciseNodeOf(14, QStringLiteral("Перевод предложений"),
                                             {"Disk1\\Key\\sentences.txt", "Disk1\\Key\\key.txt"});
        // Runs within one test share the same record, so a second run starts with the result the
        // first one left there.
        return driveExercise([&] { return Drill14Show(0, node, "Disk1\\Key", &record); }, drive);
    }

    AnswerLogReading logOfIvanov() const { return AnswerLog(course.filePath(QStringLiteral("Pupils/Ivanov"))).read(); }

    TemporaryCourse course;
    TRecReport record{};

private:
    platform::ScopedBackend<std::function<void(const QString &)>> m_quiet;
};

TEST_F(AttemptLogging, AGradedExerciseWorkedByKeysLeavesItsTypedAnswers)
{
    // The scope needs a name: an unnamed temporary would end with this statement, before the
    // exercise runs.
    const AttemptPlaceScope place({QStringLiteral("Pupils\\Ivanov"), 3, 2});
    runTranslation([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        typeAndEnter(w, QStringLiteral("I has a sister."));
        typeAndEnter(w, QStringLiteral("He does not like tea"));
        checkByKeys(w);
        pressKey(w, Qt::Key_Escape);
    });

    const AnswerLogReading log = logOfIvanov();
    EXPECT_TRUE(log.problems.isEmpty()) << log.problems.join(u'\n').toStdString();
    ASSERT_EQ(log.attempts.size(), 1u);
    const Attempt &attempt = log.attempts[0];
    EXPECT_EQ(attempt.section, 3);
    EXPECT_EQ(attempt.exercise, 2);
    EXPECT_EQ(attempt.kind, 14);
    EXPECT_EQ(attempt.title, QStringLiteral("Перевод предложений"));
    ASSERT_TRUE(attempt.result);
    // Two of three answers are right, 66.7 rounded to 67, and that still counts as failed.
    EXPECT_EQ(*attempt.result, (AttemptResult{KindResPercentFailed, 67}));
    EXPECT_EQ(attempt.result->kind, record.KindRes) << "the log and the record tell the same result";
    // The attempt is stamped with the clock during the run, so the check allows a minute's
    // difference either way.
    EXPECT_LE(qAbs(attempt.time.secsTo(QDateTime::currentDateTime())), 60);
    ASSERT_TRUE(attempt.began.isValid()) << "the log keeps when the window was opened";
    EXPECT_LE(attempt.began, attempt.time);

    struct Row {
        const char *answer;
        QStringList accepted; // every answer of the key, the one shown first
        QStringList key;      // the key's compact form, when it stands for more answers
        bool right;
    };
    // An optional word is expanded first as present, then as left out, so "got" stands in the
    // first of the two accepted answers. Alternatives parted by a tab need no compact form, and
    // the key stays empty. The last answer lacks its full stop, is logged as typed and is still
    // right.
    const Row rows[] = {
        {"I live in a small town.", {"I live in a small town.", "I live in a little town."}, {}, true},
        {"I has a sister.", {"I have got a sister.", "I have a sister."}, {"I have (got) a sister."}, false},
        {"He does not like tea", {"He does not like tea."}, {}, true},
    };
    // A wrong count stops the test here, before the loop indexes items that are not there.
    ASSERT_EQ(attempt.items.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FALSE(attempt.items[i].task.isEmpty());
        EXPECT_EQ(attempt.items[i].answer, QString::fromUtf8(rows[i].answer));
        EXPECT_EQ(attempt.items[i].accepted, rows[i].accepted);
        EXPECT_EQ(attempt.items[i].key, rows[i].key);
        EXPECT_EQ(attempt.items[i].right, rows[i].right);
    }
}

TEST_F(AttemptLogging, EveryRunIsKeptAlsoOneLeftEarly)
{
    const AttemptPlaceScope place({QStringLiteral("Pupils\\Ivanov"), 1, 4});
    runTranslation([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        pressKey(w, Qt::Key_Escape);
    });
    runTranslation([](QDialog *w) { pressKey(w, Qt::Key_Escape); });

    const AnswerLogReading log = logOfIvanov();
    ASSERT_EQ(log.attempts.size(), 2u);
    ASSERT_TRUE(log.attempts[0].result);
    // The work was not checked before leaving, yet it is marked over all three sentences: one
    // right of three gives 33.
    EXPECT_EQ(*log.attempts[0].result, (AttemptResult{KindResPercentFailed, 33}));
    ASSERT_EQ(log.attempts[0].items.size(), 3u);
    EXPECT_EQ(log.attempts[0].items[1].answer, QString()) << "an item not answered is kept as not answered";
    EXPECT_FALSE(log.attempts[0].items[1].right);
    // The second run, left without an answer, changes no result; the log still holds it.
    EXPECT_FALSE(log.attempts[1].result);
    EXPECT_EQ(log.attempts[1].items.size(), 3u);
    // Both runs wrote to this one record, so it shows that the second left the first result
    // standing.
    EXPECT_EQ(record.KindRes, KindResPercentFailed);
}

TEST_F(AttemptLogging, WithoutAPupilNamedNothingIsLogged)
{
    // No place scope is set here; the keys are those of the early leaver above.
    runTranslation([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        pressKey(w, Qt::Key_Escape);
    });
    // The fixture made the pupil's folder, so a missing file means that nothing was written, not
    // that there was nowhere to write.
    EXPECT_FALSE(QFile::exists(course.filePath(QStringLiteral("Pupils/Ivanov/Answers.jsonl"))));
    EXPECT_EQ(record.KindRes, KindResPercentFailed) << "the result still goes to the record";
}

} // namespace
