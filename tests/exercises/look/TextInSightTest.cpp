// What the pupil reads in the exercise windows is never cut, hidden or torn apart, judged by
// the pixels the screen shows, at the course's own size and larger (the same tests run at
// both scales): word tiles wrap inside their row with the sentence's full stop, the request
// for the English layout covers no hint, a note on an answer follows its sentence, a long
// line of the word list and of the word card is shown to its end, and the recording bar
// fills with the time while a take runs.

#include "ModuleFunctions.h"

#include "AudioServer.h"
#include "ExerciseFrameLayout.h"
#include "ExerciseStyle.h"
#include "LevelMeter.h"
#include "PupilRecording.h"
#include "RecordingBar.h"
#include "ScopedBackend.h"
#include "SoundRecorder.h"
#include "Vocabulary.h"
#include "WordCardView.h"
#include "WordTiles.h"

#include "ExerciseDriver.h"
#include "GradedDriving.h"
#include "GradedModulesTest.h"
#include "PrivateSoundServer.h"
#include "ScreenPixels.h"
#include "XDisplay.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using xdisplay::waitUntil;

const QColor PanelWhite(Qt::white);
const QColor NoteColour(0xE6, 0x51, 0x00);

// Where a widget lies in its window.
QRect placeInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

class TextInSight : public GradedModulesTest {
protected:
    TextInSight()
    {
        course.writeFile(
            "Disk2/Order/order.txt",
            "We help our grandmother in the garden every morning.\tКаждое утро мы помогаем бабушке в саду.\n");
        course.writeFile("Disk1/Unit1/words.txt",
                         "took\ttʊk\tвзял, занял (о времени); took photos — фотографировал "
                         "(take — took)\n"
                         "mother\tˈmʌðə\tмама\n");
        course.writeFile("Disk1/Unit1/text.txt",
                         "The journey took two days, and my mother was happy.\tДорога заняла два дня.\n");
        course.writeFile("Disk1/Key/sentences.txt", "Мама дома.\n");
        course.writeFile("Disk1/Key/key.txt", "Mother is at home.\n");
    }

    // Runs the module of `kind` on its material; `drive` gets its window and ends it.
    void run(std::uint8_t kind, const std::function<void(QDialog *)> &drive)
    {
        TRecNode n{};
        const auto driven = [&](QDialog *window) {
            EXPECT_TRUE(waitUntil([window] { return window->isVisible(); }));
            QTest::qWait(50); // laid out and painted
            drive(window);
            if (window->isVisible())
                window->reject();
        };
        switch (kind) {
        case 6:
            n = node(6, {"Disk1\\Unit1\\words.txt"});
            driveExercise([&] { return Drill06Show(0, n, "Disk1\\Unit1", &record); }, driven);
            return;
        case 7:
            n = node(7, {"Disk1\\Unit1\\words.txt"});
            driveExercise([&] { return Drill07Show(0, n, "Disk1\\Unit1", &record); }, driven);
            return;
        case 14:
            n = node(14, {"Disk1\\Key\\sentences.txt", "Disk1\\Key\\key.txt"});
            driveExercise([&] { return Drill14Show(0, n, "Disk1\\Key", &record); }, driven);
            return;
        case 15:
            n = node(15, {"Disk1\\Gaps\\gaps.txt", "Disk1\\Gaps\\answers.txt"});
            driveExercise([&] { return Drill15Show(0, n, "Disk1\\Gaps", &record); }, driven);
            return;
        case 16:
        case 21:
            n = node(kind, {"Disk2\\Order\\order.txt"});
            driveExercise([&] { return Drill16Show(0, &n, "Disk2\\Order", &record); }, driven);
            return;
        case 20:
            n = node(20, {"Disk2\\Order\\order.txt"});
            driveExercise([&] { return Drill20Show(0, n, "Disk2\\Order", &record); }, driven);
            return;
        case 22:
            n = node(22, {"Disk1\\Unit1\\text.txt", "Disk1\\Unit1\\words.txt"});
            driveExercise([&] { return Drill22Show(0, n, "Disk1\\Unit1", &record); }, driven);
            return;
        default:
            FAIL() << "no material for kind " << int(kind);
        }
    }
};

