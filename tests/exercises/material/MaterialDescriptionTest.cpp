// The descriptions of the material: every format and every material of the table of
// exercise kinds described; for good and bad files of each, the module (which stops at the
// first fault) and the author's check (which lists every fault) give the same verdict and
// the same message.

#include "LoadedMaterial.h"
#include "MaterialDescription.h"

#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the table of material descriptions first for completeness, then by running loadMaterial
// and materialFaults over the same files. The behaviour tests write small files into a
// TemporaryCourse, take the description of a material and hand both functions one list of course
// paths, in which a name's position decides its role. The loader returns either a value or one
// error text, and the check returns a list whose first entry has to equal that error. Messages are
// compared as text, so rewording a fault means changing the expectations here too.
TEST(MaterialDescription, EveryFormatAndEveryMaterialOfTheKindsIsDescribed)
{
    // Walks the enumeration by number up to ChoiceQuestions, so that value has to stay the last
    // one for the loop to reach every format.
    for (int name = 0; name <= static_cast<int>(FormatName::ChoiceQuestions); ++name) {
        const MaterialFormat &format = materialFormat(static_cast<FormatName>(name));
        // Ties the enumeration to the descriptions: the entry returned for a value must carry that
        // same value, so a swapped or shifted entry shows here.
        EXPECT_EQ(static_cast<int>(format.name), name);
        EXPECT_FALSE(format.title.isEmpty()) << name;
        EXPECT_GE(format.requiredColumns(), 1) << format.title.toStdString();
        for (const MaterialColumn &column : format.columns) {
            EXPECT_FALSE(column.name.isEmpty()) << format.title.toStdString();
            // A sound column refers by index to the column it voices, and 0 is a valid index,
            // hence the comparison with 0 and not with 1.
            if (column.holds == ColumnHolds::Sound) {
                EXPECT_GE(column.says, 0) << format.title.toStdString() << ": a sound says some column";
            }
        }
    }
    // Materials come from two tables, the kinds and their variants. One that occurs in both is
    // simply checked again.
    std::vector<Material> materials;
    for (const ExerciseKind &row : ExerciseKinds)
        materials.push_back(row.material);
    for (const ExerciseVariant &variant : ExerciseVariants)
        materials.push_back(variant.material);
    for (const Material material : materials) {
        const MaterialDescription *description = findMaterialDescription(material);
        // Fatal, unlike the checks around it, because the following lines dereference the pointer.
        ASSERT_NE(description, nullptr) << int(material);
        ASSERT_FALSE(description->files.empty()) << int(material);
        std::set<int> fields;
        for (const MaterialFileRole &role : description->files) {
            // insert().second is false when the value was already in the set, so two file roles
            // reading the same field fail here.
            EXPECT_TRUE(fields.insert(role.field).second) << int(material) << ": a field read twice";
            EXPECT_FALSE(role.what.isEmpty()) << int(material);
        }
        std::set<QString> directives;
        for (const MaterialSetting &setting : description->settings) {
            EXPECT_TRUE(directives.insert(setting.directive).second) << int(material);
            // The fallback has to lie within the setting's own range, both ends included.
            EXPECT_TRUE(setting.minimum <= setting.fallback && setting.fallback <= setting.maximum) << int(material);
        }
    }
}

// One file to write for a row. An empty path stands for a file the exercise does not name: nothing
// is written, yet the empty name keeps its place in the list.
struct MaterialFile {
    const char *path; // under the course folder, with slashes
    QByteArray bytes;
};

// One case of the table. The message need only be the beginning of the real one, so a row may stop
// before the list of allowed values or other details.
struct MaterialRow {
    const char *what;
    Material material;
    std::vector<MaterialFile> files; // FileName1, FileName2
    const char *message;             // the first fault; empty when the material is sound
};

// "Disk1/Unit/text.txt" as the course names it.
QString coursePath(const char *path)
{
    // Turns "D/t.txt" into "D\t.txt", the form the messages quote. The path is read as Latin-1, so
    // Cyrillic letters in it would be garbled.
    return QString::fromLatin1(path).replace(u'/', u'\\');
}

// One line more than the limit of 100 words: word0 to word100. The numbers keep the words
// distinct, so that the row meets the limit and not the fault for a repeated word.
const QByteArray LongText = [] {
    QByteArray text;
    for (int line = 0; line < 101; ++line)
        text += "word" + QByteArray::number(line) + "\tw\tслово\ta.wav\n";
    return text;
}();

