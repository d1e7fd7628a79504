// The readers of the graded exercises' material: keys, gaps, questions and sentences,
// and the settings of the first file; for every refusal, a message that names the file and
// the line.

#include "ChoiceQuestions.h"
#include "GapText.h"
#include "KeyLines.h"
#include "LoadedMaterial.h"
#include "MaterialSettings.h"
#include "ScrambledSentences.h"
#include "TranslationExercise.h"

#include "Grading.h"
#include "TemporaryCourse.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The readers below take bytes and a name, so nothing is opened under these names except in words:
// they are there for the messages to quote.
const QString TextName = QStringLiteral("Disk1\\Unit3\\text.txt");
const QString KeyName = QStringLiteral("Disk1\\Unit3\\key.txt");

// One file's bytes and what becomes of them: how many items, or a part of the message.
struct Row {
    const char *what;
    QByteArray bytes;
    // Zero is an accepted result, such as an empty key or a threshold of 0, which is why refusal
    // needs a negative number.
    int items; // -1 when refused
    // Looked at for refused rows alone; accepted rows leave it empty.
    const char *message;
};

// Two files' bytes: the text and its key.
struct KeyedRow {
    const char *what;
    QByteArray text;
    QByteArray key;
    // As in Row, -1 when refused; otherwise the number of sentences or gaps read.
    int items;
    const char *message;
};

// Runs one reader over its rows. Read turns bytes into a result that holds a value or an error,
// and Count turns the value into the int that a row expects. That int need not be a count: the
// threshold test returns the threshold itself.
template <typename Read, typename Count>
void checkRows(const char *reader, std::initializer_list<Row> rows, Read read, Count count)
{
    for (const Row &row : rows) {
        const auto result = read(row.bytes);
        // Stops at the first row whose outcome is of the wrong kind, because the branches below
        // take the value or the error according to it. ASSERT returns from this function alone,
        // which has to be void for that.
        ASSERT_EQ(result.ok(), row.items >= 0)
            << reader << ", " << row.what << ": " << (result ? "" : qPrintable(result.error()));
        if (result)
            EXPECT_EQ(count(result.value()), row.items) << reader << ", " << row.what;
        else
            EXPECT_TRUE(result.error().contains(QString::fromUtf8(row.message)))
                << reader << ", " << row.what << ": " << qPrintable(result.error());
    }
}

} // namespace

TEST(GradedMaterial, ThePassThresholdIsSetByItsOwnLine)
{
    checkRows(
        "threshold",
        {
            {"none", "Hello.\tПривет.\n", DefaultPassThreshold, ""},
            {"eighty", "#! pass 80\nHello.\n", 80, ""},
            {"spaces and letter case", "  #!PASS   55  \n", 55, ""},
            {"an ordinary comment", "# pass 80\n", DefaultPassThreshold, ""},
            {"zero and a hundred", "#! pass 0\n", 0, ""},
            {"above a hundred", "#! pass 101\n", -1, "Файл «Disk1\\Unit3\\text.txt», строка 1: вместо «#! pass 101»"},
            {"not a number", "\n#! pass much\n", -1, "строка 2: вместо «#! pass much» ожидается порог зачёта"},
            {"a negative number", "#! pass -5\n", -1, "ожидается порог зачёта"},
            {"another setting", "#! shuffle\n", -1, "вместо «#! shuffle»"},
            {"twice", "#! pass 80\n#! pass 90\n", -1, "строка 2: порог зачёта уже задан в строке 1."},
            {"not UTF-8", "#! pass 80\n\xFF\n", -1, "строка 2: текст не в кодировке UTF-8."},
        },
        [](const QByteArray &bytes) {
            // The accepted settings come from the material's description, so "#! shuffle" is
            // refused for not being among them rather than skipped as a comment.
            return readMaterialSettings(bytes, TextName, materialDescription(Material::Translation).settings);
        },
        [](const MaterialSettings &settings) { return settings.value(SettingName::PassThreshold); });
}