// Tiles: a row of many words wraps onto a second line inside its rim, which keeps a clear
// strip round the tiles, and the full stop is drawn after the last tile, inside the row.
TEST_F(TextInSight, WordTilesWrapInsideTheirRowWithTheFullStop)
{
    struct TilesCase {
        const char *what;
        std::uint8_t kind;
        const char *tiles;
        int wordsTaken; // by Space, from the words below into the line
        bool endsWithFullStop;
    };
    const TilesCase cases[] = {
        {"the sentence laid out (kind 20)", 20, "SentenceWords", 0, true},
        {"the words of a story lying below (kind 21)", 21, "WordPool", 0, false},
        {"the story's sentence assembled (kind 21)", 21, "AssembledWords", 9, true},
        {"the line of a dialogue assembled (kind 16)", 16, "AssembledWords", 9, true},
    };
    for (const TilesCase &c : cases) {
        SCOPED_TRACE(c.what);
        run(c.kind, [&](QDialog *w) {
            for (int taken = 0; taken < c.wordsTaken; ++taken)
                pressKey(w, Qt::Key_Space);
            QTest::qWait(50);
            auto *tiles = w->findChild<WordTiles *>(QString::fromLatin1(c.tiles));
            ASSERT_NE(tiles, nullptr);
            const int count = static_cast<int>(tiles->words().size());
            ASSERT_EQ(count, 9);
            EXPECT_GT(tiles->tileRect(count - 1).top(), tiles->tileRect(0).top()) << "the tiles are on one line";
            EXPECT_TRUE(exerciseFrame::ContentArea.contains(placeInWindow(tiles))) << "the row leaves the panel";

            const ScreenPixels row(tiles);
            const QRect inside = tiles->rect();
            // Between the rim and the tiles, the rim's rounded corners left out.
            const int corner = 14;
            const std::vector<QRect> strips{QRect(corner, 5, inside.width() - 2 * corner, 4),
                                            QRect(corner, inside.height() - 9, inside.width() - 2 * corner, 4),
                                            QRect(5, corner, 4, inside.height() - 2 * corner),
                                            QRect(inside.width() - 9, corner, 4, inside.height() - 2 * corner)};
            for (const QRect &strip : strips)
                EXPECT_EQ(row.otherThan(strip, PanelWhite), 0) << "a tile reaches the row's rim";
            const QRect last = tiles->tileRect(count - 1);
            const QRect afterLast(last.right() + 1, last.top(), inside.width() - 9 - last.right() - 1, last.height());
            const int endInk = row.near(afterLast, exerciseStyle::ink());
            if (c.endsWithFullStop)
                EXPECT_GT(endInk, 2) << "the full stop is not in sight";
            else
                EXPECT_EQ(endInk, 0);
        });
    }
}

// The request for the English layout stands inside its field, right of the typed text; the
// hint under the field shows as it did before.
TEST_F(TextInSight, TheRequestForTheEnglishLayoutCoversNoHint)
{
    struct RequestCase {
        const char *what;
        std::uint8_t kind;
        const char *field;
    };
    const RequestCase cases[] = {
        {"the word typed (kind 7)", 7, "TypedWord"},
        {"the sentence translated (kind 14)", 14, "TranslationAnswer"},
    };
    for (const RequestCase &c : cases) {
        SCOPED_TRACE(c.what);
        run(c.kind, [&](QDialog *w) {
            // The vocabulary quiz deals the words in its own order: the one to type comes.
            for (int word = 0; word < 2 && !w->findChild<QLineEdit *>(QString::fromLatin1(c.field))->isVisible();
                 ++word)
                pressKey(w, Qt::Key_1);
            auto *field = w->findChild<QLineEdit *>(QString::fromLatin1(c.field));
            ASSERT_TRUE(field && field->isVisible());
            QWidget *content = w->findChild<QWidget *>(QStringLiteral("ExerciseContentArea"));
            const QRect fieldInContent(field->mapTo(content, QPoint(0, 0)), field->size());
            const QRect below(0, fieldInContent.bottom() + 1, content->width(), 40);
            const ScreenPixels untyped(content);

            typeText(w, QStringLiteral("мама"));
            QTest::qWait(50);
            auto *request = field->findChild<QLabel *>(QStringLiteral("EnglishLayoutRequest"));
            ASSERT_TRUE(request && request->isVisible()) << "no request for the English layout";
            EXPECT_TRUE(field->rect().contains(request->geometry())) << "the request leaves its field";
            const int typedEnd = field->textMargins().left() + field->fontMetrics().horizontalAdvance(field->text());
            EXPECT_LT(typedEnd, request->geometry().left()) << "the request covers the text";
            EXPECT_GT(ScreenPixels(field).near(request->geometry(), NoteColour), 0) << "the request is not seen";
            EXPECT_EQ(ScreenPixels(content).differing(untyped, below), 0) << "the hint under the field is covered";
        });
    }
}

