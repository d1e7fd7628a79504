// The graded modules, each driven through its own widgets by keys or by the mouse:
// once all right, once partly right, with the mark, the result kind and the continue code
// they leave; and their material refused with its file and line.

#include "DrillCore.h"
#include "ModuleFunctions.h"
#include "WordTiles.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "GradedDriving.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

namespace {

using SoundRecorder = platform::ScopedBackend<std::function<void(const QString &)>>;

// Common ground for the module tests: a course folder of its own, a recorder in place of the sound
// player, and two copies of the report. The module writes into record, before keeps what it was
// handed, and the checks compare the two byte by byte. The derived fixtures write the material in
// their constructors and open the module in run.
class GradedModulesTest : public ::testing::Test {
protected:
    GradedModulesTest()
        : m_recorder(platform::soundPlayerBackend(),
                     [this](const QString &path) { played << QFileInfo(path).completeBaseName(); })
    {
        // Set before a module can run and removed in the destructor, so the setting lasts for one
        // test.
        qputenv("MIRVELL_SHUFFLE_SEED", "12345");
        // A pattern that is not zero in every byte, so that a stray write of zeros shows up too.
        // The fields set after it are the ones that need a meaningful start value; the text behind
        // the two zero lengths keeps the pattern.
        std::memset(&before, 0x5A, sizeof before);
        before.KindRes = KindResNotDone;
        before.MarkRes = 0;
        before.FileRes1.length = 0;
        before.FileRes2.length = 0;
        record = before;
    }
    ~GradedModulesTest() override { qunsetenv("MIRVELL_SHUFFLE_SEED"); }

    static TRecNode node(std::uint8_t kind, std::initializer_list<const char *> files)
    {
        return exerciseNodeOf(kind, QStringLiteral("Упражнение с оценкой"), files);
    }

    // Every byte of the record but the result stays as the shell handed it over.
    void expectResult(std::uint8_t kind, std::int32_t mark) const
    {
        TRecReport expected = before;
        expected.KindRes = kind;
        expected.MarkRes = mark;
        EXPECT_EQ(std::memcmp(&expected, &record, sizeof record), 0)
            << "kind " << int(record.KindRes) << ", mark " << record.MarkRes;
    }

    // For refused material and for a visit that must let an earlier result stand: here even
    // KindRes and MarkRes may not differ.
    void expectNoResult() const { EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0); }

    TemporaryCourse course;
    // Base names of the sounds asked for, in order: line2.wav is kept as "line2".
    QStringList played;
    TRecReport before;
    TRecReport record;

private:
    // Declared last, so it is built after played, which its callback appends to, and destroyed
    // before it.
    SoundRecorder m_recorder;
};

// A missing child is reported by name and handed back as null. It cannot be an ASSERT, which needs
// a function that returns void.
template <typename T>
T *child(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << qPrintable(name);
    return found;
}

// Goes to the button by the keyboard alone. The ASSERT leaves only this helper: the steps of the
// caller after it still run.
void leaveBy(QDialog *window, const char *button)
{
    ASSERT_TRUE(tabTo(window, QString::fromLatin1(button))) << button;
    pressKey(window, Qt::Key_Return);
}

// One string for each item of the list, not for each line on the screen: the item of a wrong
// answer has line breaks inside it. A missing list gives an empty result, after child has reported
// it.
QStringList resultLines(QDialog *window)
{
    QStringList lines;
    auto *results = child<QListWidget>(window, "CheckResults");
    for (int row = 0; results && row < results->count(); ++row)
        lines << results->item(row)->text();
    return lines;
}

// Uses findChild directly, because a window without the page is no failure here: it just means
// that no problem is shown, and gives an empty string.
QString problemShown(QDialog *window)
{
    auto *page = window->findChild<QLabel *>(QStringLiteral("ExerciseProblemPage"));
    return page && page->isVisible() ? page->text() : QString();
}