TEST(MaterialDescription, TheModuleAndTheCheckGiveTheSameVerdictOnEachFile)
{
    const MaterialRow rows[] = {
        {"an instruction", Material::Instruction, {{"D/i.txt", "Read the text.\n"}}, ""},
        {"an instruction of comments only", Material::Instruction, {{"D/i.txt", "# later\n"}},
         "В файле «D\\i.txt» нет текста инструкции."},
        {"a text", Material::Text, {{"D/t.txt", "Hello.\tПривет.\ta.wav\n"}}, ""},
        {"a text with one column", Material::Text, {{"D/t.txt", "Hello.\n"}},
         "Файл «D\\t.txt», строка 1: нужно от 2 до 4 столбцов через табуляцию («английская фраза», «перевод», "
         "«звук», «звук перевода»), а в строке 1 столбец."},
        {"a text whose sound is missing", Material::Text, {{"D/t.txt", "Hello.\tПривет.\tnone.wav\n"}},
         "Файл «D\\t.txt», строка 1: звук «none.wav» не найден."},
        {"a text to answer without a model", Material::SpokenText, {{"D/t.txt", "Hello.\tПривет.\ta.wav\nBye.\tПока.\n"}},
         "Файл «D\\t.txt», строка 2: у фразы нет звука-образца."},
        {"no text named", Material::OwnRecordingText, {{"", ""}}, "Не указан файл текста (поле \"files\", место 1)."},
        {"a vocabulary with a word twice", Material::Vocabulary, {{"D/w.txt", "cat\tkæt\tкошка\nCat\tkæt\tкот\n"}},
         "Файл «D\\w.txt», строка 2: слово «Cat» уже есть в строке 1."},
        {"a vocabulary whose picture is missing", Material::Vocabulary, {{"D/w.txt", "cat\tkæt\tкошка\t\tcat.png\n"}},
         "Файл «D\\w.txt», строка 1: рисунок «cat.png» не найден."},
        {"words to imitate, one too many", Material::SpokenWords, {{"D/w.txt", LongText}},
         "В файле «D\\w.txt» больше 100 слов: в упражнении с записью ученика их может быть не больше 100."},
        {"a graded vocabulary's threshold", Material::GradedVocabulary, {{"D/w.txt", "#! pass 200\ncat\tkæt\tкошка\n"}},
         "Файл «D\\w.txt», строка 1: вместо «#! pass 200» ожидается порог зачёта"},
        {"a translation and its key", Material::Translation,
         {{"D/s.txt", "Я дома.\n"}, {"D/k.txt", "I am [at home|home].\n"}}, ""},
        {"a translation without its key", Material::Translation, {{"D/s.txt", "Я дома.\n"}},
         "Не указан файл ключа (поле \"files\", место 2)."},
        {"a key line too many", Material::Translation, {{"D/s.txt", "Я дома.\n"}, {"D/k.txt", "I am at home.\nYes.\n"}},
         "Файл «D\\k.txt», строка 2: лишний ответ: предложений в «D\\s.txt» только 1."},
        {"a key with a bracket left open", Material::GapText, {{"D/g.txt", "I ___ home.\n"}, {"D/k.txt", "(am\n"}},
         "Файл «D\\k.txt», строка 1: в ответе «(am»"},
        {"a text with no gap", Material::GapText, {{"D/g.txt", "I am home.\n"}, {"D/k.txt", ""}},
         "В тексте «D\\g.txt» нет ни одного пропуска"},
        {"a sentence of one word", Material::Sentences, {{"D/s.txt", "Hello!\n"}},
         "Файл «D\\s.txt», строка 1: в предложении должно быть хотя бы 2 слова."},
        {"an option before its question", Material::Choice, {{"D/q.txt", "+\tyes\n"}},
         "Файл «D\\q.txt», строка 1: вариант ответа стоит до первого вопроса"},
        {"a picture option without its picture", Material::PictureChoice, {{"D/q.txt", "?\tWhich?\n+\ta\n-\tb\n"}},
         "Файл «D\\q.txt», строка 2: у варианта нет рисунка (третий столбец)."},
        {"a text with no word of its vocabulary", Material::TextAndVocabulary,
         {{"D/t.txt", "Hello.\tПривет.\n"}, {"D/w.txt", "cat\tkæt\tкошка\n"}},
         "В тексте «D\\t.txt» нет ни одного слова из словаря «D\\w.txt»."},
        {"a dictation", Material::Dictation, {{"D/t.txt", "#! replays 1\nHello.\tПривет.\ta.wav\n"}}, ""},
        {"a dictation heard too often", Material::Dictation, {{"D/t.txt", "#! replays 20\nHello.\tПривет.\ta.wav\n"}},
         "Файл «D\\t.txt», строка 1: вместо «#! replays 20» ожидается предел повторов"},
    };
    // The course is created inside the loop, so files written for one row cannot satisfy the next.
    for (const MaterialRow &row : rows) {
        // Adds the row's description to any failure below, since all rows share the same
        // assertions.
        SCOPED_TRACE(row.what);
        TemporaryCourse course;
        writeToneWav(course.filePath(QStringLiteral("D/a.wav")), 100);
        QStringList files;
        for (const MaterialFile &file : row.files) {
            if (*file.path)
                course.writeFile(QString::fromLatin1(file.path), file.bytes);
            // Added even when the path is empty: the position in the list tells the text from its
            // key, and the message about an unnamed file quotes that position.
            files << coursePath(file.path);
        }
        const MaterialDescription &description = materialDescription(row.material);
        const auto loaded = loadMaterial(description, files);
        const QStringList faults = materialFaults(description, files);
        const QString expected = QString::fromUtf8(row.message);
        // Both verdicts are settled by fatal checks before any text is compared. Past them, a
        // material that failed to load is known to have at least one fault, which makes
        // faults.front() valid below.
        ASSERT_EQ(loaded.ok(), expected.isEmpty()) << (loaded ? "" : qPrintable(loaded.error()));
        ASSERT_EQ(faults.isEmpty(), expected.isEmpty()) << qPrintable(faults.join(u'\n'));
        if (loaded)
            continue;
        // The two messages must agree in full, while the next check compares just the beginning
        // with the row's text.
        EXPECT_EQ(loaded.error(), faults.front()) << "the module and the check say it alike";
        EXPECT_TRUE(loaded.error().startsWith(expected)) << qPrintable(loaded.error());
    }
}

