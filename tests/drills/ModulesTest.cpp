// The reading and listening modules, each driven through its own widgets by keys and by
// the mouse: what it shows, what it plays, what it writes and how it hands on.

#include "DrillCore.h"
#include "ModuleFunctions.h"
#include "PhraseDelegate.h"
#include "WordCardView.h"
#include "Vocabulary.h"

#include "AudioServer.h"
#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ScopedBackend.h"
#include "ShortStringText.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using SoundRecorder = platform::ScopedBackend<std::function<void(const QString &)>>;

// Fixture behind the tests of Drill01, Drill02, Drill06 and Drill22. gtest builds a new object for
// each test, so a test may overwrite a course file or delete a sound without affecting the next
// one.
class ModulesTest : public ::testing::Test {
protected:
    // The sound back end is replaced by a function that appends the bare file name to `played`.
    // Tests can then compare with "a1.wav" and need not know the temporary folder the course lives
    // in.
    ModulesTest()
        : m_recorder(platform::soundPlayerBackend(),
                     [this](const QString &path) { played << QFileInfo(path).fileName(); })
    {
        // A nonzero pattern makes a stray write visible, even a write of zeros. Zeroing the two
        // lengths afterwards turns both names into empty strings while their characters keep 0xA5,
        // so a module that touches them fails the memcmp.
        std::memset(&before, 0xA5, sizeof before);
        before.FileRes1.length = 0;
        before.FileRes2.length = 0;
        record = before;
        // The line with # is not a phrase and the second phrase has no sound column. The list
        // therefore has three rows, of which rows 0 and 2 can be played; the row numbers and
        // `played` lists below depend on this.
        course.writeFile("Disk1/Unit1/text.txt", "# the text\n"
                                                 "My name is Tom.\tМеня зовут Том.\ta1.wav\n"
                                                 "I have got a sister.\tУ меня есть сестра.\n"
                                                 "My mother and father love me.\tМама и папа любят меня.\ta3.wav\n");
        course.writeFile("Disk1/Unit1/words.txt", "mother\tˈmʌðə\tмама\tmother.wav\n"
                                                  "father\tˈfɑːðə\tпапа\tfather.wav\tfather.png\n"
                                                  "sister\tˈsɪstə\tсестра\tsister.wav\n");
        // These must be on disk before a module opens: a word whose sound file is absent brings up
        // the problem page in place of the cards.
        for (const char *sound : {"a1.wav", "a3.wav", "mother.wav", "father.wav", "sister.wav"})
            writeToneWav(course.filePath(QStringLiteral("Disk1/Unit1/") + QLatin1String(sound)), 100);
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(course.filePath("Disk1/Unit1/father.png"));
    }

    static TRecNode node(std::uint8_t kind, std::initializer_list<const char *> files)
    {
        return exerciseNodeOf(kind, QStringLiteral("Упражнение урока"), files);
    }

    // Every byte of the record but the result stays as the shell handed it over.
    void expectResult(std::uint8_t kind) const
    {
        // Built from the snapshot with two fields changed, so the comparison also covers the names
        // and any padding. The kind is cast to int for the message because a uint8_t would be
        // streamed as a character.
        TRecReport expected = before;
        expected.KindRes = kind;
        expected.MarkRes = 0;
        EXPECT_EQ(std::memcmp(&expected, &record, sizeof record), 0)
            << "kind " << int(record.KindRes) << ", mark " << record.MarkRes;
    }

    // For exercises that end on the problem page: even KindRes must still hold its 0xA5.
    void expectNoResult() const { EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0); }

    static QString problemShown(QDialog *window)
    {
        // Looked up without child(), since a missing page is an ordinary outcome here. Missing and
        // hidden both give an empty string, and the contains() checks of the callers then fail.
        auto *page = window->findChild<QLabel *>(QStringLiteral("ExerciseProblemPage"));
        return page && page->isVisible() ? page->text() : QString();
    }

    TemporaryCourse course;
    QStringList played;
    // `before` is the snapshot to compare with, `record` is what the module gets to write. A test
    // that alters `record` before the exercise has to copy it back into `before`.
    TRecReport before;
    TRecReport record;

private:
    // Declared last and so destroyed first: the back end that captures `this` goes before the
    // `played` list it appends to.
    SoundRecorder m_recorder;
};

template <typename T>
T *child(QWidget *window, const char *name)
{
    // EXPECT is used because gtest's ASSERT macros return void and this function has a pointer to
    // return. The name in the message tells which lookup failed.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void leaveBy(QDialog *window, const char *button)
{
    // The button is reached with Tab, which also proves that it is in the focus chain. A failed
    // ASSERT leaves this helper without pressing Return, but it does not end the calling test.
    ASSERT_TRUE(tabTo(window, QString::fromLatin1(button))) << button;
    pressKey(window, Qt::Key_Return);
}

} // namespace

