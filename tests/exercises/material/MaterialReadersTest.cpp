// The readers of course material: which lines they take, and for every line they refuse,
// a message that names the file and the line.

#include "Instruction.h"
#include "LoadedMaterial.h"
#include "MaterialFile.h"
#include "PhraseText.h"
#include "Vocabulary.h"

#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The tests that feed bytes straight to a reader pass this course path beside them, with no file
// behind it. The expected messages quote it in full, so changing it means changing them too.
const QString Name = QStringLiteral("Disk1\\Unit1\\text.txt");

// A text or a vocabulary at a course path, read as an exercise reads its material.
common::Expected<std::vector<Phrase>> textAt(const QString &coursePath)
{
    // loadMaterial takes a list of course paths and one description of what they hold; a text
    // needs a single path. Going through it, rather than through readPhraseText, also checks the
    // file itself and the sounds its lines name.
    auto read = loadMaterial(materialDescription(Material::Text), {coursePath});
    // The refusal is passed on word for word, because the tests compare the text of the message.
    if (!read)
        return common::Expected<std::vector<Phrase>>::failure(read.error());
    // The phrases are a member of the loaded material, which a return statement would copy;
    // std::move hands the vector over instead.
    return std::move(read.value().phrases);
}

// The counterpart of textAt for word lists: the same loading under another description, with the
// result taken from words instead of phrases.
common::Expected<std::vector<WordCard>> vocabularyAt(const QString &coursePath)
{
    auto read = loadMaterial(materialDescription(Material::Vocabulary), {coursePath});
    if (!read)
        return common::Expected<std::vector<WordCard>>::failure(read.error());
    return std::move(read.value().words);
}

// One row for the three tests that read bytes from memory. A row that expects success leaves
// message empty, since it is looked at only after a refusal.
struct LinesCase {
    const char *what;
    // Kept as raw bytes, not as a QString, so that a row can hold broken UTF-8 or a byte order
    // mark just as a file would.
    QByteArray bytes;
    // Serves as flag and count at once: zero or more means the reader must succeed with that many
    // items, and -1 that it must fail.
    int items;           // read, or -1 when refused
    const char *message; // a part of the message when refused
};

} // namespace