TEST(GradedMaterial, ADictationSetsItsReplaysAndWhereTheySlowDown)
{
    // The same reader as above with a longer list. The refusal of an unknown setting names each
    // accepted one with its example and range, so a setting added to a dictation changes the
    // message expected below.
    const auto &accepted = materialDescription(Material::Dictation).settings;
    struct SettingsRow {
        const char *what;
        QByteArray bytes;
        // Zero is a proper value for each of the three, hence -1 for a refusal.
        int pass, replays, slowFrom; // -1 when refused
        const char *message;
    };
    const SettingsRow rows[] = {
        {"none", "Hello.\tПривет.\thello.wav\n", DefaultPassThreshold, 3, 2, ""},
        {"all three", "#! pass 80\n#! replays 5\n#! slow 1\n", 80, 5, 1, ""},
        {"never slow, never again", "#! slow 0\n#! replays 0\n", DefaultPassThreshold, 0, 0, ""},
        {"too many replays", "#! replays 11\n", -1, -1, -1,
         "строка 1: вместо «#! replays 11» ожидается предел повторов, например «#! replays 3» (число от 0 до 10)."},
        {"a setting a dictation has not", "#! shuffle 1\n", -1, -1, -1,
         "вместо «#! shuffle 1» ожидается одна из настроек: «#! pass 70» (порог зачёта, число от 0 до 100), "
         "«#! replays 3» (предел повторов, число от 0 до 10), «#! slow 2» (медленный повтор, число от 0 до 10)"},
        {"slow twice", "#! slow 1\n\n#! slow 2\n", -1, -1, -1, "строка 3: медленный повтор уже задан в строке 1."},
    };
    for (const SettingsRow &row : rows) {
        const auto read = readMaterialSettings(row.bytes, TextName, accepted);
        // The pass column alone tells whether a row is refused, so a refused row must have -1
        // there.
        ASSERT_EQ(read.ok(), row.pass >= 0) << row.what << ": " << (read ? "" : qPrintable(read.error()));
        if (!read) {
            EXPECT_TRUE(read.error().contains(QString::fromUtf8(row.message))) << row.what << ": " << qPrintable(read.error());
            // A refused reading has no settings to compare, so the checks below are passed over.
            continue;
        }
        EXPECT_EQ(read.value().value(SettingName::PassThreshold), row.pass) << row.what;
        EXPECT_EQ(read.value().value(SettingName::Replays), row.replays) << row.what;
        EXPECT_EQ(read.value().value(SettingName::SlowFrom), row.slowFrom) << row.what;
    }
}

TEST(GradedMaterial, KeyLinesHoldOneToTenRightAnswers)
{
    // One answer, then as many again as the limit allows: 1 + 10 = 11, the smallest number that is
    // refused. The bytes follow the limit if it changes, but the 11 and the 10 in the expected
    // message are written out and would have to be changed by hand.
    QByteArray tooMany = "a";
    for (int i = 1; i <= materialFormat(FormatName::Key).limits.answersPerLine; ++i)
        tooMany += "\tb" + QByteArray::number(i);
    // An empty key is accepted here with 0 lines, because this reader does not know how many
    // answers are needed; that is refused when the key is paired with its text. Comments and blank
    // lines give no item, though they count in line numbers. The overlong answer has 1001
    // characters, one above the limit.
    checkRows(
        "key",
        {
            {"one answer a line", "I am ten.\nShe is a doctor.\n", 2, ""},
            {"several right answers", "I have got a dog.\tI've got a dog.\tI have a dog.\n", 1, ""},
            {"comments and blank lines", "# key\n\nYes.\n", 1, ""},
            {"an empty key", "", 0, ""},
            {"eleven right answers", tooMany, -1, "строка 1: верных ответов 11, а допускается не больше 10."},
            {"a right answer of punctuation only", "Yes.\t...\n", -1, "строка 1: в ответе «...» нет ни слова."},
            {"a right answer too long to type", QByteArray(1001, 'a'), -1, "строка 1: ответ длиннее 1000 знаков."},
            {"not UTF-8", "Yes.\n\xC0\xC1\n", -1, "Файл «Disk1\\Unit3\\key.txt», строка 2: текст не в кодировке UTF-8."},
        },
        [](const QByteArray &bytes) { return readKeyLines(bytes, KeyName); },
        [](const std::vector<KeyLine> &keys) { return static_cast<int>(keys.size()); });
}