// Drill01, the instruction viewer.

TEST_F(ModulesTest, TheInstructionIsReadAndLeftByKeys)
{
    course.writeFile("Disk1/Intro/instruction.txt", "# for the pupil\nДобро пожаловать!\nВ курсе:\n- тексты;\n- слова.\n");
    const TRecNode n = node(1, {"Disk1\\Intro\\instruction.txt"});
    const auto code = driveExercise([&] { return Drill01Show(0, n, "Disk1\\Intro", &record); }, [](QDialog *w) {
        auto *text = child<QTextBrowser>(w, "InstructionText");
        const QString shown = text->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Добро пожаловать!"))) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("слова."))) << qPrintable(shown);
        EXPECT_FALSE(shown.contains(QStringLiteral("for the pupil")));
        // The text has the focus from the start, so PageDown reaches it without a Tab, and a
        // single Tab then lands on the button that leads on.
        EXPECT_EQ(focusName(w), QStringLiteral("InstructionText"));
        pressKey(w, Qt::Key_PageDown);
        pressKey(w, Qt::Key_Tab);
        EXPECT_EQ(focusName(w), QStringLiteral("ExerciseNext"));
        pressKey(w, Qt::Key_Return);
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, AMissingInstructionIsNamedAndNothingIsWritten)
{
    const TRecNode n = node(1, {"Disk1\\Intro\\none.txt"});
    // Copied out while the window is open and judged after it has closed, once the stderr capture
    // has been ended. The capture keeps what is written meanwhile out of the test's output, and
    // its text is dropped.
    QString problem;
    ::testing::internal::CaptureStderr();
    const auto code = driveExercise([&] { return Drill01Show(0, n, "Disk1\\Intro", &record); }, [&](QDialog *w) {
        problem = problemShown(w);
        pressKey(w, Qt::Key_Escape);
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Intro\\none.txt» не найден."))) << qPrintable(problem);
    expectNoResult();
}

// Drill02, the first meeting with the text.

TEST_F(ModulesTest, TheTextIsHeardPhraseByPhraseWithItsTranslationOnDemand)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *list = child<QListWidget>(w, "PhraseList");
        // An ASSERT, because item() returns null for a row that does not exist and the lambda
        // below dereferences it. It leaves the driving function only, not the test body.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(focusName(w), QStringLiteral("PhraseList"));
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(child<QLabel>(w, "PhraseProgress")->text(), QStringLiteral("Фраза 1 из 3"));
        const auto translationShown = [&](int row) {
            return list->item(row)->data(PhraseDelegate::TranslationShownRole).toBool();
        };
        EXPECT_FALSE(translationShown(0));
        pressKey(w, Qt::Key_Return);
        // Sounds are reported through the event loop, so the list is polled and not read once
        // right after the key.
        QTRY_COMPARE(played, QStringList{"a1.wav"});
        pressKey(w, Qt::Key_Right);
        EXPECT_TRUE(translationShown(0));
        EXPECT_EQ(child<QPushButton>(w, "Translation")->text(), QStringLiteral("Скрыть перевод"));
        pressKey(w, Qt::Key_Left);
        EXPECT_FALSE(translationShown(0));
        pressKey(w, Qt::Key_Down);
        // The second phrase has no sound: nothing to play, and its button says so.
        EXPECT_FALSE(child<QPushButton>(w, "PlayPhrase")->isEnabled());
        // Must add nothing to `played`: the comparison after the next Space expects "a3.wav"
        // directly behind "a1.wav".
        pressKey(w, Qt::Key_Space);
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Space);
        QTRY_COMPARE(played, (QStringList{"a1.wav", "a3.wav"}));
        EXPECT_EQ(child<QLabel>(w, "PhraseProgress")->text(), QStringLiteral("Фраза 3 из 3 — вы дошли до конца текста!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, LeavingTheTextBeforeItsEndCountsAsTheInstructionOnly)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [](QDialog *w) {
        // One step down is row 1 of rows 0 to 2. The last phrase is never reached, and that is
        // what separates this result from the viewed one.
        pressKey(w, Qt::Key_Down);
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResInstructionOnly);
}

TEST_F(ModulesTest, TheWholeTextPlaysEveryPhraseThatHasASoundInOrder)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        QTest::mouseClick(child<QPushButton>(w, "WholeText"), Qt::LeftButton);
        QTRY_COMPARE(played, (QStringList{"a1.wav", "a3.wav"}));
        // The button gets its usual caption back when the run is over. Waiting for that first
        // matters, since the row is then read once, without a retry.
        QTRY_COMPARE(child<QPushButton>(w, "WholeText")->text(), QStringLiteral("Весь текст"));
        // The selection has followed the playback to the last phrase, which is why leaving by the
        // menu button still counts as viewed.
        EXPECT_EQ(child<QListWidget>(w, "PhraseList")->currentRow(), 2);
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, AClickOnAPhrasePlaysIt)
{
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *list = child<QListWidget>(w, "PhraseList");
        // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(list->currentRow(), 2);
        QTRY_COMPARE(played, QStringList{"a3.wav"});
        w->reject();
    });
    // The click jumped from row 0 to row 2. Reaching the last phrase is enough for the viewed
    // result, although the one between was skipped.
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, ReadingAloudLeavesThePupilTimeToRepeatEachPhrase)
{
    const TRecNode n = node(3, {"Disk1\\Unit1\\text.txt"});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        QTest::mouseClick(child<QPushButton>(w, "WholeText"), Qt::LeftButton);
        QTRY_COMPARE(child<QLabel>(w, "PhraseProgress")->text(), QStringLiteral("Повторите фразу вслух…"));
        // Read once on purpose: while the prompt to repeat is on show, "a3.wav" must not have
        // started yet. A polling check could not tell a pause from no pause.
        EXPECT_EQ(played, QStringList{"a1.wav"});
        // The next phrase comes after the pupil's turn: the phrase's length and a little more.
        QTRY_COMPARE_WITH_TIMEOUT(played, (QStringList{"a1.wav", "a3.wav"}), 5000);
        w->reject();
    });
}