TEST(MaterialReaders, PhraseTextTakesTwoToFourColumnsAndRefusesTheRest)
{
    // The sound columns may be left out or left empty: "Hello.\tПривет.\t\tprivet.wav" has an
    // empty third column and is still one phrase. Four spaces are no tab, so that line counts as
    // one column. When adding bytes as hex escapes, mind that an escape swallows the hex digits
    // after it: "\xBFHello" works only because H is not one.
    const LinesCase cases[] = {
        {"phrase, translation, sound", "Hello.\tПривет.\thello.wav\n", 1, ""},
        {"and the translation's sound", "Hello.\tПривет.\thello.wav\tprivet.wav\n", 1, ""},
        {"the translation's sound alone", "Hello.\tПривет.\t\tprivet.wav\n", 1, ""},
        {"no sound", "Hello.\tПривет.", 1, ""},
        {"comments and blank lines", "# a text\n\n  # indented comment\nHello.\tПривет.\n\n", 1, ""},
        {"a tab left at the end", "Hello.\tПривет.\t\n", 1, ""},
        {"CR LF, CR and LF", "A.\tА.\r\nB.\tБ.\rC.\tВ.\n", 3, ""},
        {"a byte order mark", "\xEF\xBB\xBFHello.\tПривет.\n", 1, ""},
        {"an empty file", "", -1, "В файле «Disk1\\Unit1\\text.txt» нет ни одной фразы."},
        {"only comments", "# nothing yet\n", -1, "нет ни одной фразы"},
        {"one column", "Hello.\tПривет.\nGood morning.\n", -1,
         "Файл «Disk1\\Unit1\\text.txt», строка 2: нужно от 2 до 4 столбцов через табуляцию («английская фраза», "
         "«перевод», «звук», «звук перевода»), а в строке 1 столбец."},
        {"spaces instead of a tab", "Hello.    Привет.\n", -1, "строка 1: нужно от 2 до 4 столбцов"},
        {"five columns", "Hello.\tПривет.\thello.wav\tprivet.wav\textra\n", -1, "а в строке 5 столбцов"},
        {"a translation's sound that is no WAV", "Hello.\tПривет.\thello.wav\tprivet.ogg\n", -1,
         "строка 1: звук «privet.ogg» должен быть файлом .wav."},
        {"an empty phrase", "\tПривет.\n", -1, "строка 1: столбец «английская фраза» пуст."},
        {"an empty translation", "Hello.\t \thello.wav\n", -1, "строка 1: столбец «перевод» пуст."},
        {"a sound that is no WAV", "Hello.\tПривет.\thello.mp3\n", -1,
         "строка 1: звук «hello.mp3» должен быть файлом .wav."},
        {"invalid UTF-8", "Hello.\tПривет.\nBye.\t\xFF\xFE\n", -1, "строка 2: текст не в кодировке UTF-8."},
        {"code page 1251", "Hello.\t\xCF\xF0\xE8\xE2\xE5\xF2\n", -1, "строка 1: текст не в кодировке UTF-8."},
    };
    // A wrong outcome ends the test at the ASSERT, because the branches below need to know whether
    // there is a value or an error. A wrong count or message is only noted, and the next rows
    // still run.
    for (const LinesCase &c : cases) {
        // No sound file is made for these rows, yet "hello.wav" is accepted. This reader judges
        // the name of a sound by its ending; whether the file exists is found out when the text is
        // loaded through textAt.
        const auto phrases = readPhraseText(c.bytes, Name);
        ASSERT_EQ(phrases.ok(), c.items >= 0) << c.what << ": " << (phrases ? "" : qPrintable(phrases.error()));
        if (phrases)
            EXPECT_EQ(static_cast<int>(phrases.value().size()), c.items) << c.what;
        else
            EXPECT_TRUE(phrases.error().contains(QString::fromUtf8(c.message))) << c.what << ": "
                                                                                 << qPrintable(phrases.error());
    }
}

TEST(MaterialReaders, PhraseTextKeepsTheColumnsAndTheLineOfEachPhrase)
{
    const auto phrases = readPhraseText("# text\n  My name is Tom.  \t Меня зовут Том. \ttext01.wav\r\n\r\nBye.\tПока.\n", Name);
    ASSERT_TRUE(phrases.ok()) << qPrintable(phrases.error());
    // Has to be an ASSERT: the indexing below does not check its range.
    ASSERT_EQ(phrases.value().size(), 2u);
    const Phrase &first = phrases.value()[0];
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.english, QStringLiteral("My name is Tom."));
    EXPECT_EQ(first.russian, QStringLiteral("Меня зовут Том."));
    EXPECT_EQ(first.sound, QStringLiteral("text01.wav"));
    EXPECT_EQ(phrases.value()[1].line, 4);
    // A column that is missing altogether gives an empty string, not a refusal.
    EXPECT_TRUE(phrases.value()[1].sound.isEmpty());
}

