// Drill14, translating sentences with a key, driven by keys: all right, partly right,
// with the mark, the result kind and the continue code it leaves; its material refused
// with its file and line.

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

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

// Translates three Russian sentences against a key by driving the window with keys, then checks
// the verdict, the continue code and the result left in the record. The constructor writes the
// sentences and the key, and run() hands both files to Drill14Show inside driveExercise. Tests
// that need other material overwrite one of the files first. Those about refused material skip
// run() and call the module through refusal, which gives the message to compare.
class TranslationTest : public GradedModulesTest {
protected:
    TranslationTest()
    {
        // A second column, as in "have got", is the hint shown under the sentence. The # line is
        // not a sentence, but it still counts when a message gives a line number.
        course.writeFile("Disk1/Key/sentences.txt", "# three sentences\n"
                                                    "Я живу в небольшом городе.\n"
                                                    "У меня есть сестра.\thave got\n"
                                                    "Он не любит чай.\n");
        // The key pairs with the sentences by order, its first line with the first sentence; tabs
        // separate answers that are equally right.
        course.writeFile("Disk1/Key/key.txt", "I live in a small town.\tI live in a little town.\n"
                                              "I have got a sister.\tI have a sister.\n"
                                              "He does not like tea.\n");
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        // The place in the list gives the file its role: sentences first, key second.
        const TRecNode n = node(14, {"Disk1\\Key\\sentences.txt", "Disk1\\Key\\key.txt"});
        return driveExercise([&] { return Drill14Show(0, n, "Disk1\\Key", &record); }, drive);
    }
};

