// A material file as the editor reads, edits and writes it.

#include "MaterialDocument.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// No file of this name is opened: the bytes are given directly, and the name serves the messages,
// as the last check of this file shows.
const QString MaterialName = QStringLiteral("Disk1\\a.txt");

MaterialDocument documentOf(const QByteArray &bytes, FormatName format = FormatName::PhraseText)
{
    // A failed read is recorded as a failure with its message, and an empty document of the same
    // format is returned so that the caller still has one to work on.
    auto read = MaterialDocument::read(bytes, format, MaterialName);
    EXPECT_TRUE(read.ok()) << (read ? "" : qPrintable(read.error()));
    return read ? std::move(read).value() : MaterialDocument(format);
}

} // namespace

TEST(MaterialDocument, EveryFileOfTheSampleCourseIsWrittenBackToTheByte)
{
    // The count guards against a wrong or empty directory, where the loop would pass without
    // having compared anything.
    int files = 0;
    QDirIterator it(QStringLiteral(MIRVELL_SAMPLE_DIR), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Each file is read in all three formats, whichever it was written for. Lines that do not
        // fit a format must therefore neither fail the read nor be changed when written back.
        for (const FormatName format : {FormatName::PhraseText, FormatName::Key, FormatName::ChoiceQuestions}) {
            const auto document = MaterialDocument::read(bytes, format, file.fileName());
            ASSERT_TRUE(document.ok()) << qPrintable(document.error());
            EXPECT_EQ(document.value().write(), bytes) << qPrintable(file.fileName());
        }
        ++files;
    }
    EXPECT_GT(files, 15);
}

TEST(MaterialDocument, AnEditTouchesOnlyItsLineAndKeepsTheFilesWay)
{
    // The whole file is compared after the edit, so a change to any other line, comment or line
    // end fails the row.
    struct Row {
        const char *what;
        QByteArray before;
        std::function<void(MaterialDocument &)> edit;
        QByteArray after;
    };
    // Items count from 0 and skip the comments, so item 1 of the first row is the file's third
    // line. Empty cells at the end of an item are not written, while one between filled cells
    // keeps its tab, as in the row with the byte order mark.
    const Row rows[] = {
        {"one phrase changed, a comment and an odd line kept",
         "# text\nHello.\tПривет. \t\nBye.\tПока.\n",
         [](MaterialDocument &d) { d.setItem(1, {"Bye!", "Пока!", "bye.wav", ""}); },
         "# text\nHello.\tПривет. \t\nBye!\tПока!\tbye.wav\n"},
        {"an item set to what it holds is not rewritten",
         "Hello.\t Привет.\n",
         [](MaterialDocument &d) { d.setItem(0, d.item(0)); },
         "Hello.\t Привет.\n"},
        {"CR LF, a byte order mark and no line end at the end",
         "\xEF\xBB\xBFHello.\tПривет.\r\nBye.\tПока.",
         [](MaterialDocument &d) { d.insertItem(1, {"Hi.", "Привет.", "", "hi-ru.wav"}); },
         "\xEF\xBB\xBFHello.\tПривет.\r\nHi.\tПривет.\t\thi-ru.wav\r\nBye.\tПока."},
        {"a tab or a line break typed into a column becomes a space",
         "A.\tА.\n",
         [](MaterialDocument &d) { d.setItem(0, {"Good\tmorning.", "Доброе\nутро."}); },
         "Good morning.\tДоброе утро.\n"},
        {"items removed and moved, comments stay",
         "A.\tА.\n# middle\nB.\tБ.\nC.\tВ.\n",
         [](MaterialDocument &d) {
             // The second index counts in the order the move has left: C, A, B. Removing item 1
             // therefore takes away A, and the comment stays before B.
             d.moveItem(2, 0);
             d.removeItem(1);
         },
         "C.\tВ.\n# middle\nB.\tБ.\n"},
        {"all items anew: fewer, then more",
         "# one\nA.\tА.\n# two\nB.\tБ.\n",
         [](MaterialDocument &d) {
             // The first call writes X over A and removes B, leaving both comments. The second
             // finds X unchanged and puts Y and Z straight after it, so they stand before the
             // second comment and not at the end of the file.
             d.setItems({{"X.", "Х."}});
             d.setItems({{"X.", "Х."}, {"Y.", "У."}, {"Z.", "З."}});
         },
         "# one\nX.\tХ.\nY.\tУ.\nZ.\tЗ.\n# two\n"},
        {"a setting put before the first item, then changed, then taken away",
         "# words\nA.\tА.\n",
         [](MaterialDocument &d) {
             // The second call for the same name changes the line already there, so one line with
             // 90 remains. Giving no value removes the line of the other setting altogether.
             d.setSetting(QStringLiteral("pass"), 80);
             d.setSetting(QStringLiteral("replays"), 2);
             d.setSetting(QStringLiteral("pass"), 90);
             d.setSetting(QStringLiteral("replays"), std::nullopt);
         },
         "# words\n#! pass 90\nA.\tА.\n"},
        {"an empty file gets its first item", "", [](MaterialDocument &d) { d.insertItem(0, {"A.", "А."}); }, "A.\tА.\n"},
    };
    for (const Row &row : rows) {
        MaterialDocument document = documentOf(row.before);
        row.edit(document);
        EXPECT_EQ(document.write(), row.after) << row.what;
    }
}

TEST(MaterialDocument, ItemsAreReadInTheirFormatsColumnsAndFoundByTheirLines)
{
    const MaterialDocument text = documentOf("# t\n#! pass 75\nHello.\tПривет.\n\nBye.\tПока.\tbye.wav\n");
    ASSERT_EQ(text.itemCount(), 2);
    // Columns missing from the line are filled up with empty texts to the four of this format.
    EXPECT_EQ(text.item(0), (QStringList{"Hello.", "Привет.", "", ""}));
    EXPECT_EQ(text.lineOfItem(1), 5);
    EXPECT_EQ(text.itemAtLine(5), 1);
    // A line that holds no item gives -1.
    EXPECT_EQ(text.itemAtLine(1), -1);
    // The name is found whatever its case, and a setting that is absent gives no value, not 0.
    EXPECT_EQ(text.setting(QStringLiteral("PASS")), 75);
    EXPECT_EQ(text.setting(QStringLiteral("slow")), std::nullopt);

    const MaterialDocument key = documentOf("I am (at) home.\t\tI'm home.\n", FormatName::Key);
    // The empty cell between the two tabs is dropped, so the answers of a key follow each other
    // without holes.
    EXPECT_EQ(key.item(0), (QStringList{"I am (at) home.", "I'm home."}));
    const MaterialDocument gaps = documentOf("I ___ up.\tearly\n", FormatName::GapText);
    // In this format the line is a single column, and a tab inside it is part of the text.
    EXPECT_EQ(gaps.item(0), QStringList{"I ___ up.\tearly"});

    // The two bytes on the second line do not form valid UTF-8. The read fails as a whole, and its
    // message names the file and the line.
    const auto undecodable = MaterialDocument::read("A.\tА.\nB.\t\xCF\xEE\n", FormatName::PhraseText, MaterialName);
    ASSERT_FALSE(undecodable.ok());
    EXPECT_EQ(undecodable.error(), QStringLiteral("Файл «Disk1\\a.txt», строка 2: текст не в кодировке UTF-8."));
}