TEST(MaterialReaders, VocabularyTakesThreeToFiveColumnsEachWordOnce)
{
    const LinesCase cases[] = {
        {"word, transcription, meaning", "mother\tˈmʌðə\tмама\n", 1, ""},
        {"with a sound", "mother\tˈmʌðə\tмама\tmother.wav\n", 1, ""},
        {"with a sound and a picture", "mother\tˈmʌðə\tмама\tmother.wav\tmother.bmp\n", 1, ""},
        {"with a picture only", "mother\tˈmʌðə\tмама\t\tmother.png\n", 1, ""},
        {"a set phrase", "ice cream\tˌaɪs ˈkriːm\tмороженое\n", 1, ""},
        {"an empty file", "\n\n", -1, "нет ни одного слова"},
        {"two columns", "mother\tмама\n", -1, "строка 1: нужно от 3 до 5 столбцов через табуляцию"},
        {"six columns", "a\tb\tc\td.wav\te.bmp\tf\n", -1, "а в строке 6 столбцов"},
        {"no transcription", "mother\t\tмама\n", -1, "строка 1: столбец «транскрипция» пуст."},
        {"a sound that is no WAV", "mother\tˈmʌðə\tмама\tmother.ogg\n", -1, "звук «mother.ogg» должен быть файлом .wav"},
        {"a word twice", "mother\tˈmʌðə\tмама\nfather\tˈfɑːðə\tпапа\nMother\tˈmʌðə\tмать\n", -1,
         "строка 3: слово «Mother» уже есть в строке 1."},
        {"invalid UTF-8", "mother\t\xC3\x28\tмама\n", -1, "строка 1: текст не в кодировке UTF-8."},
    };
    // Runs as the loop over phrase texts does: the outcome is asserted first, then either the
    // number of words or a part of the message is compared.
    for (const LinesCase &c : cases) {
        const auto cards = readVocabulary(c.bytes, Name);
        ASSERT_EQ(cards.ok(), c.items >= 0) << c.what << ": " << (cards ? "" : qPrintable(cards.error()));
        if (cards)
            EXPECT_EQ(static_cast<int>(cards.value().size()), c.items) << c.what;
        else
            EXPECT_TRUE(cards.error().contains(QString::fromUtf8(c.message))) << c.what << ": " << qPrintable(cards.error());
    }
}

TEST(MaterialReaders, InstructionKeepsItsParagraphsAndListItems)
{
    // A list item counts as a paragraph of its own. In the second row the comment and the blank
    // line drop out, which leaves the opening line and two items: 3.
    const LinesCase cases[] = {
        {"paragraphs", "Первый абзац.\nВторой абзац.\n", 2, ""},
        {"a list, comments and blank lines", "# note\nВ упражнении:\n- слушайте;\n\n- повторяйте.\n", 3, ""},
        {"an empty file", "", -1, "В файле «Disk1\\Unit1\\text.txt» нет текста инструкции."},
        {"only comments", "# draft\n#\n", -1, "нет текста инструкции"},
        {"invalid UTF-8", "Текст.\n\x80\x81\n", -1, "строка 2: текст не в кодировке UTF-8."},
    };
    // For an instruction, items is compared with the number of paragraphs.
    for (const LinesCase &c : cases) {
        const auto instruction = readInstruction(c.bytes, Name);
        ASSERT_EQ(instruction.ok(), c.items >= 0) << c.what;
        if (instruction)
            EXPECT_EQ(instruction.value().paragraphs.size(), c.items) << c.what;
        else
            EXPECT_TRUE(instruction.error().contains(QString::fromUtf8(c.message))) << c.what << ": "
                                                                                   << qPrintable(instruction.error());
    }
    // A tab separates nothing in an instruction; inside a paragraph it comes out as a space.
    EXPECT_EQ(readInstruction("Tab\there.\n", Name).value().paragraphs, QStringList{"Tab here."});
}

namespace {

class MaterialFilesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each TEST_F, so the tests do not share a course.
    TemporaryCourse course;
};

// A row is run in two steps: make fills an empty course, then coursePath is read from it as a
// text.
struct FileCase {
    const char *what;
    // Takes the course as an argument, so that the loop can hand it a new one for each row instead
    // of the fixture's.
    std::function<void(TemporaryCourse &)> make;
    QString coursePath;
    const char *message; // empty: read
};

} // namespace

