// Drill14's dictation, driven by keys: the phrases checked as every typed answer is, with
// the mark it leaves; the replays a material allows, the later ones slowly; the hearings'
// rules on their own; a phrase without its sound refused.

#include "DictationHearings.h"
#include "DrillCore.h"
#include "ModuleFunctions.h"
#include "NodeVariant.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "GradedDriving.h"
#include "GradedModulesTest.h"
#include "ToneFile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Writes a small course with five dictation phrases and their sounds, then drives the exercise
// window by keys and compares what it shows, plays and records. The constructor lays down the
// files; a test may overwrite dictation.txt before it calls run(), because the material is named
// only when show() makes the module call. run() passes show() and the test's own steps to
// driveExercise, and the steps work on the open dialog through its object names. The inherited
// record receives the result, and played lists the sounds heard. The last test needs no window: it
// exercises DictationHearings directly.
class DictationTest : public GradedModulesTest {
protected:
    DictationTest()
    {
        // Real sound files, since a phrase without its sound is refused. The tests that rewrite
        // the text go on using d1.wav and d5.wav from here.
        for (int phrase = 1; phrase <= 5; ++phrase)
            writeToneWav(course.filePath(QStringLiteral("Disk1/Dictation/d%1.wav").arg(phrase)), 300);
        course.writeFile("Disk1/Dictation/dictation.txt", "# five phrases\n"
                                                          "I get up at seven o'clock.\tЯ встаю в семь.\td1.wav\n"
                                                          "We have six lessons on Monday.\tВ понедельник шесть уроков.\td2.wav\n"
                                                          "She doesn't give us much homework.\tОна задаёт мало.\td3.wav\n"
                                                          "There are 11 pupils in our class.\tВ классе 11 учеников.\td4.wav\n"
                                                          "Tom likes maths.\tТом любит математику.\td5.wav\n");
    }

    // The module called as the shell calls it for the course's dictation.
    std::int32_t show()
    {
        // One file is enough here, as the right answers stand beside the Russian lines. Kind 14 is
        // also the number of the translation exercise, so the variant set on the next line is what
        // asks for the dictation.
        TRecNode n = node(14, {"Disk1\\Dictation\\dictation.txt"});
        setNodeVariant(n, "dictation");
        return Drill14Show(0, n, "Disk1\\Dictation", &record);
    }

    // Gives back the module's continue code, which tells the next exercise from the menu.
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        return driveExercise([&] { return show(); }, drive);
    }
};

TEST_F(DictationTest, ThePhrasesAreCheckedAsEveryTypedAnswer)
{
    // An empty typed stands for a phrase left unwritten; what only names the row when a check
    // fails.
    struct Row {
        const char *what;
        QString typed;
        const char *resultLine; // as the results list shows it
    };
    const Row rows[] = {
        {"look-alike Russian letters", QStringLiteral("I g\u0435t up at s\u0435v\u0435n o\u2019clock"),
         "1. Я встаю в семь.\nВаш ответ: I g\u0435t up at s\u0435v\u0435n o\u2019clock"},
        {"a letter dropped", QStringLiteral("We have six lesons on Monday."),
         "2. В понедельник шесть уроков.\nВаш ответ: We have six lesons on Monday.\nВерно: We have six lessons on Monday.\n"
         "Почти верно: посмотрите на выделенные буквы."},
        {"written out, in small letters", QStringLiteral("she does not give us much homework"),
         "3. Она задаёт мало.\nВаш ответ: she does not give us much homework"},
        {"a number as a word", QStringLiteral("There are eleven pupils in our class"),
         "4. В классе 11 учеников.\nВаш ответ: There are eleven pupils in our class"},
        {"nothing written", QString(), "5. Том любит математику.\nВаш ответ: (нет ответа)\nВерно: Tom likes maths."},
    };
    const auto code = run([&](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("DictationAnswer"));
        // Enter moves on to the next phrase, but an empty row sends no key at all. The unwritten
        // phrase therefore has to stay last; in the middle, the later answers would land one
        // phrase too early.
        for (const Row &row : rows) {
            if (!row.typed.isEmpty())
                typeAndEnter(w, row.typed);
        }
        // A phrase left unwritten: «Проверить» asks first, and the pupil checks all the same.
        ASSERT_TRUE(tabTo(w, QStringLiteral("ExerciseCheck")));
        pressKey(w, Qt::Key_Return);
        auto *checkAnyway = w->findChild<QPushButton *>(QStringLiteral("CheckAnyway"));
        // Stops these steps before the click would use a null pointer; the assertion returns from
        // the lambda, not from the test.
        ASSERT_NE(checkAnyway, nullptr);
        QTest::mouseClick(checkAnyway, Qt::LeftButton);
        // The dropped letter is called almost right but still counts as wrong, so 3 of 5 gives
        // 60%, below the 70% asked for.
        EXPECT_EQ(labelText(w, "CheckVerdict"), QStringLiteral("Верно 3 из 5 — 60%. Для зачёта нужно 70%. Посмотрите "
                                                               "ошибки и попробуйте ещё раз."));
        const QStringList lines = resultLines(w);
        // The loop below indexes lines by row, so the sizes must agree first.
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(rows)));
        for (std::size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(lines[static_cast<qsizetype>(i)], QString::fromUtf8(rows[i].resultLine)) << rows[i].what;
        // The dropped letter is marked where it is missing.
        const QString rich = child<QListWidget>(w, "CheckResults")->item(1)->data(Qt::UserRole + 2).toString();
        // Item 1 is the second phrase, the one with "lesons". Its formatted text is kept in the
        // item's data under Qt::UserRole + 2; only the presence of a span is checked, not its
        // style.
        EXPECT_TRUE(rich.contains(QStringLiteral("<span"))) << qPrintable(rich);
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentFailed, 60);
}

