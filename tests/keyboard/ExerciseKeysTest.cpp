// Every exercise module worked by real keys and pointer on an X display without a window
// manager, on the demo course's material: where the keys start, that ↓ and Enter act in
// the content and never leave the exercise, that the bar is reached by Tab alone, and the
// accidents a pupil met: Enter after a click on a word, arrows after a click on a button,
// Tab and Enter on an assembled line, double clicks, a word dropped outside its row.

#include "ExerciseStyle.h"
#include "ModuleEntries.h"
#include "NodeVariant.h"
#include "WordTiles.h"

#include "ExerciseDriver.h"
#include "ExerciseNode.h"
#include "ScopedBackend.h"
#include "SoundPlayer.h"
#include "TemporaryCourse.h"
#include "XDisplay.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using namespace std::chrono_literals;
using xdisplay::waitUntil;


const QStringList BarButtons{QStringLiteral("ExerciseHelp"), QStringLiteral("ExerciseCheck"),
                             QStringLiteral("ExerciseNext"), QStringLiteral("ExerciseMenu")};

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

bool focusIsInContent(const QWidget *window)
{
    const auto *area = window->findChild<QWidget *>(QStringLiteral("ExerciseContentArea"));
    const QWidget *focus = QApplication::focusWidget();
    return area && focus && area->isAncestorOf(focus);
}