TEST_F(MaterialFilesTest, TextFilesAreFoundCheckedAndTheirSoundsToo)
{
    // The rows go from the text file itself (not named, missing, a folder, too big) to the sounds
    // its lines name. Trouble with a sound is reported at the line of the text that names it, not
    // under the sound's own path alone.
    const FileCase cases[] = {
        {"a text with its sounds",
         [](TemporaryCourse &c) {
             c.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\ttext01.wav\nBye.\tПока.\tSounds\\Text02.WAV\n");
             writeToneWav(c.filePath("Disk1/Unit1/text01.wav"), 100);
             writeToneWav(c.filePath("Disk1/Unit1/sounds/text02.wav"), 100);
         },
         "disk1\\unit1\\TEXT.TXT", ""},
        {"no file named", [](TemporaryCourse &) {}, "", "Не указан файл текста (поле \"files\", место 1)."},
        {"a missing file", [](TemporaryCourse &) {}, "Disk1\\Unit1\\none.txt", "Файл «Disk1\\Unit1\\none.txt» не найден."},
        {"a folder", [](TemporaryCourse &c) { c.makeFolder("Disk1/Unit1/folder.txt"); }, "Disk1\\Unit1\\folder.txt",
         "«Disk1\\Unit1\\folder.txt» — это папка, а не файл."},
        {"a file of 100 MB",
         [](TemporaryCourse &c) {
             // QFile creates a file but not the folders above it, so the folder has to come first.
             c.makeFolder("Disk1/Unit1");
             QFile file(c.filePath("Disk1/Unit1/huge.txt"));
             // An ASSERT inside a lambda leaves only the lambda, which must return void for it to
             // compile. The failure is recorded, but the loop goes on to the read.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Resizing gives the file its length without building 100 MB in memory. 100 << 20 is
             // 104857600 bytes, which is the 102400 KB of the expected message.
             ASSERT_TRUE(file.resize(qint64(100) << 20));
         },
         "Disk1\\Unit1\\huge.txt", "Файл «Disk1\\Unit1\\huge.txt» слишком велик: 102400 КБ, допускается не больше 1024 КБ."},
        {"a missing sound",
         [](TemporaryCourse &c) { c.writeFile("Disk1/Unit1/text.txt", "# text\nHello.\tПривет.\tnone.wav\n"); },
         "Disk1\\Unit1\\text.txt", "Файл «Disk1\\Unit1\\text.txt», строка 2: звук «none.wav» не найден."},
        {"a sound cut short",
         [](TemporaryCourse &c) {
             c.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\tcut.wav\n");
             writeToneWav(c.filePath("Disk1/Unit1/cut.wav"), 300);
             // Half of a proper file is written back. The header at its start survives and still
             // promises the full 300 ms, so the file is recognised as a WAV whose sound ends too
             // early.
             const QByteArray whole = c.readFile("Disk1/Unit1/cut.wav");
             c.writeFile("Disk1/Unit1/cut.wav", whole.left(whole.size() / 2));
         },
         "Disk1\\Unit1\\text.txt", "строка 1: звук «cut.wav» обрезан"},
        {"a sound that is a text",
         [](TemporaryCourse &c) {
             c.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\tfake.wav\n");
             // The ending is right and the content is not, so the refusal must come from reading
             // the file, not from its name.
             c.writeFile("Disk1/Unit1/fake.wav", "Hello.");
         },
         "Disk1\\Unit1\\text.txt", "строка 1: звук «fake.wav» не является файлом WAV"},
    };
    for (const FileCase &c : cases) {
        // Several rows write the same Disk1/Unit1/text.txt. A new course for each keeps the files
        // of one row from deciding the outcome of another.
        TemporaryCourse fresh;
        c.make(fresh);
        const auto phrases = textAt(c.coursePath);
        const QString expected = QString::fromUtf8(c.message);
        // An empty message stands for success here, in place of the item count that LinesCase
        // uses.
        ASSERT_EQ(phrases.ok(), expected.isEmpty()) << c.what << ": " << (phrases ? "" : qPrintable(phrases.error()));
        if (!phrases) {
            EXPECT_TRUE(phrases.error().contains(expected)) << c.what << ": " << qPrintable(phrases.error());
        }
    }
}

