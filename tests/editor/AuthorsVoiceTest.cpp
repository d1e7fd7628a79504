// The author's own reading recorded into a row's sound, through the course's recorder, on a
// sound server of the test's own: the row's sound is named first, then it holds the voice.

#include "ColumnsTable.h"
#include "EditedCourse.h"
#include "PrivateSoundServer.h"
#include "SoundBench.h"
#include "WavFile.h"

#include "TemporaryCourse.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

TEST(AuthorsVoice, ARecordingGoesIntoTheRowsSoundNamedAfterItsWords)
{
    PrivateSoundServer daemon;
    ASSERT_TRUE(daemon.isRunning()) << qPrintable(daemon.problem());
    // The null sink's monitor is the microphone: it is there, and quiet.
    ASSERT_TRUE(daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}));

    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    auto opened = EditedCourse::open(course.path());
    ASSERT_TRUE(opened.ok());
    EditedCourse edited = std::move(opened).value();
    const QString text = QStringLiteral("Disk1\\Unit9\\text.txt");
    edited.materialFile(text, FormatName::PhraseText).document.setItems({{"Good morning!", "Доброе утро!"}});
    edited.materialChanged(text);

    SoundBench sounds;
    QSignalSpy recorded(&sounds, &SoundBench::recorded);
    QSignalSpy said(&sounds, &SoundBench::said);
    ColumnsTable table(edited, {text, FormatName::PhraseText, {}, {}, false}, sounds);
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    table.table()->setFocus();
    table.table()->setCurrentCell(0, 0);

    QTest::keyClick(table.table(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(edited.materialFile(text, FormatName::PhraseText).document.item(0).value(2), QStringLiteral("good-morning.wav"));
    // Once the recording runs, half a second of it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !said.isEmpty() && said.back().front().toString().startsWith(QStringLiteral("Идёт запись")); },
        SoundServerPatience));
    QTest::qWait(500);
    QTest::keyClick(table.table(), Qt::Key_R, Qt::ControlModifier);
    const bool done = recorded.count() == 1 || recorded.wait(SoundServerPatience);
    QStringList told;
    for (const QList<QVariant> &line : said)
        told << line.front().toString();
    ASSERT_TRUE(done) << qPrintable(told.join(u'\n'));
    const QString sound = course.filePath(QStringLiteral("Disk1/Unit9/good-morning.wav"));
    EXPECT_EQ(recorded.front().front().toString(), sound);
    const auto heard = platform::inspectWavFile(sound, QStringLiteral("good-morning.wav"));
    ASSERT_TRUE(heard.ok()) << qPrintable(heard.error());
    EXPECT_GT(heard.value().length(), std::chrono::milliseconds(200));
    EXPECT_EQ(table.table()->item(0, 2)->text(), QStringLiteral("▶ good-morning.wav"));
}