TEST_F(TranslationTest, EverySentenceTranslatedRightByKeysPasses)
{
    const auto code = run([](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("TranslationAnswer"));
        EXPECT_EQ(labelText(w, "RussianSentence"), QStringLiteral("Я живу в небольшом городе."));
        EXPECT_FALSE(child<QPushButton>(w, "ExerciseCheck")->isEnabled()) << "nothing to check yet";
        typeAndEnter(w, QStringLiteral("i live in a LITTLE town"));
        EXPECT_EQ(labelText(w, "RussianSentence"), QStringLiteral("У меня есть сестра."));
        EXPECT_EQ(labelText(w, "TranslationHint"), QStringLiteral("Подсказка: have got"));
        typeAndEnter(w, QStringLiteral("I've got a sister."));
        typeAndEnter(w, QStringLiteral("He doesn\u2019t like tea!"));
        EXPECT_TRUE(labelText(w, "ItemPlace").contains(QStringLiteral("всё готово")));
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 3 из 3 — 100%. Отлично, всё верно!"));
        // After the check the focus is on the results, so a pupil without a mouse can read on from
        // there.
        EXPECT_EQ(focusName(w), QStringLiteral("CheckResults"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(TranslationTest, AWrongSentenceIsShownWithItsRightAnswerAndTheMarkFails)
{
    const auto code = run([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        typeAndEnter(w, QStringLiteral("I has a sister."));
        // Back to the first sentence and on again by Page Up and Page Down.
        pressKey(w, Qt::Key_PageUp);
        // Two answers have brought the window to the third sentence, so one Page Up shows the
        // second again, with its text kept.
        EXPECT_EQ(child<QLineEdit>(w, "TranslationAnswer")->text(), QStringLiteral("I has a sister."));
        pressKey(w, Qt::Key_PageDown);
        typeAndEnter(w, QStringLiteral("He does not like tea"));
        // 2 of 3 is 66.7%, shown and recorded as 67, which is under the usual 70.
        EXPECT_EQ(checkByKeys(w),
                  QStringLiteral("Верно 2 из 3 — 67%. Для зачёта нужно 70%. Посмотрите ошибки и попробуйте ещё раз."));
        const QStringList lines = resultLines(w);
        ASSERT_EQ(lines.size(), 3);
        // The right answer shown is the one closest to the pupil's.
        EXPECT_EQ(lines[1], QStringLiteral("2. У меня есть сестра.\nВаш ответ: I has a sister.\nВерно: I have a sister."));
        // A sentence translated right gets no line with the right answer.
        EXPECT_FALSE(lines[0].contains(QStringLiteral("Верно:")));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 67);
}

TEST_F(TranslationTest, TheMaterialsThresholdDecidesThePass)
{
    // The same 67% that fails in the test before passes here, because the material lowers the
    // threshold to 60. The three sentences still pair with the constructor's key.
    course.writeFile("Disk1/Key/sentences.txt", "#! pass 60\nЯ живу в небольшом городе.\nУ меня есть сестра.\nОн не любит чай.\n");
    run([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        typeAndEnter(w, QStringLiteral("no idea"));
        typeAndEnter(w, QStringLiteral("He doesn't like tea."));
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 3 — 67%. Молодец")));
        w->reject();
    });
    expectResult(KindResPercentPassed, 67);
}

TEST_F(TranslationTest, LeavingWithoutCheckingMarksTheAnswersGiven)
{
    run([](QDialog *w) {
        // Enter has stored this answer before Escape leaves, so it is marked without a check: 1
        // right of 3 is 33%, the two unanswered sentences counting as wrong.
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        pressKey(w, Qt::Key_Escape);
    });
    expectResult(KindResPercentFailed, 33);
}

TEST_F(TranslationTest, LeavingWithoutAnAnswerCountsAsTheInstructionOnlyUnlessThereWasAResult)
{
    // The record starts without an earlier result here, so leaving at once writes the
    // instruction-only kind with a mark of 0.
    run([](QDialog *w) { pressKey(w, Qt::Key_Escape); });
    expectResult(KindResInstructionOnly, 0);

    // An earlier pass with 80% goes into both before and record, so a record that the module
    // leaves alone still equals before. Leaving without an answer must not replace that mark.
    before.KindRes = KindResPercentPassed;
    before.MarkRes = 80;
    record = before;
    run([](QDialog *w) { pressKey(w, Qt::Key_Escape); });
    expectNoResult();
}

TEST_F(TranslationTest, AnAnswerOfTenThousandCharactersIsCutAndWrong)
{
    const auto code = run([](QDialog *w) {
        // Pasted rather than typed, so the whole length reaches the field at once. The field keeps
        // the first 1000 characters and the notice about the length appears.
        QApplication::clipboard()->setText(QString(10000, u'x'));
        pressKey(w, Qt::Key_V, Qt::ControlModifier);
        auto *field = child<QLineEdit>(w, "TranslationAnswer");
        EXPECT_EQ(field->text().size(), 1000);
        EXPECT_TRUE(child<QLabel>(w, "AnswerTooLong")->isVisible());
        // The cut text is accepted as an answer and Enter moves on, so the next two answers go to
        // sentences 2 and 3 and the mark is 2 of 3.
        pressKey(w, Qt::Key_Return);
        typeAndEnter(w, QStringLiteral("I have a sister"));
        typeAndEnter(w, QStringLiteral("He does not like tea"));
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 3")));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentFailed, 67);
}

TEST_F(TranslationTest, AMissingKeyIsNamedAndNothingIsWritten)
{
    // The quotes round the field name are written as entities, because the message is compared in
    // its escaped form.
    const struct {
        const char *what;
        std::initializer_list<const char *> files;
        const char *message;
    } rows[] = {
        {"no key named", {"Disk1\\Key\\sentences.txt"}, "Не указан файл ключа (поле &quot;files&quot;, место 2)."},
        {"the key file missing", {"Disk1\\Key\\sentences.txt", "Disk1\\Key\\none.txt"}, "Файл «Disk1\\Key\\none.txt» не найден."},
    };
    // A name that the shell had to cut to the 255 characters of the record names no file.
    const QByteArray cutName = "Disk1\\Key\\" + QByteArray(300, 'k');
    for (const auto &row : rows) {
        const TRecNode n = node(14, row.files);
        const QString problem = refusal([&] { return Drill14Show(0, n, "Disk1\\Key", &record); });
        EXPECT_TRUE(problem.contains(QString::fromUtf8(row.message))) << row.what << ": " << qPrintable(problem);
        expectNoResult();
    }
    {
        const TRecNode n = node(14, {"Disk1\\Key\\sentences.txt", cutName.constData()});
        // The name has 10 characters of folder and 300 of k, 310 in all; the node keeps 255 of
        // them, so 245 of the k remain.
        EXPECT_EQ(n.FileName2.length, 255);
        const QString problem = refusal([&] { return Drill14Show(0, n, "Disk1\\Key", &record); });
        // Only the end of the message is compared, enough to show that the cut name was looked for
        // and not found.
        EXPECT_TRUE(problem.contains(QStringLiteral("kkk» не найден."))) << qPrintable(problem);
        expectNoResult();
    }
    course.writeFile("Disk1/Key/key.txt", "I live in a small town.\n");
    const TRecNode n = node(14, {"Disk1\\Key\\sentences.txt", "Disk1\\Key\\key.txt"});
    const QString problem = refusal([&] { return Drill14Show(0, n, "Disk1\\Key", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Key\\sentences.txt», строка 3: для этого предложения нет ответа")))
        << qPrintable(problem);
    expectNoResult();
}
