// A reading tells every fault of a file, each at its line and column, and the first of them
// is the one a module shows.

#include "LoadedMaterial.h"

#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <gtest/gtest.h>

namespace {

// One expected fault. The test compares the lists index by index, so the order in which faults are
// told is checked along with their content.
struct Fault {
    // Counted from 1 within the file the fault belongs to. Where a material has two files, this
    // number alone does not say which one is meant; the expected message does, by quoting the
    // name.
    int line;
    // Counted from 0, so «text.mp3» in the third column of its line gives 2. A value of -1 stands
    // for the line or the question as a whole: a wrong number of columns, bytes that are not
    // UTF-8, a question with no right option.
    int column;
    const char *message; // a part of it
};

struct EveryFaultRow {
    const char *what;
    Material material;
    QByteArray first;
    QByteArray second; // the key or the vocabulary, where the material has one
    std::vector<Fault> faults;
};

// Written with a backslash, while the files are created below as D/a.txt and D/b.txt. The reading
// must find one by the other, and the expected messages quote the backslash form.
const QString First = QStringLiteral("D\\a.txt");
const QString Second = QStringLiteral("D\\b.txt");

} // namespace

TEST(EveryMaterialFault, EachIsToldAtItsLineAndColumnAndTheModuleShowsTheFirst)
{
    const EveryFaultRow rows[] = {
        {"three bad lines of a text between good ones",
         Material::Text,
         "Hello.\tПривет.\none column\nBye.\tПока.\ttext.mp3\n\tПусто.\nGood.\tХорошо.\n",
         {},
         {{2, -1, "строка 2: нужно от 2 до 4 столбцов"},
          {3, 2, "строка 3: звук «text.mp3» должен быть файлом .wav"},
          {4, 0, "строка 4: столбец «английская фраза» пуст"}}},
        {"a line of code page 1251 among UTF-8 lines",
         Material::Text,
         "Hello.\tПривет.\nBye.\t\xCF\xEE\xEA\xE0\nLater.\tПотом.\tx.ogg\n",
         {},
         {{2, -1, "строка 2: текст не в кодировке UTF-8"}, {3, 2, "звук «x.ogg» должен быть файлом .wav"}}},
        {"columns separated by spaces: a sound's name among the words",
         Material::Sentences,
         "I like apples.\tЯ люблю яблоки.\nWhat is your name?  Как тебя зовут?  name.wav\n",
         {},
         {{2, 0, "в столбце «английское предложение» стоит имя файла «name.wav»: столбцы разделяются табуляцией"}}},
        {"columns separated by spaces: too few columns, and said why",
         Material::Text,
         "Hello.    Привет.\n",
         {},
         {{1, -1, "а в строке 1 столбец; похоже, столбцы разделены пробелами, а нужна табуляция"}}},
        {"Russian words in an English column",
         Material::Sentences,
         "What is your name? Как тебя зовут?\n",
         {},
         {{1, 0, "в столбце «английское предложение» русские слова «Как тебя зовут?»"}}},
        {"an English word typed with two Russian letters",
         Material::Text,
         "My brоthеr is ten.\tМоему брату десять.\n",
         {},
         {{1, 0, "в английском слове «brоthеr» русские буквы «о», «е»"}}},
        {"transcriptions in brackets, and a word twice",
         Material::Vocabulary,
         "mother\t[ˈmʌðə]\tмама\nfather\t/ˈfɑːðə/\tпапа\nMother\tˈmʌðə\tмать\n",
         {},
         {{1, 1, "транскрипция пишется без скобок: «ˈmʌðə», а не «[ˈmʌðə]»"},
          {2, 1, "транскрипция пишется без скобок"},
          {3, 0, "слово «Mother» уже есть в строке 1"}}},
        {"a bad sentence and a bad key line, each in its file, and the pairs still counted",
         Material::Translation,
         "Я дома.\nОн\n\tпусто\nМы здесь.\n",
         "I am at home.\nHe (is\nIt is empty.\nWe are here.\nExtra.\n",
         {{3, 0, "Файл «D\\a.txt», строка 3: столбец «предложение» пуст"},
          {2, 0, "Файл «D\\b.txt», строка 2: в ответе «He (is»"},
          {5, -1, "Файл «D\\b.txt», строка 5: лишний ответ: предложений в «D\\a.txt» только 4"}}},
        {"gaps: a bad answer line and a gap with no answer",
         Material::GapText,
         "I ___ up at ___.\nShe ___ to school.\n",
         "get\n[seven|7\n",
         {{2, 0, "Файл «D\\b.txt», строка 2: в ответе «[seven|7»"},
          {2, -1, "Файл «D\\a.txt», строка 2: для пропуска 3 нет ответа"}}},
        {"questions: one without a right option, a stray mark, one option too few",
         Material::Choice,
         "?\tWho?\n-\tTom\n-\tAnn\n*\tBob\n?\tWhere?\n+\tHere\n",
         {},
         {{4, 0, "строка 4: строка начинается с «*»"},
          {1, -1, "строка 1: у вопроса нет ни одного верного варианта"},
          {5, -1, "строка 5: у вопроса должно быть хотя бы 2 варианта ответа"}}},
        {"a picture where the options are words",
         Material::Choice,
         "?\tWho?\n+\tTom\ttom.bmp\n-\tAnn\n",
         {},
         {{2, 2, "строка 2: в этом упражнении варианты — слова, рисунок «tom.bmp» не будет виден"}}},
        {"two settings wrong",
         Material::Dictation,
         "#! pass 200\n#! slow x\nHello.\tПривет.\ta.wav\n",
         {},
         {{1, -1, "строка 1: вместо «#! pass 200»"}, {2, -1, "строка 2: вместо «#! slow x»"}}},
        {"pronunciation words without their sounds",
         Material::SpokenWords,
         "cat\tkæt\tкошка\ta.wav\ndog\tdɒɡ\tсобака\nfish\tfɪʃ\tрыба\n",
         {},
         {{2, 3, "строка 2: у слова «dog» нет звука-образца"}, {3, 3, "строка 3: у слова «fish» нет звука-образца"}}},
        {"a missing sound and a missing picture on one line",
         Material::Vocabulary,
         "cat\tkæt\tкошка\tnone.wav\tnone.png\n",
         {},
         {{1, 3, "звук «none.wav» не найден"}, {1, 4, "рисунок «none.png» не найден"}}},
    };
    for (const EveryFaultRow &row : rows) {
        // Adds the row's description to any failure below, which otherwise would show just the
        // shared source line.
        SCOPED_TRACE(row.what);
        // Made anew for each row, so that a second file written for one row is not there for the
        // next.
        TemporaryCourse course;
        // The dictation and pronunciation rows name a.wav in lines that must be free of a sound
        // fault, so it has to exist. The files none.wav and none.png are never made, and the last
        // row counts on that.
        writeToneWav(course.filePath(QStringLiteral("D/a.wav")), 100);
        course.writeFile("D/a.txt", row.first);
        QStringList files{First};
        // An empty second text means the material has one file. A row meant to test an empty key
        // could not be written this way, as the key would not be passed at all.
        if (!row.second.isEmpty()) {
            course.writeFile("D/b.txt", row.second);
            files << Second;
        }
        const MaterialDescription &description = materialDescription(row.material);
        const MaterialFaults found = checkMaterial(description, files);
        // Must stop the test on a mismatch, since the loop below indexes the found faults by the
        // expected ones. It leaves the whole test, so later rows do not run; the joined messages
        // show what was told instead.
        ASSERT_EQ(found.size(), row.faults.size()) << qPrintable(found.messages().join(u'\n'));
        for (std::size_t i = 0; i < row.faults.size(); ++i) {
            const MaterialFault &fault = found.all()[i];
            EXPECT_EQ(fault.line, row.faults[i].line) << qPrintable(fault.message);
            EXPECT_EQ(fault.column, row.faults[i].column) << qPrintable(fault.message);
            // A part is enough here, which lets a row leave out the file name or the advice at the
            // end of a message.
            EXPECT_TRUE(fault.message.contains(QString::fromUtf8(row.faults[i].message))) << qPrintable(fault.message);
        }
        const auto loaded = loadMaterial(description, files);
        ASSERT_FALSE(loaded.ok());
        // Compared whole, unlike the parts above: loading must give the very text of the first
        // fault, not a wording of its own.
        EXPECT_EQ(loaded.error(), found.all().front().message);
    }
}

// What an editor holds unsaved is checked as the file would be.
TEST(EveryMaterialFault, AnEditorsUnsavedTextIsCheckedInsteadOfTheFile)
{
    TemporaryCourse course;
    // The file on disk is good, with two columns, and the unsaved text has one where this material
    // needs 2 to 4. A fault can therefore come from the unsaved text alone.
    course.writeFile("D/a.txt", "Hello.\tПривет.\n");
    // Stands in for reading the disk. It answers to the name exactly as passed to checkMaterial,
    // backslash included, and fails for any other, so a request under a changed name would not get
    // the one-column text.
    const MaterialSource unsaved = [](const QString &path) -> common::Expected<QByteArray> {
        if (path == First)
            return QByteArray("Hello.\n");
        return common::Expected<QByteArray>::failure(QStringLiteral("no such file"));
    };
    const MaterialFaults found = checkMaterial(materialDescription(Material::Text), {First}, unsaved);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.all().front().line, 1);
    // Without a source the same call reads the disk again and finds no fault, which also shows
    // that the check above left the file as it was.
    EXPECT_TRUE(checkMaterial(materialDescription(Material::Text), {First}).empty());
}