TEST_F(DictationTest, ThePhrasesAreHeardAsOftenAsTheMaterialAllows)
{
    // Lines starting with #! are settings: two replays for a phrase, slow from the second one on.
    // The five phrases of the constructor are replaced by two.
    course.writeFile("Disk1/Dictation/dictation.txt", "#! replays 2\n#! slow 2\n"
                                                      "I get up at seven o'clock.\tЯ встаю в семь.\td1.wav\n"
                                                      "Tom likes maths.\tТом любит математику.\td5.wav\n");
    run([&](QDialog *w) {
        auto *again = child<QPushButton>(w, "HearAgain");
        // played holds the sound's name without its extension, and the first hearing is not taken
        // from the replays: two are still left on the next line.
        EXPECT_EQ(played, QStringList{QStringLiteral("d1")}) << "the first phrase comes by itself";
        EXPECT_EQ(textOf(w, "ReplaysLeft"), QStringLiteral("Можно прослушать ещё 2 раза."));
        pressKey(w, Qt::Key_Up);
        EXPECT_EQ(played.last(), QStringLiteral("d1"));
        // The counter tells the speed of the replay to come, not of the one just heard.
        EXPECT_EQ(textOf(w, "ReplaysLeft"), QStringLiteral("Можно прослушать ещё 1 раз, медленно."));
        pressKey(w, Qt::Key_Up);
        // The slow replay arrives under a name of its own, phrase1 in place of d1, which is how
        // the test tells the two speeds apart.
        EXPECT_EQ(played.last(), QStringLiteral("phrase1")) << "the second replay is slow";
        EXPECT_EQ(textOf(w, "ReplaysLeft"), QStringLiteral("Больше прослушать нельзя."));
        EXPECT_FALSE(again->isEnabled());
        pressKey(w, Qt::Key_Up);
        // One hearing by itself and two replays make 3; the third press of Up added nothing.
        EXPECT_EQ(played.size(), 3);
        typeAndEnter(w, QStringLiteral("I get up at seven o'clock."));
        // Enter goes on to the second phrase, which plays by itself and brings a fresh count of
        // replays.
        EXPECT_EQ(played.last(), QStringLiteral("d5"));
        EXPECT_TRUE(again->isEnabled()) << "each phrase has its own replays";
        w->reject();
    });
}

TEST_F(DictationTest, APhraseWithoutItsSoundIsAMaterialProblem)
{
    // The second line ends after the Russian text, with no third column for the sound.
    course.writeFile("Disk1/Dictation/dictation.txt", "I get up at seven o'clock.\tЯ встаю в семь.\td1.wav\n"
                                                      "Tom likes maths.\tТом любит математику.\n");
    const QString problem = refusal([&] { return show(); });
    // The message names the file as the node does, with backslashes, and the line counted from 1.
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Dictation\\dictation.txt», строка 2: у фразы нет "
                                                "звука-образца.")))
        << qPrintable(problem);
    expectNoResult();
}

// Uses two phrases throughout: the first is replayed until refused, the second is left alone to
// show that the counts are separate.
TEST(DictationHearings, EachPhraseComesOnceAndIsReplayedAsTheMaterialAllows)
{
    using Speed = DictationHearings::Speed;
    // slowFrom is the number of the first slow replay, counted from 1, and 0 means that none is
    // slow. With 3 replays and slowFrom 2, replay 1 is normal and replays 2 and 3 are slow.
    struct Row {
        const char *what;
        int replays;
        int slowFrom;
        std::vector<Speed> replayed; // the replays the pupil gets, in order
    };
    const Row rows[] = {
        {"three, slow from the second", 3, 2, {Speed::Normal, Speed::Slow, Speed::Slow}},
        {"never slow", 2, 0, {Speed::Normal, Speed::Normal}},
        {"slow at once", 2, 1, {Speed::Slow, Speed::Slow}},
        {"slow only after the last", 2, 3, {Speed::Normal, Speed::Normal}},
        {"no replay", 0, 1, {}},
    };
    for (const Row &row : rows) {
        DictationHearings hearings(2, row.replays, row.slowFrom);
        // The call changes the state it reports: the first one answers true and notes the hearing,
        // so the second answers false. The order of these two checks matters.
        EXPECT_TRUE(hearings.comesFirstTime(0)) << row.what;
        EXPECT_FALSE(hearings.comesFirstTime(0)) << row.what << ": a phrase comes by itself once";
        std::vector<Speed> replayed;
        Speed speed{};
        // hearAgain writes the speed through its second argument and returns false when no replay
        // is left, which ends the loop. With no replays allowed the body does not run, and the
        // list stays empty as the last row expects.
        while (hearings.hearAgain(0, speed))
            replayed.push_back(speed);
        EXPECT_EQ(replayed, row.replayed) << row.what;
        EXPECT_EQ(hearings.replaysLeft(0), 0) << row.what;
        // The hearing that comes by itself counts too, while the refused request that ended the
        // loop does not: 3 replays give 4.
        EXPECT_EQ(hearings.timesHeard(0), 1 + row.replays) << row.what;
        EXPECT_EQ(hearings.replaysLeft(1), row.replays) << row.what << ": the other phrase keeps its own";
    }
}

} // namespace