TEST_F(ModulesTest, TheParallelTextOpensEveryTranslation)
{
    const TRecNode n = node(4, {"Disk1\\Unit1\\text.txt"});
    driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [](QDialog *w) {
        // Kind 4 goes through the same Drill02Show as kinds 2 and 3, but the translations are open
        // with no key pressed.
        auto *list = child<QListWidget>(w, "PhraseList");
        for (int row = 0; row < list->count(); ++row)
            EXPECT_TRUE(list->item(row)->data(PhraseDelegate::TranslationShownRole).toBool()) << row;
        w->reject();
    });
}

TEST_F(ModulesTest, AMalformedTextIsNamedWithItsLine)
{
    // Replaces the fixture's text. The second line has no tab and so no translation, hence "строка
    // 2" in the message.
    course.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\nGood morning.\n");
    const TRecNode n = node(2, {"Disk1\\Unit1\\text.txt"});
    QString problem;
    ::testing::internal::CaptureStderr();
    const auto code = driveExercise([&] { return Drill02Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        problem = problemShown(w);
        pressKey(w, Qt::Key_Return);
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, BackToTheMenu);
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Unit1\\text.txt», строка 2:"))) << qPrintable(problem);
    expectNoResult();
}

// Drill06, the word cards.

TEST_F(ModulesTest, EveryCardIsSeenAndHeardByKeys)
{
    const TRecNode n = node(6, {"Disk1\\Unit1\\words.txt"});
    const auto code = driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *card = child<WordCardView>(w, "WordCard");
        EXPECT_EQ(focusName(w), QStringLiteral("WordCard"));
        EXPECT_EQ(card->card()->word, QStringLiteral("mother"));
        // The first card is heard on opening, before any key.
        QTRY_COMPARE(played, QStringList{"mother.wav"});
        pressKey(w, Qt::Key_Left); // nothing before the first card
        pressKey(w, Qt::Key_Right);
        EXPECT_EQ(card->card()->word, QStringLiteral("father"));
        EXPECT_FALSE(card->card()->picturePath.isEmpty());
        pressKey(w, Qt::Key_Right);
        EXPECT_EQ(card->card()->transcription, QStringLiteral("ˈsɪstə"));
        pressKey(w, Qt::Key_Return);
        // One entry for each card as it comes up, then "sister.wav" again for the Return. The Left
        // on the first card left no trace, or "mother.wav" would stand here twice.
        QTRY_COMPARE(played, (QStringList{"mother.wav", "father.wav", "sister.wav", "sister.wav"}));
        EXPECT_EQ(child<QLabel>(w, "CardProgress")->text(), QStringLiteral("Карточка 3 из 3 — все слова просмотрены!"));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, CardsLeftUnseenCountAsTheInstructionOnly)
{
    const TRecNode n = node(6, {"Disk1\\Unit1\\words.txt"});
    const auto code = driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, [](QDialog *w) {
        // Forward and back again shows cards 1, 2 and 1. The third is never seen, so the result
        // stays at the instruction only.
        QTest::mouseClick(child<QPushButton>(w, "NextCard"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(w, "PreviousCard"), Qt::LeftButton);
        EXPECT_EQ(child<WordCardView>(w, "WordCard")->card()->word, QStringLiteral("mother"));
        QTest::mouseClick(child<QPushButton>(w, "ExerciseMenu"), Qt::LeftButton);
    });
    EXPECT_EQ(code, BackToTheMenu);
    expectResult(KindResInstructionOnly);
}

TEST_F(ModulesTest, AWordWhoseSoundIsMissingIsNamedWithItsLine)
{
    // Taken away after the constructor wrote it, so words.txt still names the file.
    QFile::remove(course.filePath("Disk1/Unit1/sister.wav"));
    const TRecNode n = node(6, {"Disk1\\Unit1\\words.txt"});
    QString problem;
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        problem = problemShown(w);
        w->close();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(problem.contains(QStringLiteral("Файл «Disk1\\Unit1\\words.txt», строка 3: звук «sister.wav» не найден.")))
        << qPrintable(problem);
    expectNoResult();
}

// Drill22, viewing by vocabulary.

TEST_F(ModulesTest, TheTextsWordsAreChosenFromTheListByKeys)
{
    const TRecNode n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\words.txt"});
    const auto code = driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *words = child<QListWidget>(w, "TextWords");
        auto *card = child<WordCardView>(w, "WordCard");
        EXPECT_EQ(focusName(w), QStringLiteral("TextWords"));
        ASSERT_EQ(words->count(), 3);
        // The list follows the vocabulary and not the text: "sister" comes first in the text, yet
        // "mother" is row 0 and "sister" row 2.
        EXPECT_EQ(card->card()->word, QStringLiteral("mother"));
        QTRY_COMPARE(played, QStringList{"mother.wav"});
        pressKey(w, Qt::Key_Down);
        EXPECT_EQ(card->card()->word, QStringLiteral("father"));
        pressKey(w, Qt::Key_Down);
        EXPECT_EQ(card->card()->word, QStringLiteral("sister"));
        pressKey(w, Qt::Key_Return);
        QTRY_COMPARE(played, (QStringList{"mother.wav", "father.wav", "sister.wav", "sister.wav"}));
        leaveBy(w, "ExerciseNext");
    });
    EXPECT_EQ(code, ContinueWithNextExercise);
    expectResult(KindResViewed);
}