// The demo course copied for the test, and its exercises run as the shell hands them over.
class ExerciseKeys : public ::testing::Test {
protected:
    ExerciseKeys()
        : m_sound(platform::soundPlayerBackend(), [this](const QString &path) { played << path; })
    {
        course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
        QFile file(course.filePath(QStringLiteral("InitDB.inr")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        m_courseFile = QJsonDocument::fromJson(file.readAll()).object();
    }

    // Runs the course's first exercise of `kind` (in `variant`, when one is named); `drive`
    // gets its window once it has the keyboard, and ends it.
    std::int32_t run(std::uint8_t kind, const std::function<void(QDialog *)> &drive, const QString &variant = {})
    {
        for (const QJsonValue section : m_courseFile[QStringLiteral("sections")].toArray()) {
            for (const QJsonValue exercise : section[QStringLiteral("exercises")].toArray()) {
                if (exercise[QStringLiteral("kind")].toInt() != kind
                    || exercise[QStringLiteral("variant")].toString() != variant)
                    continue;
                const QString folder = QStringLiteral("Disk%1%2")
                                           .arg(exercise[QStringLiteral("disk")].toInt())
                                           .arg(exercise[QStringLiteral("folder")].toString());
                QStringList files;
                for (const QJsonValue name : exercise[QStringLiteral("files")].toArray())
                    files << folder + u'\\' + name.toString();
                TRecNode node = exerciseNodeOf(kind, exercise[QStringLiteral("title")].toString(), files);
                setNodeVariant(node, variant.toStdString());
                std::memset(&record, 0, sizeof record);
                const QByteArray folderBytes = folder.toLatin1();
                return driveExercise(
                    [&] {
                        TRecNode copy = node;
                        return moduleEntry(exerciseKind(kind)->module)(0, copy, folderBytes.constData(), &record);
                    },
                    [&](QDialog *window) {
                        if (!waitUntil([window] { return window->isActiveWindow(); }))
                            ADD_FAILURE() << "kind " << int(kind) << ": the window never got the keyboard";
                        else
                            drive(window);
                    });
            }
        }
        ADD_FAILURE() << "the demo course has no exercise of kind " << int(kind) << " " << variant.toStdString();
        return -1;
    }

    TemporaryCourse course;
    TRecReport record{};
    QStringList played;

private:
    QJsonObject m_courseFile;
    platform::ScopedBackend<std::function<void(const QString &)>> m_sound;
};

void key(const QString &name)
{
    xdisplay::pressKey(name);
    xdisplay::settle();
    QTest::qWait(30); // the window's answer to the key, before the next look
}

// The keys of every module: where they start, that ↓ and Enter stay in the exercise, and
// that Tab reaches the whole content before the bar.
TEST_F(ExerciseKeys, EveryModuleKeepsItsKeysInTheContentUntilTabReachesTheBar)
{
    struct Module {
        std::uint8_t kind;
        const char *variant;
        const char *firstStop;  // where the keys are when the window opens
        const char *afterDown;  // where ↓ leaves them
    };
    // One exercise of every module and of every variant of the table of exercise kinds;
    // kinds that one module runs alike share a row.
    const Module modules[] = {
        {1, "", "InstructionText", "InstructionText"},
        {2, "", "PhraseList", "PhraseList"},
        {5, "", "PronunciationList", "PronunciationList"},
        {6, "", "WordCard", "WordCard"},
        {7, "", "Meaning1", "Meaning3"},
        {8, "", "NextStep", "RecordTake"},
        {14, "", "TranslationAnswer", "TranslationAnswer"},
        {14, "dictation", "DictationAnswer", "DictationAnswer"},
        {15, "", "Gap1", "Gap1"},
        {16, "", "WordPool", "WordPool"},
        {18, "", "Option1", "Option2"},
        {19, "", "Option1", "Option1"},
        {20, "", "SentenceWords", "SentenceWords"},
        {22, "", "TextWords", "TextWords"},
    };
    const auto covered = [&](auto matches) {
        return std::any_of(std::begin(modules), std::end(modules), matches);
    };
    for (const ExerciseKind &row : ExerciseKinds) {
        EXPECT_TRUE(covered([&](const Module &m) { return exerciseKind(m.kind)->module == row.module; }))
            << moduleName(row.module) << " has no row here";
    }
    for (const ExerciseVariant &variant : ExerciseVariants) {
        EXPECT_TRUE(covered([&](const Module &m) { return m.kind == variant.kind && m.variant == variant.name; }))
            << "the variant " << variant.name << " has no row here";
    }
    for (const Module &m : modules) {
        SCOPED_TRACE(testing::Message() << "kind " << int(m.kind) << " " << m.variant);
        run(m.kind, [&](QDialog *w) {
            EXPECT_EQ(focusName(), QString::fromLatin1(m.firstStop));
            key(QStringLiteral("Down"));
            EXPECT_TRUE(w->isVisible()) << "↓ left the exercise";
            EXPECT_EQ(focusName(), QString::fromLatin1(m.afterDown));
            key(QStringLiteral("Return"));
            EXPECT_TRUE(w->isVisible()) << "Enter left the exercise";
            EXPECT_TRUE(focusIsInContent(w)) << "Enter moved the keys to " << focusName().toStdString();

            // Tab: the content's stops, then the bar's, never back into the content before
            // the bar is done, and never a button that throws the pupil's work away.
            QStringList stops;
            bool barReached = false;
            QPointer<QWidget> left;
            int leftWithFocus = 0;
            for (int i = 0; i < 40 && w->isVisible(); ++i) {
                key(QStringLiteral("Tab"));
                // Each stop shows that it has the keys by a rim in the focus colour, and
                // loses it with them.
                if (left && left != QApplication::focusWidget()) {
                    EXPECT_GT(leftWithFocus, 2 * xdisplay::colourAtTheEdges(left, exerciseStyle::sun()) + 20)
                        << left->objectName().toStdString() << " shows no focus rim";
                }
                left = QApplication::focusWidget();
                leftWithFocus = left ? xdisplay::colourAtTheEdges(left, exerciseStyle::sun()) : 0;
                const QString name = focusName();
                EXPECT_NE(name, QStringLiteral("ClearLine"));
                const bool onBar = BarButtons.contains(name);
                if (barReached && !onBar)
                    break;
                barReached = barReached || onBar;
                stops << name;
            }
            EXPECT_TRUE(barReached) << "Tab never reached the bar: " << stops.join(u' ').toStdString();
            EXPECT_TRUE(stops.contains(QStringLiteral("ExerciseMenu"))) << stops.join(u' ').toStdString();
            w->reject();
        }, QString::fromLatin1(m.variant));
    }
}

TEST_F(ExerciseKeys, EnterAfterAClickOnAWordInTheTextRepeatsItAndKeepsTheWindow)
{
    run(22, [&](QDialog *w) {
        auto *text = w->findChild<QTextBrowser *>(QStringLiteral("MarkedText"));
        auto *words = w->findChild<QListWidget *>(QStringLiteral("TextWords"));
        ASSERT_TRUE(text && words);
        // The second word of the list, where it stands in the text.
        const QString word = words->item(1)->text().section(QStringLiteral(" — "), 0, 0);
        QTextCursor at = text->document()->find(word, 0, QTextDocument::FindWholeWords);
        ASSERT_FALSE(at.isNull()) << word.toStdString();
        at.setPosition(at.selectionStart() + 1);
        xdisplay::clickOn(text->viewport(), text->cursorRect(at).center());
        ASSERT_TRUE(waitUntil([&] { return words->currentRow() == 1; })) << "the click did not choose the word";
        key(QStringLiteral("Return"));
        EXPECT_TRUE(w->isVisible()) << "Enter after a click on a word left the exercise";
        EXPECT_EQ(focusName(), QStringLiteral("TextWords"));
        w->reject();
    });
}

TEST_F(ExerciseKeys, ArrowsAndSpaceAfterAClickOnAButtonStayInTheText)
{
    const auto code = run(2, [&](QDialog *w) {
        auto *whole = w->findChild<QPushButton *>(QStringLiteral("WholeText"));
        ASSERT_NE(whole, nullptr);
        xdisplay::clickOn(whole);
        xdisplay::settle();
        for (const char *name : {"Down", "Down", "space"})
            key(QString::fromLatin1(name));
        EXPECT_TRUE(w->isVisible()) << "↓ ↓ Space left the exercise";
        EXPECT_TRUE(focusIsInContent(w)) << focusName().toStdString();
        w->reject();
    });
    EXPECT_EQ(code, BackToTheMenu);
}

TEST_F(ExerciseKeys, TabAndEnterKeepAnAssembledLine)
{
    run(16, [&](QDialog *w) {
        auto *pool = w->findChild<WordTiles *>(QStringLiteral("WordPool"));
        auto *line = w->findChild<WordTiles *>(QStringLiteral("AssembledWords"));
        ASSERT_TRUE(pool && line);
        const qsizetype words = pool->words().size();
        for (qsizetype i = 0; i < words; ++i)
            key(QStringLiteral("Return"));
        ASSERT_EQ(line->words().size(), words);
        EXPECT_EQ(focusName(), QStringLiteral("AssembledWords"));
        const QStringList assembled = line->words();
        // Tab goes on to the bar, where Enter presses «Проверить»: the line stays as it is.
        key(QStringLiteral("Tab"));
        EXPECT_EQ(focusName(), QStringLiteral("ExerciseCheck"));
        key(QStringLiteral("Return"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(line->words(), assembled) << "Tab and Enter threw the line away";
        w->reject();
    });
}

TEST_F(ExerciseKeys, ADoubleClickIsOneClick)
{
    const auto doubleClick = [](const QWidget *widget, QPoint at) {
        xdisplay::clickOn(widget, at);
        xdisplay::xdotool({QStringLiteral("click"), QStringLiteral("1")}); // within the double-click time
        xdisplay::settle();
        QTest::qWait(50);
    };
    run(16, [&](QDialog *w) {
        auto *pool = w->findChild<WordTiles *>(QStringLiteral("WordPool"));
        auto *line = w->findChild<WordTiles *>(QStringLiteral("AssembledWords"));
        ASSERT_TRUE(pool && line);
        const QString first = pool->words().front();
        doubleClick(pool, pool->tileRect(0).center());
        EXPECT_EQ(line->words(), QStringList{first}) << "a double click took two words";
        w->reject();
    });
    run(18, [&](QDialog *w) {
        auto *option = w->findChild<QCheckBox *>(QStringLiteral("Option1"));
        ASSERT_NE(option, nullptr);
        doubleClick(option, QPoint(20, option->height() / 2)); // on its box
        EXPECT_TRUE(option->isChecked()) << "a double click ticked and unticked";
        w->reject();
    });
}

TEST_F(ExerciseKeys, AWordDroppedOutsideItsSentenceStaysWhereItWas)
{
    run(20, [&](QDialog *w) {
        auto *words = w->findChild<WordTiles *>(QStringLiteral("SentenceWords"));
        ASSERT_NE(words, nullptr);
        const QStringList before = words->words();
        ASSERT_GE(before.size(), 3);
        const QPoint from = words->mapToGlobal(words->tileRect(1).center());
        const QPoint outside = words->mapToGlobal(QPoint(words->width() / 2, words->height() + 40));
        const auto move = [](QPoint to) {
            xdisplay::xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
            xdisplay::settle();
            QTest::qWait(30);
        };
        move(from);
        xdisplay::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        move(from + QPoint(20, 10));
        move(outside);
        xdisplay::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        xdisplay::settle();
        QTest::qWait(50);
        EXPECT_EQ(words->words(), before) << "the word went somewhere";
        w->reject();
    });
}

TEST_F(ExerciseKeys, DownInTheGridOfMeaningsGoesDownItsColumn)
{
    run(7, [&](QDialog *w) {
        const QStringList steps{QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Up"),
                                QStringLiteral("Left"), QStringLiteral("Up")};
        const QStringList expected{QStringLiteral("Meaning3"), QStringLiteral("Meaning4"), QStringLiteral("Meaning2"),
                                   QStringLiteral("Meaning1"), QStringLiteral("Meaning1")};
        ASSERT_EQ(focusName(), QStringLiteral("Meaning1"));
        for (qsizetype i = 0; i < steps.size(); ++i) {
            key(steps[i]);
            EXPECT_EQ(focusName(), expected[i]) << "after " << steps[i].toStdString();
        }
        w->reject();
    });
}

// Items left empty: «Проверить» asks first, and the pupil checks all the same.
void checkAllTheSame(QDialog *window)
{
    QPushButton *anyway = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        anyway = window->findChild<QPushButton *>(QStringLiteral("CheckAnyway"));
        return anyway && anyway->isVisible();
    })) << "the question about empty answers never came";
    xdisplay::clickOn(anyway);
}

// Layout: the field of a gap grows with the answer typed, so the whole answer stays in sight,
// also once it is checked; four picture cards fit above the pager with their captions.

TEST_F(ExerciseKeys, AGapFieldGrowsWithTheAnswerAndShowsItWholeWhenChecked)
{
    run(15, [&](QDialog *w) {
        auto *field = w->findChild<QLineEdit *>(QStringLiteral("Gap1"));
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(focusName(), QStringLiteral("Gap1"));
        const int least = field->width();
        const QString answer = QStringLiteral("breakfast with my family");
        xdisplay::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), answer});
        ASSERT_TRUE(waitUntil([&] { return field->text() == answer; }));
        const auto showsAll = [&] {
            const QMargins margins = field->textMargins();
            return field->fontMetrics().horizontalAdvance(answer)
                   < field->contentsRect().width() - margins.left() - margins.right();
        };
        EXPECT_GT(field->width(), least);
        EXPECT_TRUE(showsAll()) << "the answer scrolls out of its field";
        auto *check = w->findChild<QPushButton *>(QStringLiteral("ExerciseCheck"));
        ASSERT_NE(check, nullptr);
        xdisplay::clickOn(check);
        checkAllTheSame(w); // the other gaps are empty
        ASSERT_TRUE(waitUntil([&] { return field->isReadOnly(); }));
        EXPECT_TRUE(showsAll()) << "the checked answer is cut";
        // A checked field shows its verdict in its colours, and still its focus.
        xdisplay::clickOn(field);
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
        xdisplay::settle();
        EXPECT_GT(xdisplay::colourAtTheEdges(field, exerciseStyle::sun()), 20) << "a checked field shows no focus rim";
        w->reject();
    });
}