TEST_F(MaterialFilesTest, AFoundSoundKnowsItsPathAndLength)
{
    // The text writes SOUNDS and Sounds for one folder; the paths checked below must carry the
    // spelling on disk, not the one in the text.
    course.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\tSOUNDS\\hello.wav\tSounds\\privet.wav\n");
    writeToneWav(course.filePath("Disk1/Unit1/Sounds/hello.wav"), 500);
    writeToneWav(course.filePath("Disk1/Unit1/Sounds/privet.wav"), 300);
    const auto phrases = textAt(QStringLiteral("Disk1\\Unit1\\text.txt"));
    ASSERT_TRUE(phrases.ok()) << qPrintable(phrases.error());
    EXPECT_EQ(phrases.value()[0].soundPath, course.filePath("Disk1/Unit1/Sounds/hello.wav"));
    // The length comes from the WAV file itself, which was written 500 ms long.
    EXPECT_EQ(phrases.value()[0].soundInfo.length(), std::chrono::milliseconds(500));
    EXPECT_EQ(phrases.value()[0].russianSoundPath, course.filePath("Disk1/Unit1/Sounds/privet.wav"));

    // The first reading has already found this sound. Removing it shows that a second reading
    // notices the loss instead of relying on what was found before.
    QFile::remove(course.filePath("Disk1/Unit1/Sounds/privet.wav"));
    // The message quotes the path as the text spells it, and a translation's sound is reported in
    // the same words as a phrase's own sound.
    EXPECT_EQ(textAt(QStringLiteral("Disk1\\Unit1\\text.txt")).error(),
              QStringLiteral("Файл «Disk1\\Unit1\\text.txt», строка 1: звук «Sounds\\privet.wav» не найден."));
}

// Where a sound's course path led is remembered, but a sound moved since is looked for anew.
TEST_F(MaterialFilesTest, ASoundMovedSinceItWasFoundIsFoundWhereItIsNow)
{
    course.writeFile("Disk1/Unit1/text.txt", "Hello.\tПривет.\tSOUNDS\\hello.wav\n");
    writeToneWav(course.filePath("Disk1/Unit1/Sounds/hello.wav"), 500);
    const QString text = QStringLiteral("Disk1\\Unit1\\text.txt");
    // This first reading matters beyond its check: it is what gets the place of the sound
    // remembered.
    ASSERT_EQ(textAt(text).value()[0].soundPath, course.filePath("Disk1/Unit1/Sounds/hello.wav"));

    // Only the letter case of the folder changes. The text's "SOUNDS\\hello.wav" still matches it,
    // but on a file system that tells case apart the path found earlier no longer exists.
    ASSERT_TRUE(QDir(course.filePath("Disk1/Unit1")).rename(QStringLiteral("Sounds"), QStringLiteral("sounds")));
    const auto moved = textAt(text);
    ASSERT_TRUE(moved.ok()) << qPrintable(moved.error());
    EXPECT_EQ(moved.value()[0].soundPath, course.filePath("Disk1/Unit1/sounds/hello.wav"));
    EXPECT_EQ(moved.value()[0].soundInfo.length(), std::chrono::milliseconds(500));
}

TEST_F(MaterialFilesTest, VocabularyPicturesMustBePictures)
{
    const auto withPicture = [&](const char *picture) {
        course.writeFile("Disk1/Unit1/words.txt", QByteArray("# words\nmother\tˈmʌðə\tмама\t\t") + picture + "\n");
        return vocabularyAt(QStringLiteral("Disk1\\Unit1\\words.txt"));
    };
    // QImage::save does not create folders, so this one must exist before the picture is saved.
    course.makeFolder("Disk1/Unit1");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(course.filePath("Disk1/Unit1/mother.png")));
    // Has the ending of a picture but no picture inside, unlike "none.png", which is not there at
    // all; the two get different messages.
    course.writeFile("Disk1/Unit1/text.bmp", "not a picture");

    const auto good = withPicture("mother.png");
    ASSERT_TRUE(good.ok()) << qPrintable(good.error());
    // The picture named in the list comes back as its path on disk.
    EXPECT_EQ(good.value()[0].picturePath, course.filePath("Disk1/Unit1/mother.png"));
    EXPECT_EQ(withPicture("none.png").error(),
              QStringLiteral("Файл «Disk1\\Unit1\\words.txt», строка 2: рисунок «none.png» не найден."));
    EXPECT_EQ(withPicture("text.bmp").error(),
              QStringLiteral("Файл «Disk1\\Unit1\\words.txt», строка 2: «text.bmp» не является рисунком BMP, PNG или JPEG."));
}
