/*
 * Builds the table of material formats and answers questions about it. The table is made once, on
 * the first call of materialFormat, and later calls return references into the same table, indexed
 * by the numeric value of the FormatName. The order of the entries therefore matters: a new format
 * goes in the same place here as in the enum. columnNames and requiredColumns work only from the
 * columns, so an edit to a column here can change which lines readMaterialLines accepts and what
 * its messages say.
 */
#include "MaterialFormat.h"

#include "AnswerKey.h"
#include "KeyPattern.h"

#include <array>

namespace {

using Holds = ColumnHolds;

// `says` is an index from 0 into the format's own columns, and stays -1 for a column that says
// nothing.
MaterialColumn column(const char *name, Holds holds, bool optional = false, int says = -1)
{
    return MaterialColumn{.name = QString::fromUtf8(name), .holds = holds, .optional = optional, .says = says};
}

// A picture column is optional wherever it is used, so a line may end before it.
MaterialColumn picture(QSize shown)
{
    MaterialColumn made = column("рисунок", Holds::Picture, true);
    made.shownSize = shown;
    return made;
}

// Columns stand in the order they have on a line, and a sound's `says` counts in that order: in
// the phrase text, column 2 says column 0 and column 3 says column 1. Putting a column in front of
// these means renumbering them.
std::array<MaterialFormat, 8> describeFormats()
{
    // column() has no parameter for `orders`, so this column is built ahead and copied into its
    // format below.
    MaterialColumn sentence = column("английское предложение", Holds::English);
    sentence.orders = true;
    return {{
        {.name = FormatName::Instruction,
         .title = QStringLiteral("инструкция"),
         .shape = LineShape::Paragraphs,
         .columns = {column("абзац", Holds::Paragraph)},
         .items = QStringLiteral("абзацев"),
         .item = QStringLiteral("абзаца")},
        {.name = FormatName::PhraseText,
         .title = QStringLiteral("текст по фразам"),
         .shape = LineShape::Columns,
         .columns = {column("английская фраза", Holds::English), column("перевод", Holds::Russian),
                     column("звук", Holds::Sound, true, 0), column("звук перевода", Holds::Sound, true, 1)},
         .items = QStringLiteral("фраз"),
         .item = QStringLiteral("фразы")},
        {.name = FormatName::Vocabulary,
         .title = QStringLiteral("словарь"),
         .shape = LineShape::Columns,
         .columns = {column("слово", Holds::English), column("транскрипция", Holds::Transcription),
                     column("значение", Holds::Russian), column("звук", Holds::Sound, true, 0),
                     picture({160, 160})},
         .items = QStringLiteral("слов"),
         .item = QStringLiteral("слова"),
         .uniqueFirst = true},
        {.name = FormatName::TranslationSentences,
         .title = QStringLiteral("предложения для перевода"),
         .shape = LineShape::Columns,
         .columns = {column("предложение", Holds::Russian), column("подсказка", Holds::Text, true)},
         .items = QStringLiteral("предложений"),
         .item = QStringLiteral("предложения")},
        {.name = FormatName::Key,
         .title = QStringLiteral("ключ"),
         .shape = LineShape::KeyLines,
         .columns = {column("верный ответ", Holds::Key)},
         .items = QStringLiteral("ответов"),
         .item = QStringLiteral("ответа"),
         .limits = {.answersPerLine = 10,
                    .answerLength = static_cast<int>(AnswerLengthLimit),
                    .answersPerPattern = KeyPatternAnswersLimit}},
        {.name = FormatName::GapText,
         .title = QStringLiteral("текст с пропусками"),
         .shape = LineShape::GapParagraphs,
         .columns = {column("абзац с пропусками", Holds::Paragraph)},
         .items = QStringLiteral("пропусков"),
         .item = QStringLiteral("пропуска"),
         .limits = {.wordsLimit = 2000, .gapsLimit = 100}},
        {.name = FormatName::Sentences,
         .title = QStringLiteral("предложения из слов"),
         .shape = LineShape::Columns,
         .columns = {sentence, column("подсказка", Holds::Text, true), column("звук", Holds::Sound, true, 0)},
         .items = QStringLiteral("предложений"),
         .item = QStringLiteral("предложения"),
         .limits = {.wordsMinimum = 2, .wordsLimit = 20}},
        {.name = FormatName::ChoiceQuestions,
         .title = QStringLiteral("вопросы с вариантами ответа"),
         .shape = LineShape::Questions,
         .columns = {column("знак ? + или -", Holds::Mark), column("текст", Holds::Text), picture({150, 104})},
         .items = QStringLiteral("вопросов"),
         .item = QStringLiteral("вопроса"),
         .limits = {.optionsMinimum = 2, .optionsLimit = 6}},
    }};
}

} // namespace

QStringList MaterialFormat::columnNames() const
{
    QStringList names;
    for (const MaterialColumn &column : columns)
        names << column.name;
    return names;
}

// Goes by position, not by how many columns are required: an optional column before a required one
// would count too, since a line cannot leave out its place. The vocabulary's last required column
// is the third, so the result is 3 and its sound and picture may be missing.
int MaterialFormat::requiredColumns() const
{
    int required = 0;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        if (!columns[static_cast<std::size_t>(i)].optional)
            required = i + 1;
    }
    return required;
}

const MaterialFormat &materialFormat(FormatName name)
{
    // In the order of FormatName, which the descriptions follow.
    static const std::array<MaterialFormat, 8> formats = describeFormats();
    const auto index = static_cast<std::size_t>(name);
    // Release builds drop this check, so the order of the entries has to be tried in a debug
    // build.
    Q_ASSERT(index < formats.size() && formats[index].name == name);
    return formats[index];
}