TEST_F(ExerciseKeys, FourPictureCardsFitAboveThePagerWithTheirCaptions)
{
    run(19, [&](QDialog *w) {
        for (int page = 0; page < 3; ++page)
            key(QStringLiteral("Next")); // Page Down: the fourth question has four pictures
        auto *pager = w->findChild<QWidget *>(QStringLiteral("ItemPager"));
        ASSERT_NE(pager, nullptr);
        const int pagerTop = pager->mapTo(w, QPoint(0, 0)).y();
        int shown = 0;
        for (int number = 1; number <= 6; ++number) {
            auto *card = w->findChild<QAbstractButton *>(QStringLiteral("Option%1").arg(number));
            if (!card || !card->isVisible())
                continue;
            ++shown;
            const QRect at(card->mapTo(w, QPoint(0, 0)), card->size());
            EXPECT_LE(at.bottom(), pagerTop) << "card " << number << " reaches the pager";
            EXPECT_GE(card->height(), card->sizeHint().height()) << "card " << number << " is cut";
            EXPECT_GE(card->width(), card->sizeHint().width()) << "card " << number << " is cut";
        }
        EXPECT_EQ(shown, 4);
        w->reject();
    });
}

// The results list gives each chosen option as it is written, with no comma after its own
// full stop.
TEST_F(ExerciseKeys, TheResultsListTheChosenOptionsAsWritten)
{
    run(18, [&](QDialog *w) {
        for (int page = 0; page < 3; ++page)
            key(QStringLiteral("Next")); // the fourth question: two right answers, each a sentence
        QStringList chosen;
        for (int number = 1; number <= 6; ++number) {
            auto *option = w->findChild<QCheckBox *>(QStringLiteral("Option%1").arg(number));
            if (!option || !option->isVisible() || !option->text().endsWith(u'.'))
                continue;
            xdisplay::clickOn(option, QPoint(20, option->height() / 2));
            ASSERT_TRUE(waitUntil([&] { return option->isChecked(); }));
            chosen << option->text().section(QStringLiteral(". "), 1); // without its number
        }
        ASSERT_GE(chosen.size(), 2);
        xdisplay::clickOn(w->findChild<QPushButton *>(QStringLiteral("ExerciseCheck")));
        checkAllTheSame(w); // the other questions are not answered
        QListWidget *results = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            results = w->findChild<QListWidget *>(QStringLiteral("CheckResults"));
            return results && results->count() >= 4;
        }));
        const QString fourth = results->item(3)->text();
        EXPECT_TRUE(fourth.contains(QStringLiteral("Ваш ответ: ") + chosen.join(u' '))) << fourth.toStdString();
        for (int row = 0; row < results->count(); ++row)
            EXPECT_FALSE(results->item(row)->text().contains(QStringLiteral(".,"))) << row;
        w->reject();
    });
}