TEST(GradedMaterial, TranslationsPairEachSentenceWithItsKeyLine)
{
    const KeyedRow rows[] = {
        {"two sentences", "Я живу в городе.\nУ меня есть сестра.\thave got\n",
         "I live in a town.\nI have got a sister.\tI've got a sister.\n", 2, ""},
        {"a key line missing", "# sentences\nМне десять лет.\nЯ живу в городе.\n", "I am ten.\n", -1,
         "Файл «Disk1\\Unit3\\text.txt», строка 3: для этого предложения нет ответа в ключе «Disk1\\Unit3\\key.txt» "
         "(строк с ответами: 1, предложений: 2)."},
        {"an empty key", "Мне десять лет.\n", "# nothing yet\n", -1, "строка 1: для этого предложения нет ответа"},
        {"a key line too many", "Мне десять лет.\n", "I am ten.\n\nI live in a town.\n", -1,
         "Файл «Disk1\\Unit3\\key.txt», строка 3: лишний ответ: предложений в «Disk1\\Unit3\\text.txt» только 1."},
        {"no sentences", "# later\n", "", -1, "В файле «Disk1\\Unit3\\text.txt» нет ни одного предложения."},
        {"three columns", "Мне десять лет.\tподсказка\tлишнее\n", "I am ten.\n", -1,
         "строка 1: нужно от 1 до 2 столбцов через табуляцию"},
        {"sentences not UTF-8", "\xE2\x82\n", "I am ten.\n", -1, "строка 1: текст не в кодировке UTF-8."},
    };
    for (const KeyedRow &row : rows) {
        // Both names are passed because a message about one file may quote the other as well.
        const auto read = readTranslationExercise(row.text, TextName, row.key, KeyName);
        ASSERT_EQ(read.ok(), row.items >= 0) << row.what << ": " << (read ? "" : qPrintable(read.error()));
        if (read)
            EXPECT_EQ(static_cast<int>(read.value().items.size()), row.items) << row.what;
        else
            EXPECT_TRUE(read.error().contains(QString::fromUtf8(row.message))) << row.what << ": " << qPrintable(read.error());
    }
}

TEST(GradedMaterial, ATranslationKeepsItsSentenceHintLinesAndAnswers)
{
    const auto read = readTranslationExercise("#! pass 60\n\nУ меня есть сестра.\thave got\n", TextName,
                                              "# key\nI have got a sister.\tI've got a sister.\n", KeyName);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const TranslationItem &item = read.value().items.at(0);
    EXPECT_EQ(item.line, 3);
    EXPECT_EQ(item.keyLine, 2);
    EXPECT_EQ(item.russian, QStringLiteral("У меня есть сестра."));
    EXPECT_EQ(item.hint, QStringLiteral("have got"));
    // The first answer of the line is the one shown; the order of the columns in a key therefore
    // matters.
    EXPECT_EQ(item.key.shownAnswer(), QStringLiteral("I have got a sister."));
    // The second answer is accepted too, and without the full stop that the key has.
    EXPECT_TRUE(item.key.accepts(u"I've got a sister"));
}