// Drives a module whose material is refused: the message it shows.
QString refusal(const std::function<std::int32_t()> &call)
{
    QString problem;
    ::testing::internal::CaptureStderr();
    // The message has to be read inside the drive, while the window is still up; Escape then ends
    // the call. What the module writes to standard error meanwhile is captured and dropped.
    const auto code = driveExercise(call, [&](QDialog *w) {
        problem = problemShown(w);
        pressKey(w, Qt::Key_Escape);
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    return problem;
}

} // namespace

// Drill14, translating sentences with a key.

class TranslationTest : public GradedModulesTest {
protected:
    TranslationTest()
    {
        // A tab sets the hint off from the sentence. In the key, the answers to one sentence stand
        // on one line with tabs between them, and the lines go in the order of the sentences. The
        // comment line counts for line numbers in messages, but takes no answer from the key.
        course.writeFile("Disk1/Key/sentences.txt", "# three sentences\n"
                                                    "Я живу в небольшом городе.\n"
                                                    "У меня есть сестра.\thave got\n"
                                                    "Он не любит чай.\n");
        course.writeFile("Disk1/Key/key.txt", "I live in a small town.\tI live in a little town.\n"
                                              "I have got a sister.\tI have a sister.\n"
                                              "He does not like tea.\n");
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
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
        // The check itself moves the focus to the results. ADialogueAssembledRightByKeysPasses
        // builds on this when it presses Down straight after its check.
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
        // Two answers entered lead to the third sentence, so one Page Up shows the second, with
        // its answer kept.
        EXPECT_EQ(child<QLineEdit>(w, "TranslationAnswer")->text(), QStringLiteral("I has a sister."));
        pressKey(w, Qt::Key_PageDown);
        typeAndEnter(w, QStringLiteral("He does not like tea"));
        // 2 of 3 is 66.7%, shown and stored as 67, which is below the 70 that applies when the
        // material sets no threshold.
        EXPECT_EQ(checkByKeys(w),
                  QStringLiteral("Верно 2 из 3 — 67%. Для зачёта нужно 70%. Посмотрите ошибки и попробуйте ещё раз."));
        const QStringList lines = resultLines(w);
        ASSERT_EQ(lines.size(), 3);
        // The right answer shown is the one closest to the pupil's.
        EXPECT_EQ(lines[1], QStringLiteral("2. У меня есть сестра.\nВаш ответ: I has a sister.\nВерно: I have a sister."));
        // A right answer has no such part in its item; HalfTheWordsWrongFails counts the wrong
        // words by that.
        EXPECT_FALSE(lines[0].contains(QStringLiteral("Верно:")));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 67);
}

TEST_F(TranslationTest, TheMaterialsThresholdDecidesThePass)
{
    // Replaces the fixture's file before the module opens it. The key still fits, as the three
    // sentences keep their order. The first line lowers the threshold to 60, so the 67% that fails
    // in the test above passes here.
    course.writeFile("Disk1/Key/sentences.txt", "#! pass 60\nЯ живу в небольшом городе.\nУ меня есть сестра.\nОн не любит чай.\n");
    run([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        typeAndEnter(w, QStringLiteral("no idea"));
        typeAndEnter(w, QStringLiteral("He doesn't like tea."));
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 3 — 67%. Молодец")));
        // The window is closed without either of its buttons, and the result of the check must
        // still be in the record.
        w->reject();
    });
    expectResult(KindResPercentPassed, 67);
}

// Closing the window marks what there is: one right answer and two sentences without any make 1 of
// 3, so 33%. The record must be filled although no check was asked for.
TEST_F(TranslationTest, LeavingWithoutCheckingMarksTheAnswersGiven)
{
    run([](QDialog *w) {
        typeAndEnter(w, QStringLiteral("I live in a small town."));
        pressKey(w, Qt::Key_Escape);
    });
    expectResult(KindResPercentFailed, 33);
}

// Two visits without an answer, which differ only in the record handed over: from "not done" it
// becomes "instruction only" with mark 0, while a pass with 80 must come back untouched.
TEST_F(TranslationTest, LeavingWithoutAnAnswerCountsAsTheInstructionOnlyUnlessThereWasAResult)
{
    run([](QDialog *w) { pressKey(w, Qt::Key_Escape); });
    expectResult(KindResInstructionOnly, 0);

    before.KindRes = KindResPercentPassed;
    before.MarkRes = 80;
    // The first visit wrote into record, so it has to be copied again after before is changed;
    // expectNoResult compares the two.
    record = before;
    run([](QDialog *w) { pressKey(w, Qt::Key_Escape); });
    expectNoResult();
}

TEST_F(TranslationTest, AnAnswerOfTenThousandCharactersIsCutAndWrong)
{
    const auto code = run([](QDialog *w) {
        // The text goes in by pasting, as one edit of 10000 characters, so the limit has to hold
        // for a paste and not only for single keys.
        QApplication::clipboard()->setText(QString(10000, u'x'));
        pressKey(w, Qt::Key_V, Qt::ControlModifier);
        auto *field = child<QLineEdit>(w, "TranslationAnswer");
        // The field keeps 1000 characters and a note tells the pupil. The cut text remains an
        // answer: Return enters it, and it counts as the wrong one of three.
        EXPECT_EQ(field->text().size(), 1000);
        EXPECT_TRUE(child<QLabel>(w, "AnswerTooLong")->isVisible());
        pressKey(w, Qt::Key_Return);
        typeAndEnter(w, QStringLiteral("I have a sister"));
        typeAndEnter(w, QStringLiteral("He does not like tea"));
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 3")));
        leaveBy(w, "ExerciseNext");
    });
    // The code follows the button and not the mark: a failed exercise left by the next button
    // still goes on to the next one.
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentFailed, 67);
}