// The options of a choice are one Tab stop: Tab leaves them for «Проверить» at once, where
// Enter checks and ticks nothing; Shift+Tab comes back to the option last moved to or
// clicked; Enter on a ticked option leaves it ticked.
TEST_F(ExerciseKeys, TheOptionsOfAChoiceAreOneTabStop)
{
    struct Kind {
        std::uint8_t kind;
        const char *onward; // to the next option: down the words, along the pictures
    };
    for (const Kind &k : {Kind{18, "Down"}, Kind{19, "Right"}}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(k.kind));
        run(k.kind, [&](QDialog *w) {
            const auto option = [w](int number) {
                return w->findChild<QAbstractButton *>(QStringLiteral("Option%1").arg(number));
            };
            ASSERT_TRUE(option(1) && option(2) && option(3) && option(3)->isVisible());
            ASSERT_EQ(focusName(), QStringLiteral("Option1"));
            key(QStringLiteral("Return"));
            key(QStringLiteral("Return"));
            EXPECT_TRUE(option(1)->isChecked()) << "Enter on a ticked option unticked it";
            key(QString::fromLatin1(k.onward));
            EXPECT_EQ(focusName(), QStringLiteral("Option2"));
            key(QStringLiteral("Tab"));
            EXPECT_EQ(focusName(), QStringLiteral("ExerciseCheck")) << "Tab went on among the options";
            key(QStringLiteral("shift+Tab"));
            EXPECT_EQ(focusName(), QStringLiteral("Option2"));

            xdisplay::clickOn(option(3), QPoint(12, 12));
            ASSERT_TRUE(waitUntil([&] { return option(3)->isChecked(); })) << "the click did not tick";
            EXPECT_EQ(focusName(), QStringLiteral("Option3"));
            key(QStringLiteral("Tab"));
            EXPECT_EQ(focusName(), QStringLiteral("ExerciseCheck"));
            key(QStringLiteral("shift+Tab"));
            EXPECT_EQ(focusName(), QStringLiteral("Option3"));

            key(QStringLiteral("Tab"));
            key(QStringLiteral("Return"));
            EXPECT_TRUE(option(1)->isChecked() && !option(2)->isChecked() && option(3)->isChecked())
                << "Tab and Enter changed the ticks";
            auto *anyway = w->findChild<QPushButton *>(QStringLiteral("CheckAnyway"));
            EXPECT_TRUE(anyway && anyway->isVisible()) << "Tab and Enter did not check";
            w->reject();
        });
    }
}

} // namespace