TEST(GradedMaterial, EveryGapHasItsLineOfAnswers)
{
    QByteArray manyGaps;
    QByteArray manyAnswers;
    for (int i = 0; i <= materialFormat(FormatName::GapText).limits.gapsLimit; ++i) {
        manyGaps += "A ___ word.\n";
        manyAnswers += "big\n";
    }
    const KeyedRow rows[] = {
        {"two gaps in two paragraphs", "I ___ up at seven.\nThen I go to ____.\n", "get\nschool\tthe school\n", 2, ""},
        {"two gaps in one paragraph", "I ___ up at ___ o'clock.\n", "get\nseven\n", 2, ""},
        {"more gaps than answers", "# the text\nI ___ up at ___.\n", "get\n", -1,
         "Файл «Disk1\\Unit3\\text.txt», строка 2: для пропуска 2 нет ответа: пропусков в тексте больше, чем строк в "
         "файле ответов «Disk1\\Unit3\\key.txt» (1)."},
        {"more answers than gaps", "I ___ up.\n", "get\nseven\n", -1,
         "Файл «Disk1\\Unit3\\key.txt», строка 2: лишний ответ: пропусков в тексте «Disk1\\Unit3\\text.txt» только 1."},
        {"no gap at all", "I get up at seven.\n", "", -1, "нет ни одного пропуска"},
        {"two underscores are no gap", "I __ up.\n", "get\n", -1, "нет ни одного пропуска"},
        {"an empty answer line is skipped", "I ___ up.\n", "\n\n", -1, "для пропуска 1 нет ответа"},
        {"too many gaps", manyGaps, manyAnswers, -1, "строка 101: пропусков больше 100"},
        {"answers not UTF-8", "I ___ up.\n", "g\xE9t\n", -1, "«Disk1\\Unit3\\key.txt», строка 1: текст не в кодировке"},
    };
    for (const KeyedRow &row : rows) {
        const auto read = readGapText(row.text, TextName, row.key, KeyName);
        ASSERT_EQ(read.ok(), row.items >= 0) << row.what << ": " << (read ? "" : qPrintable(read.error()));
        if (read)
            EXPECT_EQ(static_cast<int>(read.value().gaps.size()), row.items) << row.what;
        else
            EXPECT_TRUE(read.error().contains(QString::fromUtf8(row.message))) << row.what << ": " << qPrintable(read.error());
    }
}

TEST(GradedMaterial, AGapTextKeepsThePiecesAroundItsGaps)
{
    // The setting and the blank line make no paragraph, which leaves two for four lines.
    const auto read = readGapText("#! pass 90\nI ___ up at ___.\n\nThen\tI go.\n", TextName, "get\nseven\t7\n", KeyName);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const GapText &text = read.value();
    ASSERT_EQ(text.paragraphs.size(), 2u);
    // A paragraph has one piece more than it has gaps: two gaps, three pieces. Whoever puts the
    // text together again sets a gap between each two neighbours, so the spaces at the edges of
    // the pieces must be kept.
    EXPECT_EQ(text.paragraphs[0].pieces, (QStringList{"I ", " up at ", "."}));
    // A tab in the text becomes a space, and a paragraph without gaps is a single piece.
    EXPECT_EQ(text.paragraphs[1].pieces, QStringList{"Then I go."});
    EXPECT_EQ(text.gaps[1].textLine, 2);
    EXPECT_EQ(text.gaps[1].keyLine, 2);
    EXPECT_TRUE(text.gaps[1].key.accepts(u"7"));
}

TEST(GradedMaterial, QuestionsHaveTwoToSixOptionsAndARightOne)
{
    // The second question has two right options, which is allowed: at least one is needed, not
    // exactly one.
    const char *good = "?\tWhere did they go?\n+\tto the sea\n-\tto the mountains\n"
                       "?\tWhat did they eat?\n+\tice cream\n+\tfish\n-\tsnow\n";
    checkRows(
        "choice",
        {
            {"two questions", good, 2, ""},
            {"a threshold and comments", QByteArray("#! pass 50\n# questions\n") + good, 2, ""},
            {"options with pictures", "?\tWhich is the sea?\n+\tsea\tsea.png\n-\ttrain\ttrain.png\n", 1, ""},
            {"no right option", "?\tWhere did they go?\n-\tto the sea\n-\tto the park\n?\tNext?\n+\tyes\n-\tno\n", -1,
             "Файл «Disk1\\Unit3\\text.txt», строка 1: у вопроса нет ни одного верного варианта (строки со знаком «+»)."},
            {"no right option in the last question", "?\tQ?\n+\ta\n-\tb\n?\tR?\n-\ta\n-\tb\n", -1,
             "строка 4: у вопроса нет ни одного верного варианта"},
            {"one option", "?\tWhere?\n+\there\n", -1, "строка 1: у вопроса должно быть хотя бы 2 варианта"},
            {"an option before any question", "+\tto the sea\n", -1,
             "строка 1: вариант ответа стоит до первого вопроса"},
            {"seven options", "?\tQ?\n+\ta\n-\tb\n-\tc\n-\td\n-\te\n-\tf\n-\tg\n", -1,
             "строка 8: у вопроса больше 6 вариантов ответа."},
            {"an unknown mark", "?\tQ?\n*\ta\n", -1, "строка 2: строка начинается с «*»"},
            {"a question with a picture", "?\tQ?\tq.png\n", -1, "строка 1: у вопроса не бывает рисунка."},
            {"an empty option", "?\tQ?\n+\t\n", -1, "строка 2: столбец «текст» пуст."},
            {"no question", "# nothing\n", -1, "В файле «Disk1\\Unit3\\text.txt» нет ни одного вопроса."},
            {"not UTF-8", "?\tQ\xF0?\n", -1, "строка 1: текст не в кодировке UTF-8."},
        },
        [](const QByteArray &bytes) { return readChoiceQuestions(bytes, TextName, OptionPictures::Allowed); },
        [](const ChoiceExercise &exercise) { return static_cast<int>(exercise.questions.size()); });
}