// Kind 9 may leave its text out for the shell to name the text its recording follows, in
// field 5: the author is told nothing, the module without either says so.
TEST(MaterialDescription, ATextLeftOutIsTakenFromTheFieldTheShellFills)
{
    TemporaryCourse course;
    course.writeFile(QStringLiteral("D/t.txt"), "Hello.\tПривет.\n");
    const MaterialDescription &review = materialDescription(Material::OwnRecordingTextOrEarlier);
    // The first place, the text, is empty; the second names the recording. The list ends there, so
    // there is no fifth name to fall back on.
    const QStringList leftOut{QString(), QStringLiteral("Pupils\\Ivanov\\S1_2.wav")};
    EXPECT_TRUE(materialFaults(review, leftOut).isEmpty());
    EXPECT_EQ(loadMaterial(review, leftOut).error(), QStringLiteral("Не указан файл текста (поле \"files\", место 1)."));
    // The same two names, padded with empty ones so that the text lands at index 4, which is field
    // 5.
    const auto earlier = loadMaterial(review, {QString(), leftOut[1], QString(), QString(), QStringLiteral("D\\t.txt")});
    ASSERT_TRUE(earlier.ok()) << qPrintable(earlier.error());
    // The loaded material reports the name the text really came from, not the empty first field.
    EXPECT_EQ(earlier.value().phrasesFile, QStringLiteral("D\\t.txt"));
    EXPECT_EQ(earlier.value().phrases.size(), 1u);
}

TEST(MaterialDescription, TheCheckListsEveryMissingFileWhereTheModuleStopsAtTheFirst)
{
    TemporaryCourse course;
    writeToneWav(course.filePath(QStringLiteral("D/a.wav")), 100);
    course.writeFile(QStringLiteral("D/t.txt"), "Hello.\tПривет.\tnone1.wav\nBye.\tПока.\ta.wav\tnone2.wav\n"
                                                "Good night.\tСпокойной ночи.\n");
    course.writeFile(QStringLiteral("D/w.txt"), "hello\thəˈləʊ\tпривет\t\thello.png\n");
    // Both materials below get this list. SpokenText yields no fault about the second file, as the
    // exact list expected from it shows.
    const QStringList files{QStringLiteral("D\\t.txt"), QStringLiteral("D\\w.txt")};
    const MaterialDescription &text = materialDescription(Material::SpokenText);
    // Compares the whole list, so the order by line and the absence of further faults are checked
    // too.
    EXPECT_EQ(materialFaults(text, files),
              (QStringList{QStringLiteral("Файл «D\\t.txt», строка 1: звук «none1.wav» не найден."),
                           QStringLiteral("Файл «D\\t.txt», строка 2: звук «none2.wav» не найден."),
                           QStringLiteral("Файл «D\\t.txt», строка 3: у фразы нет звука-образца.")}));
    EXPECT_EQ(loadMaterial(text, files).error(), QStringLiteral("Файл «D\\t.txt», строка 1: звук «none1.wav» не найден."));

    const QStringList both = materialFaults(materialDescription(Material::TextAndVocabulary), files);
    // Three again, but made up differently: the two missing sounds of the text, then the picture.
    // The third line's lack of a sound is no fault for this material, and "hello" occurs in the
    // text, so the vocabulary does match it.
    EXPECT_EQ(both.size(), 3);
    // value() gives an empty string when the list is shorter than expected, so a wrong size above
    // fails the test without reading past the end.
    EXPECT_EQ(both.value(2), QStringLiteral("Файл «D\\w.txt», строка 1: рисунок «hello.png» не найден."));
}

} // namespace