// The dictation by keys and pointer: each phrase comes by itself, Enter after the writing
// brings the next, ↑ and a click on «Ещё раз» say it again (the second time slowly, as the
// sample's material asks) and the keys stay in the field; the replays end where the
// material says, and a phrase come back to is not said again by itself.
TEST_F(ExerciseKeys, TheDictationIsWrittenByKeysAndHeardAgainByKeyAndPointer)
{
    const auto heard = [&] {
        QStringList names;
        for (const QString &path : std::as_const(played))
            names << QFileInfo(path).fileName();
        return names;
    };
    const QString variant = QStringLiteral("dictation");
    run(14, [&](QDialog *w) {
        auto *field = w->findChild<QLineEdit *>(QStringLiteral("DictationAnswer"));
        auto *again = w->findChild<QPushButton *>(QStringLiteral("HearAgain"));
        auto *left = w->findChild<QLabel *>(QStringLiteral("ReplaysLeft"));
        ASSERT_TRUE(field && again && left);
        EXPECT_EQ(heard(), QStringList{QStringLiteral("dictation01.wav")});
        EXPECT_EQ(left->text(), QStringLiteral("Можно прослушать ещё 3 раза."));
        const QString first = QStringLiteral("I get up at seven o'clock");
        xdisplay::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), first});
        ASSERT_TRUE(waitUntil([&] { return field->text() == first; }));
        key(QStringLiteral("Return"));
        EXPECT_EQ(heard().value(1), QStringLiteral("dictation02.wav"));
        EXPECT_TRUE(field->text().isEmpty());

        key(QStringLiteral("Up"));
        EXPECT_EQ(heard().value(2), QStringLiteral("dictation02.wav"));
        EXPECT_EQ(left->text(), QStringLiteral("Можно прослушать ещё 2 раза, медленно."));
        xdisplay::clickOn(again);
        ASSERT_TRUE(waitUntil([&] { return heard().size() == 4; }));
        EXPECT_EQ(heard().value(3), QStringLiteral("phrase2.wav")) << "the second replay is the slowed phrase";
        EXPECT_EQ(focusName(), QStringLiteral("DictationAnswer")) << "a click on «Ещё раз» leaves the keys in the field";
        key(QStringLiteral("Up"));
        EXPECT_EQ(heard().size(), 5);
        EXPECT_FALSE(again->isEnabled());
        EXPECT_EQ(left->text(), QStringLiteral("Больше прослушать нельзя."));
        key(QStringLiteral("Up"));
        EXPECT_EQ(heard().size(), 5) << "no replay beyond the material's number";

        key(QStringLiteral("Prior"));
        EXPECT_EQ(field->text(), first);
        EXPECT_EQ(heard().size(), 5) << "a phrase come back to is not said again by itself";
        EXPECT_EQ(left->text(), QStringLiteral("Можно прослушать ещё 3 раза."));
        w->reject();
    }, variant);
}