TEST(GradedMaterial, ChoosingPicturesNeedsAPictureForEveryOption)
{
    const auto read = readChoiceQuestions("?\tWhich is the sea?\n+\tsea\tsea.png\n-\ttrain\n", TextName,
                                          OptionPictures::Required);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().contains(QStringLiteral("строка 3: у варианта нет рисунка (третий столбец)."))) << qPrintable(read.error());
}

TEST(GradedMaterial, AChoiceFileFindsItsPictures)
{
    TemporaryCourse course;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The folder has to exist before the picture is saved, since QImage::save does not create
    // folders.
    course.makeFolder("Disk2/Choice/Pictures");
    // Stops here if the picture cannot be written, as the loading below would then fail for a
    // reason that has nothing to do with the material.
    ASSERT_TRUE(picture.save(course.filePath("Disk2/Choice/Pictures/sea.png")));
    // Pictures are named from the folder of the text file: "Pictures\sea.png" is found below
    // Disk2/Choice, while train.png was never made.
    course.writeFile("Disk2/Choice/pictures.txt", "?\tWhich is the sea?\n+\tsea\tPictures\\sea.png\n-\ttrain\ttrain.png\n");
    // A function and not a value, because the file is rewritten below and has to be loaded a
    // second time.
    const auto choosePictures = [] {
        return loadMaterial(materialDescription(Material::PictureChoice), {QStringLiteral("Disk2\\Choice\\pictures.txt")});
    };
    const auto read = choosePictures();
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().contains(QStringLiteral("строка 3: рисунок «train.png» не найден."))) << qPrintable(read.error());
    // The second option names the same picture in another letter case, which must still be found.
    course.writeFile("Disk2/Choice/pictures.txt", "?\tWhich is the sea?\n+\tsea\tPictures\\sea.png\n-\tsky\tPictures\\SEA.png\n");
    const auto found = choosePictures();
    ASSERT_TRUE(found.ok()) << qPrintable(found.error());
    // The path has the name as it is on the disk, in small letters and with a forward slash, not
    // as the text file spells it. That matters where the file system tells letter case apart.
    EXPECT_TRUE(found.value().choice.questions[0].options[1].picturePath.endsWith(QStringLiteral("Pictures/sea.png")));
}

TEST(GradedMaterial, SentencesHaveTwoToTwentyWords)
{
    // The letters a to u make 21 words, one above the limit. The hint may be left empty when a
    // sound follows, so an empty middle column is no fault here, unlike the empty text of a choice
    // option. A file with nothing but a setting is refused for having no sentence.
    checkRows(
        "sentences",
        {
            {"a sentence, its hint and sound", "Where do you live?\tГде ты живёшь?\tlive.wav\n", 1, ""},
            {"no hint", "I live in a town.\n", 1, ""},
            {"a sound without a hint", "I live in a town.\t\ttown.wav\n", 1, ""},
            {"one word", "Hello!\tПривет!\n", -1, "строка 1: в предложении должно быть хотя бы 2 слова."},
            {"twenty-one words", QByteArray("a b c d e f g h i j k l m n o p q r s t u.\n"), -1,
             "строка 1: слов в предложении: 21, а допускается не больше 20."},
            {"a sound that is no WAV", "I am ten.\tМне десять.\tten.mp3\n", -1, "звук «ten.mp3» должен быть файлом .wav"},
            {"four columns", "I am ten.\tМне десять.\tten.wav\tmore\n", -1, "нужно от 1 до 3 столбцов"},
            {"no sentence", "#! pass 80\n", -1, "В файле «Disk1\\Unit3\\text.txt» нет ни одного предложения."},
            {"not UTF-8", "I am t\xE8n.\n", -1, "строка 1: текст не в кодировке UTF-8."},
        },
        [](const QByteArray &bytes) { return readScrambledSentences(bytes, TextName); },
        [](const SentenceExercise &exercise) { return static_cast<int>(exercise.sentences.size()); });
}