TEST_F(TranslationTest, AMissingKeyIsNamedAndNothingIsWritten)
{
    // The two ways to have no key: the node names no second file, or it names one that is not in
    // the course. The second message repeats the name as the node has it, backslashes included.
    const struct {
        const char *what;
        std::initializer_list<const char *> files;
        const char *message;
    } rows[] = {
        {"no key named", {"Disk1\\Key\\sentences.txt"}, "В описании упражнения не указан файл с ответами (ключ)."},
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
        // The name has 10 + 300 = 310 characters. The record's string keeps 255 of them, the
        // folder and 245 times "k", and the message must end in that cut name.
        EXPECT_EQ(n.FileName2.length, 255);
        const QString problem = refusal([&] { return Drill14Show(0, n, "Disk1\\Key", &record); });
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

// Drill15, the text with gaps.

class GapsTest : public GradedModulesTest {
protected:
    GapsTest()
    {
        // Three underscores make a gap. The gaps are numbered through the whole text, so the
        // second line holds gaps 2 and 3, and line n of the answers belongs to gap n, with tabs
        // between the answers it accepts.
        course.writeFile("Disk1/Gaps/gaps.txt", "Every morning I ___ up at seven.\nThen I ___ to ___ by bus.\n");
        course.writeFile("Disk1/Gaps/answers.txt", "get\ngo\nschool\tthe school\n");
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(15, {"Disk1\\Gaps\\gaps.txt", "Disk1\\Gaps\\answers.txt"});
        return driveExercise([&] { return Drill15Show(0, n, "Disk1\\Gaps", &record); }, drive);
    }
};

TEST_F(GapsTest, EveryGapFilledRightByKeysPasses)
{
    const auto code = run([](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("Gap1"));
        // Differs from the key in its capital letter and must still be right.
        typeAndEnter(w, QStringLiteral("Get"));
        EXPECT_EQ(focusName(w), QStringLiteral("Gap2"));
        pressKey(w, Qt::Key_Tab); // Tab goes on as Enter does
        EXPECT_EQ(focusName(w), QStringLiteral("Gap3"));
        typeText(w, QStringLiteral("the school"));
        // Tab has passed gap 2 while it was empty, so Shift+Tab from gap 3 returns there to fill
        // it. The spaces typed around "go" must not make it wrong.
        pressKey(w, Qt::Key_Tab, Qt::ShiftModifier);
        typeText(w, QStringLiteral(" go "));
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 3 из 3 — 100%. Отлично, всё верно!"));
        // After the check the answers are fixed: what has been marked can no longer be edited.
        for (const char *gap : {"Gap1", "Gap2", "Gap3"})
            EXPECT_TRUE(child<QLineEdit>(w, QString::fromLatin1(gap))->isReadOnly()) << gap;
        // The label with the right answer exists beside a right gap too and is only hidden, which
        // is why child may look for it.
        EXPECT_FALSE(child<QLabel>(w, "GapRight1")->isVisible());
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(GapsTest, AWrongGapShowsItsRightAnswerBesideIt)
{
    const auto code = run([](QDialog *w) {
        QTest::mouseClick(child<QLineEdit>(w, "Gap3"), Qt::LeftButton);
        typeText(w, QStringLiteral("school"));
        QTest::mouseClick(child<QLineEdit>(w, "Gap2"), Qt::LeftButton);
        typeText(w, QStringLiteral("goes"));
        // With a gap still empty, the button does not check at once but brings up a question
        // inside the window.
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        // The first gap is empty: checked all the same when asked.
        auto *question = w->findChild<QWidget *>(QStringLiteral("UnansweredQuestion"));
        // Ends the steps here if no question came, before the null pointer is used.
        ASSERT_NE(question, nullptr);
        QTest::mouseClick(child<QPushButton>(question, "CheckAnyway"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 3 — 33%.")));
        // An empty gap counts as wrong and gets its right answer shown like a wrongly filled one,
        // hence 1 of 3 and 33%.
        EXPECT_TRUE(child<QLabel>(w, "GapRight1")->isVisible());
        EXPECT_EQ(labelText(w, "GapRight2"), QStringLiteral("→ go"));
        EXPECT_TRUE(child<QLabel>(w, "GapRight2")->isVisible());
        EXPECT_FALSE(child<QLabel>(w, "GapRight3")->isVisible());
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 33);
}

TEST_F(GapsTest, MoreGapsThanAnswersIsNamed)
{
    course.writeFile("Disk1/Gaps/answers.txt", "get\ngo\n");
    const TRecNode n = node(15, {"Disk1\\Gaps\\gaps.txt", "Disk1\\Gaps\\answers.txt"});
    const QString problem = refusal([&] { return Drill15Show(0, n, "Disk1\\Gaps", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Gaps\\gaps.txt», строка 2: для пропуска 3 нет ответа")))
        << qPrintable(problem);
    expectNoResult();
}

// Drill16, assembling lines from their words, with the node passed by address.

class AssemblyTest : public GradedModulesTest {
protected:
    AssemblyTest()
    {
        // The columns are the line to assemble, its hint and its sound file.
        course.writeFile("Disk1/Dialogue/lines.txt", "Where do you live?\tКейт: Где ты живёшь?\tline1.wav\n"
                                                     "I live in a small town.\tТом: Я живу в небольшом городе.\tline2.wav\n");
        writeToneWav(course.filePath("Disk1/Dialogue/line1.wav"), 50);
        writeToneWav(course.filePath("Disk1/Dialogue/line2.wav"), 50);
    }
    // Drill16Show takes the node by address, so the test supplies the place and run fills it
    // before the call. Kinds 16, 17 and 21 all go through this one function and differ in their
    // wording: 17 puts "Ответ: " before the hint, and 21 counts "Предложение" where 16 counts
    // "Реплика".
    std::int32_t run(std::uint8_t kind, TRecNode *n, const std::function<void(QDialog *)> &drive)
    {
        *n = node(kind, {"Disk1\\Dialogue\\lines.txt"});
        return driveExercise([&] { return Drill16Show(0, n, "Disk1\\Dialogue", &record); }, drive);
    }
};

TEST_F(AssemblyTest, ADialogueAssembledRightByKeysPasses)
{
    TRecNode n;
    const auto code = run(16, &n, [&](QDialog *w) {
        EXPECT_EQ(labelText(w, "LineHint"), QStringLiteral("Кейт: Где ты живёшь?"));
        const QStringList dealt = child<WordTiles>(w, "WordPool")->words();
        // If the words came in their right order, taking them one after another would prove
        // nothing.
        EXPECT_NE(dealt, (QStringList{"Where", "do", "you", "live"})) << "the words come shuffled";
        // "live" is taken too early on purpose, so that Backspace has a wrong last word to send
        // back.
        takeWordsByKeys(w, {"Where", "do", "live"});
        EXPECT_EQ(child<WordTiles>(w, "AssembledWords")->words(), (QStringList{"Where", "do", "live"}));
        pressKey(w, Qt::Key_Backspace); // "live" goes back
        takeWordsByKeys(w, {"you", "live"});
        EXPECT_EQ(child<WordTiles>(w, "AssembledWords")->words(), (QStringList{"Where", "do", "you", "live"}));
        EXPECT_EQ(focusName(w), QStringLiteral("AssembledWords")) << "no words are left below";
        pressKey(w, Qt::Key_PageDown);
        EXPECT_EQ(labelText(w, "ItemPlace"), QStringLiteral("Реплика 2 из 2 · ответов: 1 из 2"));
        takeWordsByKeys(w, {"I", "live", "in", "a", "small", "town"});
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 2 из 2 — 100%. Отлично, всё верно!"));
        // The right lines are heard from the results.
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Return);
        // The whole list is compared, so this also shows that no sound was asked for earlier in
        // the exercise. One Down after the check leads to the second item, hence line2.
        QTRY_COMPARE(played, QStringList{"line2"});
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(AssemblyTest, QuestionsAssembledByTheMouseOneWrong)
{
    TRecNode n;
    const auto code = run(17, &n, [&](QDialog *w) {
        EXPECT_EQ(labelText(w, "LineHint"), QStringLiteral("Ответ: Кейт: Где ты живёшь?"));
        // Looks the word up by its text at each click, since tiles change places as words are
        // taken and sent back. The ASSERT leaves only this lambda, so no click is made for a word
        // that is not there.
        const auto clickWord = [&](const char *row, const QString &word) {
            auto *tiles = child<WordTiles>(w, QString::fromLatin1(row));
            const int at = static_cast<int>(tiles->words().indexOf(word));
            ASSERT_GE(at, 0) << qPrintable(word);
            QTest::mouseClick(tiles, Qt::LeftButton, {}, tiles->tileRect(at).center());
        };
        for (const char *word : {"Where", "you", "do", "live"})
            clickWord("WordPool", QString::fromLatin1(word));
        clickWord("AssembledWords", QStringLiteral("you")); // back below, and taken again: still wrong
        clickWord("WordPool", QStringLiteral("you"));
        // A word taken goes to the end of the row. "Where you do live" without "you" is "Where do
        // live", and taking the word again gives "Where do live you".
        EXPECT_EQ(child<WordTiles>(w, "AssembledWords")->words(), (QStringList{"Where", "do", "live", "you"}));
        QTest::mouseClick(child<QPushButton>(w, "NextItem"), Qt::LeftButton);
        for (const char *word : {"I", "live", "in", "a", "small", "town"})
            clickWord("WordPool", QString::fromLatin1(word));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 2 — 50%.")));
        // The tiles carry no punctuation; the question mark of the line is added to the pupil's
        // answer when it is shown.
        EXPECT_EQ(resultLines(w).value(0),
                  QStringLiteral("1. Ответ: Кейт: Где ты живёшь?\nВаш ответ: Where do live you?\nВерно: Where do you live?"));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}

TEST_F(AssemblyTest, TheNodeIsReadWhereTheCallerKeepsItAndNothingAroundItIsTouched)
{
    // Guard bytes on either side of the caller's node; under the address sanitizer, a node
    // of its own allocation as well.
    struct Guarded {
        // A write just before or just after the node lands in one of these arrays and spoils the
        // 0xC3 pattern checked at the end.
        std::uint8_t before[64];
        TRecNode node;
        std::uint8_t after[64];
    };
    auto guarded = std::make_unique<Guarded>();
    std::memset(guarded.get(), 0xC3, sizeof(Guarded));
    auto alone = std::make_unique<TRecNode>();
    for (TRecNode *n : {&guarded->node, alone.get()}) {
        // Each pass needs a fresh record, since expectResult measures the change from before.
        record = before;
        run(21, n, [](QDialog *w) {
            EXPECT_EQ(labelText(w, "ItemPlace"), QStringLiteral("Предложение 1 из 2 · ответов: 0 из 2"));
            pressKey(w, Qt::Key_Space);
            leaveBy(w, "ExerciseNext"); // shows the check of the answer begun
            leaveBy(w, "ExerciseNext");
        });
        // One word taken is an answer that is not finished, and the second sentence has none: 0 of
        // 2, a failed result with mark 0 and not "instruction only".
        expectResult(KindResPercentFailed, 0);
    }
    // The module may only read the node: after the call it must equal one built anew from the same
    // kind and file.
    const TRecNode expected = node(21, {"Disk1\\Dialogue\\lines.txt"});
    EXPECT_EQ(std::memcmp(&guarded->node, &expected, sizeof expected), 0);
    for (std::uint8_t byte : guarded->before)
        ASSERT_EQ(byte, 0xC3);
    for (std::uint8_t byte : guarded->after)
        ASSERT_EQ(byte, 0xC3);
    // No node: nothing to do, nothing written.
    record = before;
    // A null node must be caught before anything is read through it, and the record stays as it
    // was handed over.
    EXPECT_EQ(Drill16Show(0, nullptr, "Disk1\\Dialogue", &record), BackToTheMenu);
    expectNoResult();
}

// Drill18, multiple selection, and kind 19 with pictures.

class ChoiceTest : public GradedModulesTest {
protected:
    ChoiceTest()
    {
        // A question mark opens a question, a plus marks a right option and a minus a wrong one. A
        // question may have several right options, as the second has.
        course.writeFile("Disk2/Choice/choice.txt", "?\tWhere did the family go?\n+\tto the sea\n-\tto the mountains\n"
                                                    "-\tto the village\n"
                                                    "?\tWhat did they do there?\n+\tswam\n+\tate ice cream\n-\tskied\n");
    }
    std::int32_t run(std::uint8_t kind, const char *file, const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(kind, {file});
        return driveExercise([&] { return Drill18Show(0, n, "Disk2\\Choice", &record); }, drive);
    }
};

TEST_F(ChoiceTest, EveryRightOptionMarkedByKeysPasses)
{
    const auto code = run(18, "Disk2\\Choice\\choice.txt", [](QDialog *w) {
        EXPECT_EQ(labelText(w, "Question"), QStringLiteral("Where did the family go?"));
        EXPECT_EQ(focusName(w), QStringLiteral("Option1"));
        markOptionsByKeys(w, {"to the sea"});
        pressKey(w, Qt::Key_PageDown);
        // One option too many is marked, and the loop below takes it away again; left marked, it
        // would make the question wrong.
        markOptionsByKeys(w, {"swam", "ate ice cream", "skied"});
        // Space on an option takes its mark away again.
        for (int number = 1; number <= 3; ++number) {
            auto *option = child<QCheckBox>(w, QStringLiteral("Option%1").arg(number));
            // The option is found by its text and not by its number, so the test does not depend
            // on the order in which the options stand.
            if (optionText(option) == u"skied") {
                option->setFocus();
                pressKey(w, Qt::Key_Space);
                EXPECT_FALSE(option->isChecked());
            }
        }
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 2 из 2 — 100%. Отлично, всё верно!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(ChoiceTest, AQuestionWithOnlyPartOfItsRightOptionsIsWrong)
{
    const auto code = run(18, "Disk2\\Choice\\choice.txt", [](QDialog *w) {
        markOptionsByKeys(w, {"to the sea"});
        pressKey(w, Qt::Key_PageDown);
        markOptionsByKeys(w, {"swam"});
        // There is no credit for part of a question: one of its two right options leaves the whole
        // question wrong, so 1 of 2.
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 1 из 2 — 50%.")));
        // value gives an empty string when there is no second item, so a short list fails the
        // expectations below and does not stop the program.
        const QString second = resultLines(w).value(1);
        EXPECT_TRUE(second.startsWith(QStringLiteral("2. What did they do there?\nВаш ответ: swam\nВерно: ")))
            << qPrintable(second);
        // Looked for by itself, not as part of one fixed string, so that the right options may be
        // listed in either order.
        EXPECT_TRUE(second.contains(QStringLiteral("ate ice cream"))) << qPrintable(second);
        leaveBy(w, "ExerciseMenu");
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}

TEST_F(ChoiceTest, PicturesAreChosenByTheMouse)
{
    // The folder must exist before the pictures are saved, because QImage::save does not create
    // it.
    course.makeFolder("Disk2/Choice/Pictures");
    for (const char *name : {"sea", "train", "snow"}) {
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::cyan);
        ASSERT_TRUE(picture.save(course.filePath(QStringLiteral("Disk2/Choice/Pictures/%1.png").arg(QLatin1String(name)))));
    }
    // The third column names the picture, given from the folder of the exercise. Two of the three
    // options are right, and both have to be clicked for the single question to count.
    course.writeFile("Disk2/Choice/pictures.txt", "?\tWhat is good for a trip to the sea?\n+\tthe sea\tPictures\\sea.png\n"
                                                  "+\ta train\tPictures\\train.png\n-\tsnow\tPictures\\snow.png\n");
    const auto code = run(19, "Disk2\\Choice\\pictures.txt", [](QDialog *w) {
        for (int number = 1; number <= 3; ++number) {
            auto *picture = child<QToolButton>(w, QStringLiteral("Option%1").arg(number));
            EXPECT_FALSE(picture->icon().isNull());
            EXPECT_TRUE(picture->text().startsWith(QStringLiteral("%1. ").arg(number)));
            if (optionText(picture) != u"snow")
                QTest::mouseClick(picture, Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 1 — 100%.")));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseNext"), Qt::LeftButton);
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(ChoiceTest, AQuestionWithNoRightOptionIsNamed)
{
    course.writeFile("Disk2/Choice/choice.txt", "?\tWhere did the family go?\n-\tto the sea\n-\tto the mountains\n");
    const TRecNode n = node(18, {"Disk2\\Choice\\choice.txt"});
    const QString problem = refusal([&] { return Drill18Show(0, n, "Disk2\\Choice", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk2\\Choice\\choice.txt», строка 1: у вопроса нет ни одного верного "
                                                "варианта")))
        << qPrintable(problem);
    expectNoResult();
}

// Drill20, laying out sentences.

class OrderTest : public GradedModulesTest {
protected:
    OrderTest()
    {
        // The sentence to lay out, and after the tab its translation, which is shown as the hint.
        course.writeFile("Disk2/Order/order.txt", "We went there by train.\tМы поехали туда на поезде.\n"
                                                  "My grandmother lives in a village.\tМоя бабушка живёт в деревне.\n");
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(20, {"Disk2\\Order\\order.txt"});
        return driveExercise([&] { return Drill20Show(0, n, "Disk2\\Order", &record); }, drive);
    }
};

TEST_F(OrderTest, SentencesLaidOutRightByKeysPass)
{
    const auto code = run([](QDialog *w) {
        EXPECT_EQ(focusName(w), QStringLiteral("SentenceWords"));
        EXPECT_EQ(labelText(w, "SentenceHint"), QStringLiteral("Мы поехали туда на поезде."));
        arrangeWordsByKeys(w, {"We", "went", "there", "by", "train"});
        pressKey(w, Qt::Key_PageDown);
        arrangeWordsByKeys(w, {"My", "grandmother", "lives", "in", "a", "village"});
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 2 из 2 — 100%. Отлично, всё верно!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(OrderTest, AWordDraggedWithTheMouseGoesWhereItIsDropped)
{
    const auto code = run([](QDialog *w) {
        auto *tiles = child<WordTiles>(w, "SentenceWords");
        const QStringList right{"We", "went", "there", "by", "train"};
        // Each word that belongs at the front of the rest is dragged before the first tile
        // not yet in place.
        for (int place = 0; place < right.size(); ++place) {
            // The search starts at place, because the tiles before it are already right. With
            // "there We went by train" and place 0, "We" is found at 1 and dragged to the front.
            const int at = static_cast<int>(tiles->words().indexOf(right[place], place));
            if (at == place)
                continue;
            const QPoint from = tiles->tileRect(at).center();
            const QRect target = tiles->tileRect(place);
            // Three pixels inside the left edge of the target tile, so that the drop means "before
            // this tile" and not "after it".
            const QPoint to(target.left() + 3, target.center().y());
            QTest::mousePress(tiles, Qt::LeftButton, {}, from);
            // The pointer first goes half way and then to the target, so the tiles see movement
            // between the press and the drop, as in a drag by hand.
            QTest::mouseMove(tiles, (from + to) / 2);
            QTest::mouseMove(tiles, to);
            QTest::mouseRelease(tiles, Qt::LeftButton, {}, to);
        }
        EXPECT_EQ(tiles->words(), right);
        // The second sentence is left as it was dealt: checked all the same when asked.
        QTest::mouseClick(child<QPushButton>(w, "ExerciseCheck"), Qt::LeftButton);
        auto *question = w->findChild<QWidget *>(QStringLiteral("UnansweredQuestion"));
        ASSERT_NE(question, nullptr);
        QTest::mouseClick(child<QPushButton>(question, "CheckAnyway"), Qt::LeftButton);
        EXPECT_TRUE(labelText(w, "CheckVerdict").startsWith(QStringLiteral("Верно 1 из 2 — 50%.")));
        // The words of a sentence lie in its row from the start, yet a row that nobody has touched
        // counts as no answer, not as a wrong order.
        EXPECT_TRUE(resultLines(w).value(1).contains(QStringLiteral("Ваш ответ: (нет ответа)")));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResPercentFailed, 50);
}

// Drill07, vocabulary stage 2.

class VocabularyQuizTest : public GradedModulesTest {
protected:
    VocabularyQuizTest()
    {
        // The columns are the word, its transcription, its meaning and its sound. Each sound file
        // is named after its word, which lets the tests compare the recorded names with the words
        // answered.
        course.writeFile("Disk1/Unit1/words.txt", "mother\tˈmʌðə\tмама\tmother.wav\n"
                                                  "father\tˈfɑːðə\tпапа\tfather.wav\n"
                                                  "sister\tˈsɪstə\tсестра\tsister.wav\n"
                                                  "brother\tˈbrʌðə\tбрат\tbrother.wav\n");
        for (const char *word : {"mother", "father", "sister", "brother"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/Unit1/%1.wav").arg(QLatin1String(word))), 50);
    }
    std::int32_t run(const std::function<void(QDialog *)> &drive)
    {
        const TRecNode n = node(7, {"Disk1\\Unit1\\words.txt"});
        return driveExercise([&] { return Drill07Show(0, n, "Disk1\\Unit1", &record); }, drive);
    }
};

// The same pairs as in the fixture's words.txt. answerByKeys reads them in both directions, so a
// word changed in one place must be changed in the other.
const std::map<QString, QString> Meanings{
    {"mother", "мама"}, {"father", "папа"}, {"sister", "сестра"}, {"brother", "брат"}};

// Answers the word shown, rightly or not, by keys; returns the word answered.
QString answerByKeys(QDialog *w, bool rightly)
{
    const QString shown = labelText(w, "QuizWord");
    // The prompt tells the direction of the question. With this one a meaning is shown and the
    // English word is typed; with the other an English word is shown and one of four meanings is
    // chosen.
    if (labelText(w, "QuizPrompt") == u"Как это по-английски?") {
        for (const auto &[word, meaning] : Meanings) {
            if (meaning == shown) {
                // The right word goes in as capitals, which must not matter; the wrong one has a
                // letter added, as in "mothers".
                typeAndEnter(w, rightly ? word.toUpper() : word + u's');
                return word;
            }
        }
        ADD_FAILURE() << "no word means " << qPrintable(shown);
        return {};
    }
    const QString meaning = Meanings.at(shown);
    for (int number = 1; number <= 4; ++number) {
        const QString option = child<QPushButton>(w, QStringLiteral("Meaning%1").arg(number))->text();
        // The text of a button may have something before the meaning, so only its end is compared.
        // For a wrong answer the first option with another meaning is taken: for "mother" with
        // "папа" on the first button, the key 1 is pressed.
        if (option.endsWith(meaning) == rightly) {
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
            // Twelve characters are exactly "Слово 1 из 4"; whatever follows in the label is left
            // out of the comparison.
            EXPECT_EQ(labelText(w, "ItemPlace").left(12), QStringLiteral("Слово %1 из 4").arg(i + 1));
            (labelText(w, "QuizPrompt") == u"Как это по-английски?" ? typed : chosen) = true;
            answered << answerByKeys(w, true);
            // The lists are compared after each word, so every answer must bring exactly one
            // sound, that of the word just answered, before the next word is tried.
            QTRY_COMPARE(played, answered);
        }
        EXPECT_TRUE(typed && chosen) << "both kinds of question come";
        EXPECT_EQ(checkByKeys(w), QStringLiteral("Верно 4 из 4 — 100%. Отлично, всё верно!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResPercentPassed, 100);
}

TEST_F(VocabularyQuizTest, HalfTheWordsWrongFails)
{
    const auto code = run([&](QDialog *w) {
        // The first and third words are answered rightly, the second and fourth wrongly: 2 of 4,
        // so 50%.
        for (int i = 0; i < 4; ++i)
            answerByKeys(w, i % 2 == 0);
        EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 2 из 4 — 50%.")));
        int wrong = 0;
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
    course.writeFile("Disk1/Unit1/words.txt", "mother\tˈmʌðə\tмама\n\xCF\xE0\xEF\xE0\n");
    const TRecNode n = node(7, {"Disk1\\Unit1\\words.txt"});
    const QString problem = refusal([&] { return Drill07Show(0, n, "Disk1\\Unit1", &record); });
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Unit1\\words.txt», строка 2: текст не в кодировке UTF-8.")))
        << qPrintable(problem);
    expectNoResult();
}