// A note on a right answer («Пишите I и имена с большой буквы.») stands after the sentence
// of its gap, after the sentence's full stop, wherever the gap stands in it.
TEST_F(TextInSight, ANoteOnAnAnswerFollowsItsSentence)
{
    struct NoteCase {
        const char *what;
        const char *text;
        const char *answer;
        const char *typed;
        const char *lastWord; // of the gap's sentence
    };
    const NoteCase cases[] = {
        {"the gap inside its sentence", "Every morning ___ get up at seven. Then I go to school.\n", "I", "i",
         "seven."},
        {"the gap before the full stop", "On Sundays I play with ___. He is my friend.\n", "Tom", "tom", "."},
        {"the gap in the paragraph's last sentence", "It is Sunday. My friend ___ lives in London.\n", "Tom", "tom",
         "London."},
    };
    for (const NoteCase &c : cases) {
        SCOPED_TRACE(c.what);
        course.writeFile("Disk1/Gaps/gaps.txt", c.text);
        course.writeFile("Disk1/Gaps/answers.txt", QByteArray(c.answer) + '\n');
        run(15, [&](QDialog *w) {
            typeText(w, QString::fromUtf8(c.typed));
            EXPECT_TRUE(checkByKeys(w).startsWith(QStringLiteral("Верно 1 из 1")));
            QTest::qWait(50);
            auto *page = w->findChild<QWidget *>(QStringLiteral("GapText"));
            ASSERT_NE(page, nullptr);
            QLabel *lastWord = nullptr;
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (label->text() == QString::fromUtf8(c.lastWord))
                    lastWord = label;
            }
            ASSERT_NE(lastWord, nullptr);
            const QRect end(lastWord->mapTo(page, QPoint(0, 0)), lastWord->size());
            const ScreenPixels text(page);
            EXPECT_GT(text.near(page->rect(), NoteColour), 50) << "the note is not seen";
            // Nothing of the note on the lines above the sentence's end, nor before it on its line.
            EXPECT_EQ(text.near(QRect(0, 0, page->width(), end.top()), NoteColour), 0);
            EXPECT_EQ(text.near(QRect(0, end.top(), end.right() + 1, end.height()), NoteColour), 0)
                << "the note stands inside the sentence";
        });
    }
}