TEST(GradedMaterial, ASentenceKeepsItsWordsAndItsEndApart)
{
    // The first line has two spaces in a row, a no-break space and a space before its end marks.
    // None of these may end up in a word.
    const auto read = readScrambledSentences("Where  do you\u00A0live ?!\tГде ты живёшь?\nTom, come here.\n", TextName);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    const ScrambledSentence &first = read.value().sentences[0];
    EXPECT_EQ(first.words, (QStringList{"Where", "do", "you", "live"}));
    // Both marks are taken together and held apart from the words, so that no tile gives away the
    // last word by its punctuation.
    EXPECT_EQ(first.endMark, QStringLiteral("?!"));
    // Put together again with single spaces and the end mark right after the last word, so the
    // result differs from what the file has.
    EXPECT_EQ(first.sentence(), QStringLiteral("Where do you live?!"));
    EXPECT_EQ(first.hint, QStringLiteral("Где ты живёшь?"));
    // The end mark alone is split off: the comma stays with "Tom,", while "here" loses its full
    // stop.
    EXPECT_EQ(read.value().sentences[1].words, (QStringList{"Tom,", "come", "here"}));
}

// The tiles tell nothing by a capital letter: the first word loses the capital it has only
// for standing first; "I", a word in capitals and a name keep theirs, and the pupil's
// sentence is written with its capital again.
TEST(GradedMaterial, TheFirstWordsTileHasNoCapitalThatGivesItAway)
{
    const auto sentences = readScrambledSentences("Every summer we visit Tom.\n"
                                                  "Tom lives in a village.\n"
                                                  "I like the village.\n"
                                                  "TV is boring there.\n"
                                                  "Hello! What's your name?\n"
                                                  "What's the time?\n",
                                                  QStringLiteral("D\\s.txt"));
    ASSERT_TRUE(sentences.ok()) << qPrintable(sentences.error());
    const auto &read = sentences.value().sentences;
    // The rows below index the sentences up to 5, so a shorter list must end the test here.
    ASSERT_EQ(read.size(), 6u);
    struct Row {
        // Counted from 0, one less than the line in the text above.
        std::size_t sentence;
        const char *firstTile;
    };
    const Row rows[] = {
        {0, "every"},  // a capital only for standing first
        {1, "Tom"},    // a name: the file writes it with a capital inside a sentence
        {2, "I"},
        {3, "TV"},
        {4, "hello!"},
        {5, "What's"}, // inside the line before, after "Hello!", it has its capital too
    };
    for (const Row &row : rows) {
        // value(0) gives an empty string for an empty list, so a sentence without tiles fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(read[row.sentence].tiles.value(0), QString::fromUtf8(row.firstTile)) << row.sentence;
        // Just the first tile may differ from its word; the rest must be the same and in the same
        // order.
        EXPECT_EQ(read[row.sentence].tiles.mid(1), read[row.sentence].words.mid(1)) << row.sentence;
    }
    // The pupil's order here is not that of the file. The capital goes to whichever word stands
    // first, "every" stays small inside the sentence, and the full stop of the file is put back at
    // the end.
    EXPECT_EQ(read[0].written({"we", "visit", "Tom", "every", "summer"}), QStringLiteral("We visit Tom every summer."));
    // The tiles are kept in the right order, and the check must accept "every" in small letters
    // although the word in the file is "Every".
    EXPECT_TRUE(read[0].isRightOrder(read[0].tiles));
}
