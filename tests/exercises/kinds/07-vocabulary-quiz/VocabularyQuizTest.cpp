// Drill07, vocabulary stage 2: each word answered by typing or by choosing its meaning,
// heard as it is answered, and the mark.

#include "DrillCore.h"
#include "ModuleFunctions.h"

#include "ExerciseDriver.h"
#include "ExerciseWindowParts.h"
#include "GradedDriving.h"
#include "GradedModulesTest.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include "ToneFile.h"

#include <map>

// Gives the quiz tests a vocabulary of four words, each with its sound, and one way to run the
// module. Four words suit the quiz well: both kinds of question come up, and there are four
// different meanings to fill the options.
class VocabularyQuizTest : public GradedModulesTest {
protected:
    VocabularyQuizTest()
    {
        // The fields are split by tabs: word, transcription, meaning, sound. A test may write the
        // same path again before the run to try other contents.
        course.writeFile("Disk1/Unit1/words.txt", "mother\tˈmʌðə\tмама\tmother.wav\n"
                                                  "father\tˈfɑːðə\tпапа\tfather.wav\n"
                                                  "sister\tˈsɪstə\tсестра\tsister.wav\n"
                                                  "brother\tˈbrʌðə\tбрат\tbrother.wav\n");
        // Every row names a sound, so each word gets a file of its own under the name used in the
        // vocabulary.
        for (const char *word : {"mother", "father", "sister", "brother"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/Unit1/%1.wav").arg(QLatin1String(word))), 50);
    }
    // Starts Drill07 on that vocabulary, lets drive work its window, and returns the code the
    // module ends with.
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(7, {"Disk1\\Unit1\\words.txt"});
        return driveExercise([&] { return Drill07Show(0, n, "Disk1\\Unit1", &record); }, drive);
    }
};

// Must be kept in step with the rows written by the fixture: a quiz word absent here makes at()
// throw, and a meaning absent here ends in a reported failure.
const std::map<QString, QString> Meanings{
    {"mother", "мама"}, {"father", "папа"}, {"sister", "сестра"}, {"brother", "брат"}};

// Answers the word shown, rightly or not, by keys; returns the word answered.
QString answerByKeys(QDialog *w, bool rightly)
{
    const QString shown = labelText(w, "QuizWord");
    // The prompt tells the kind of question. A typed one shows the Russian meaning, so the word is
    // looked up by value; a chosen one shows the English word and is looked up by key.
    if (labelText(w, "QuizPrompt") == u"Как это по-английски?") {
        for (const auto &[word, meaning] : Meanings) {
            if (meaning == shown) {
                // A right answer goes in capitals, which also checks that case does not count; a
                // wrong one gets an extra letter, such as "mothers".
                typeAndEnter(w, rightly ? word.toUpper() : word + u's');
                return word;
            }
        }
        // Records the failure without stopping the test, so an empty word is returned to let the
        // caller go on.
        ADD_FAILURE() << "no word means " << qPrintable(shown);
        return {};
    }
    const QString meaning = Meanings.at(shown);
    for (int number = 1; number <= 4; ++number) {
        const QString option = child<QPushButton>(w, QStringLiteral("Meaning%1").arg(number))->text();
        // The comparison serves both wishes: when rightly is true it stops at the option with the
        // right meaning, otherwise at the first option with another one. Only the end is matched,
        // so text before the meaning does no harm.
        if (option.endsWith(meaning) == rightly) {
            // The digit keys have consecutive codes, so option 3 is chosen by Key_0 + 3, which is
            // Key_3.
            pressKey(w, Qt::Key_0 + number);
            return shown;
        }
    }
    ADD_FAILURE() << "no option for " << qPrintable(shown);
    return {};
}

TEST_F(VocabularyQuizTest, EveryWordKnownByKeysPassesAndEachIsHeardAsItIsAnswered)
{
    const auto code = run([&](QDialog *w) {
        QStringList answered;
        bool typed = false;
        bool chosen = false;
        for (int i = 0; i < 4; ++i) {
            // Twelve characters are just the length of «Слово 1 из 4»; whatever the label says
            // after that is not checked.
            EXPECT_EQ(labelText(w, "ItemPlace").left(12), QStringLiteral("Слово %1 из 4").arg(i + 1));
            (labelText(w, "QuizPrompt") == u"Как это по-английски?" ? typed : chosen) = true;
            answered << answerByKeys(w, true);
            // In this fixture the played list holds bare words, so it can be compared with the
            // words answered. Waiting here inside the loop ties each sound to its own answer.
            QTRY_COMPARE(played, answered);
        }
        EXPECT_TRUE(typed && chosen) << "both kinds of question come";
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 4 из 4 — 100%. Отлично, всё верно!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

// Questions 0 and 2 are answered rightly, 1 and 3 wrongly: 2 of 4 is 50%, and that must count as
// failed.
TEST_F(VocabularyQuizTest, HalfTheWordsWrongFails)
{
    const auto code = run([&](QDialog *w) {
        for (int i = 0; i < 4; ++i)
            answerByKeys(w, i % 2 == 0);
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 4 — 50%.")));
        int wrong = 0;
        // A result line has a second row with the right answer only where the pupil was wrong, so
        // counting those rows must give 2.
        for (const QString &line : resultLines(w))
            wrong += line.contains(QStringLiteral("\nВерно: ")) ? 1 : 0;
        EXPECT_EQ(wrong, 2);
        leaveBy(w, "ExerciseMenu");
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}

TEST_F(VocabularyQuizTest, AVocabularyThatIsNotUtf8IsNamed)
{
    // Replaces the fixture's vocabulary. In the second line the byte CF calls for a continuation
    // byte from 80 to BF, but E0 follows, so this is not UTF-8 while the first line is.
    course.writeFile("Disk1/Unit1/words.txt", "mother\tˈmʌðə\tмама\n\xCF\xE0\xEF\xE0\n");
    const TRecNode n = node(7, {"Disk1\\Unit1\\words.txt"});
    const QString problem = refusal([&] { return Drill07Show(0, n, "Disk1\\Unit1", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Unit1\\words.txt», строка 2: текст не в кодировке UTF-8.")))
        << qPrintable(problem);
    expectNoResult();
}