TEST_F(ModulesTest, AClickOnAMarkedWordShowsItsCardAndPlaysIt)
{
    const TRecNode n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\words.txt"});
    driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        auto *text = child<QTextBrowser>(w, "MarkedText");
        EXPECT_EQ(text->toPlainText(),
                  QStringLiteral("My name is Tom. I have got a sister. My mother and father love me."));
        QTextCursor word = text->document()->find(QStringLiteral("father"));
        ASSERT_FALSE(word.isNull());
        // find() leaves the whole word selected. Moving the cursor two characters in drops the
        // selection and puts the click inside the word, clear of its edges.
        word.setPosition(word.selectionStart() + 2);
        const QPoint at = text->cursorRect(word).center();
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(child<WordCardView>(w, "WordCard")->card()->word, QStringLiteral("father"));
        EXPECT_EQ(child<QListWidget>(w, "TextWords")->currentRow(), 1);
        QTRY_COMPARE(played, (QStringList{"mother.wav", "father.wav"}));
        // The words that are not in the vocabulary are plain text.
        QTextCursor plain = text->document()->find(QStringLiteral("name"));
        // The same click on a word outside the vocabulary must leave the "father" card in place.
        plain.setPosition(plain.selectionStart() + 1);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(plain).center());
        EXPECT_EQ(child<WordCardView>(w, "WordCard")->card()->word, QStringLiteral("father"));
        w->reject();
    });
    // "sister" was never opened: not viewed yet.
    expectResult(KindResInstructionOnly);
}

TEST_F(ModulesTest, AVocabularyThatTheTextDoesNotUseIsAProblem)
{
    // "train" occurs nowhere in the text. Its line has no sound either, yet the message is about
    // the missing match, so a vocabulary line without a sound is accepted here.
    course.writeFile("Disk1/Unit1/other.txt", "train\ttreɪn\tпоезд\n");
    const TRecNode n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\other.txt"});
    QString problem;
    ::testing::internal::CaptureStderr();
    driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, [&](QDialog *w) {
        problem = problemShown(w);
        w->reject();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(problem.contains(
        QStringLiteral("В тексте «Disk1\\Unit1\\text.txt» нет ни одного слова из словаря «Disk1\\Unit1\\other.txt».")))
        << qPrintable(problem);
    expectNoResult();
}
