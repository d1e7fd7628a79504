// The sample course must stay a complete course: every exercise kind, a reference for
// each kind that builds on an earlier recording, every word card of a text by vocabulary
// within the pupil's reach, three pupils with their folders, and disk descriptions whose
// test files are really there.

#include "ExerciseKinds.h"
#include "FileSearch.h"
#include "ModuleFunctions.h"
#include "PhraseText.h"
#include "PupilList.h"
#include "ShortStringText.h"
#include "Vocabulary.h"
#include "VocabularyMarks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

// Fixture that runs each test with the sample course's folder as the current directory, since the
// tests and the library calls open their files by bare relative names such as InitDB.inr.
class SampleCourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(MIRVELL_SAMPLE_DIR));
    }
    // Runs even when an ASSERT ends a test early, so the bases opened by DBInit and PupilbaseInit
    // don't stay open for the next test. Both are destroyed whichever one the test opened, and the
    // old directory comes back last.
    void TearDown() override
    {
        DBDestroy();
        PupilbaseDestroy();
        QDir::setCurrent(previous);
    }
    QString previous;
};

TEST_F(SampleCourseTest, UsesEveryExerciseKindWithItsReferences)
{
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);
    // With 0 as its second argument GetCount gives the number of sections, with 1 the number of
    // exercises in the section named first. Both are numbered from 1.
    ASSERT_GE(GetCount(1, 0), 4);
    std::set<int> kinds;
    for (std::int32_t section = 1; section <= GetCount(1, 0); ++section) {
        for (std::int32_t item = 1; item <= GetCount(section, 1); ++item) {
            TRecNode node;
            GetNodeExec(section, item, &node);
            kinds.insert(node.KindExec);
            // These three kinds build on a recording. RefExec is an exercise number within the
            // same section, so it is looked up with the section unchanged.
            if (node.KindExec == 9 || node.KindExec == 11 || node.KindExec == 13) {
                // The referenced exercise comes earlier and records the pupil's voice.
                ASSERT_GE(node.RefExec, 1);
                // Fatal checks, because RefExec is used as an index just below. Together they also
                // keep these kinds from standing first in a section: for item 1 no number is both
                // at least 1 and less than 1.
                ASSERT_LT(node.RefExec, item);
                TRecNode referenced;
                GetNodeExec(section, node.RefExec, &referenced);
                EXPECT_TRUE(referenced.KindExec == 5 || referenced.KindExec == 8 || referenced.KindExec == 10
                            || referenced.KindExec == 12)
                    << section << "," << item;
            }
        }
    }
    std::set<int> all;
    for (const ExerciseKind &row : ExerciseKinds)
        all.insert(row.kind);
    // Equality fails both ways: when the course lacks a kind of the table, and when it uses a kind
    // the table doesn't know.
    EXPECT_EQ(kinds, all);
}

// A card of a text by vocabulary opens only from its word in the text: a word that the text
// does not hold is a card no pupil can reach.
TEST_F(SampleCourseTest, EveryWordOfATextByVocabularyStandsInItsText)
{
    ASSERT_EQ(DBInit("InitDB.inr", 1), 0);
    int checked = 0;
    for (std::int32_t section = 1; section <= GetCount(1, 0); ++section) {
        for (std::int32_t item = 1; item <= GetCount(section, 1); ++item) {
            TRecNode node;
            GetNodeExec(section, item, &node);
            if (node.KindExec != 22)
                continue;
            // Nothing is put between the disk number and the path, so PathExec brings its own
            // leading backslash: disk 1 with \A gives Disk1\A\.
            const QString folder = QStringLiteral("Disk%1%2\\").arg(node.NumDisk).arg(common::textOf(node.PathExec));
            const auto read = [&](const ShortString &name) {
                // Course paths use backslashes, while QFile wants forward ones on every platform.
                // The open is checked by EXPECT because ASSERT can't be used in a lambda that
                // returns a value.
                QFile file(QString(folder + common::textOf(name)).replace(u'\\', u'/'));
                EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
                return file.readAll();
            };
            const QString textName = folder + common::textOf(node.FileName1);
            const QString wordsName = folder + common::textOf(node.FileName2);
            const auto phrases = readPhraseText(read(node.FileName1), textName);
            const auto cards = readVocabulary(read(node.FileName2), wordsName);
            ASSERT_TRUE(phrases.ok()) << qPrintable(phrases.error());
            ASSERT_TRUE(cards.ok()) << qPrintable(cards.error());
            QStringList words;
            for (const WordCard &card : cards.value())
                words << card.word;
            // Holds indexes into words, gathered over all phrases, so a word need only be marked
            // in one phrase of the text to count as reachable.
            std::set<int> marked;
            for (const Phrase &phrase : phrases.value()) {
                for (const VocabularyMark &mark : markVocabulary(phrase.english, words))
                    marked.insert(mark.word);
            }
            for (int word = 0; word < words.size(); ++word)
                EXPECT_TRUE(marked.count(word)) << "«" << qPrintable(words[word]) << "» of " << qPrintable(wordsName)
                                                << " is not in " << qPrintable(textName);
            ++checked;
        }
    }
    // Without this the test would pass on a course with no exercise of kind 22, having compared
    // nothing.
    EXPECT_GE(checked, 3); // the family's, the house's and the trip's
}

TEST_F(SampleCourseTest, HasThreePupilsOneInStrictOrderEachWithAFolder)
{
    ASSERT_EQ(PupilbaseInit("UserList.dat", true), 0);
    const auto entries = pupilListEntries(PupilbaseGetUserList());
    ASSERT_EQ(entries.size(), 3u);
    int strict = 0;
    for (std::string_view entry : entries) {
        // The entry is a string_view, which needn't end in a zero byte, so it is copied into a
        // std::string before being passed as a C string.
        TRecUser user;
        PupilbaseGetRecord(std::string(entry).c_str(), &user);
        strict += user.OrderStrict == 1;
        const auto folder = platform::findFile(common::textOf(user.PathUser));
        ASSERT_TRUE(folder.has_value()) << entry;
        EXPECT_TRUE(folder->isFolder) << entry;
    }
    EXPECT_EQ(strict, 1);
}

TEST_F(SampleCourseTest, DiskOneLiesInTheCourseFolderWithItsTestFile)
{
    QFile description(QStringLiteral("inidisk.ind"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = description.readAll().split('\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0].trimmed(), "2");
    const QString root = QString::fromLatin1(lines[1].trimmed());
    const QString testFile = QString::fromLatin1(lines[2].trimmed());
    // The two are joined as they stand, so the folder line has to end with its own separator.
    const auto found = platform::findFile(root + testFile);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->size, lines[3].trimmed().toUInt());
    EXPECT_TRUE(lines[5].trimmed().isEmpty()); // disk 2 is looked for in the CD-ROM drives
    EXPECT_TRUE(QFile::exists(QStringLiteral("Disk2/") + QString::fromLatin1(lines[6].trimmed())));
}

TEST_F(SampleCourseTest, TheSettingsFileLeavesTheDisplayAlone)
{
    QFile settings(QStringLiteral("ScreenSetings.inr"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray first = settings.read(1);
    // Guards first[0] against an empty file. The check after it is for a zero byte, not the digit:
    // a file beginning with the character 0 passes.
    ASSERT_EQ(first.size(), 1);
    EXPECT_NE(first[0], '\0');
}

} // namespace