// A long line of the word list and the word card's meaning show their ends: the pictures
// differ when only the text's last word does.
TEST_F(TextInSight, ALongLineOfTheWordListAndOfTheCardIsShownToItsEnd)
{
    const QString changedEnd = QStringLiteral("(take — tuck)");
    struct LineCase {
        const char *what;
        std::uint8_t kind;
        bool list; // the word list's line; else the card's meaning
    };
    const LineCase cases[] = {
        {"the word list's line (kind 22)", 22, true},
        {"the card beside the text (kind 22)", 22, false},
        {"the card of its own (kind 6)", 6, false},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.what);
        run(c.kind, [&](QDialog *w) {
            if (c.list) {
                auto *list = w->findChild<QListWidget *>(QStringLiteral("TextWords"));
                ASSERT_NE(list, nullptr);
                QListWidgetItem *took = list->item(0);
                ASSERT_TRUE(took->text().endsWith(QStringLiteral("(take — took)")));
                const QRect row = list->visualItemRect(took);
                EXPECT_GE(row.height(), 2 * list->fontMetrics().lineSpacing()) << "the line is not wrapped";
                EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the line runs off to the side";
                const ScreenPixels shown(list->viewport());
                took->setText(took->text().replace(QStringLiteral("(take — took)"), changedEnd));
                QTest::qWait(50);
                EXPECT_GT(ScreenPixels(list->viewport()).differing(shown, row), 0) << "the line's end is not seen";
                return;
            }
            auto *card = w->findChild<WordCardView *>(QStringLiteral("WordCard"));
            ASSERT_TRUE(card && card->card());
            ASSERT_EQ(card->card()->word, QStringLiteral("took"));
            const ScreenPixels shown(card);
            WordCard changed = *card->card();
            changed.meaning.replace(QStringLiteral("(take — took)"), changedEnd);
            const WordCard *original = card->card();
            card->setCard(&changed);
            QTest::qWait(50);
            EXPECT_GT(ScreenPixels(card).differing(shown, card->rect()), 0) << "the meaning's end is not seen";
            card->setCard(original);
        });
    }
}

// The bar of a take fills from the left with the time recorded of the time allowed, also
// while nothing but silence comes in, and empties when the take ends.
TEST_F(TextInSight, TheRecordingBarFillsWithTheTimeWhileATakeRuns)
{
    // The real server, not the fixture's stand-in for the speaker.
    platform::ScopedBackend<std::function<void(const QString &)>> realSpeaker(platform::soundPlayerBackend(), {});
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> realRequests(
        platform::soundRequestBackend(), {});
    PrivateSoundServer daemon;
    ASSERT_TRUE(daemon.isRunning()) << qPrintable(daemon.problem());
    // The monitor of the null sink: silence, as from a microphone that hears nothing.
    ASSERT_TRUE(daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}));
    platform::AudioServer server;
    QSignalSpy ready(&server, &platform::AudioServer::ready);
    server.connectToServer();
    ASSERT_TRUE(ready.wait(SoundServerPatience));
    course.makeFolder(QStringLiteral("Pupils/Ivanov"));
    PupilRecording recording(QStringLiteral("Pupils\\Ivanov\\S1_3.wav"));
    platform::SoundRecorder recorder(server);
    QWidget window;
    window.resize(900, 80);
    auto *bar = new RecordingBar(recording, recorder, &window);
    bar->setGeometry(10, 10, 880, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *meter = bar->findChild<LevelMeter *>(QStringLiteral("LevelMeter"));
    ASSERT_NE(meter, nullptr);

    // The fill's width, in logical pixels, along a row above the strip of the voice's level.
    const auto filled = [&] {
        const ScreenPixels shown(meter);
        const int row = meter->height() / 4;
        int columns = 0;
        for (int x = 0; x < meter->width(); ++x)
            columns += shown.near(QRect(x, row, 1, 1), exerciseStyle::accent().lighter(150)) > 0 ? 1 : 0;
        return columns;
    };
    EXPECT_EQ(filled(), 0) << "the bar is filled before the take";
    bar->start();
    const double limit = static_cast<double>(platform::SoundRecorder::TakeFrameLimit);
    int earlier = 0;
    for (const double seconds : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << seconds << " s recorded");
        ASSERT_TRUE(
            waitUntil([&] { return recorder.recordedFrames() >= seconds * platform::SoundRecorder::SampleRate; },
                      std::chrono::milliseconds(10000)))
            << "the bar says: " << bar->findChild<QLabel *>(QStringLiteral("RecordingStatus"))->text().toStdString();
        QTest::qWait(30); // the bar painted
        const double share = static_cast<double>(recorder.recordedFrames()) / limit;
        const int now = filled();
        EXPECT_NEAR(now, share * meter->width(), 4) << "the fill does not follow the time";
        EXPECT_GT(now, earlier) << "the fill does not grow";
        earlier = now;
    }
    bar->cancel();
    QTest::qWait(30);
    EXPECT_EQ(filled(), 0) << "the bar stays filled after the take";
}

} // namespace
