/*
 * Builds the files a new exercise starts with, as bytes in memory. starterMaterial goes through
 * the description's files in order and gives each one comment lines from layoutComments and
 * ruleComments, then example rows that exampleRows picks and lineOf turns into text. The example
 * tables lean on one another: a key matches its text line by line, and the picture questions name
 * the files that drawnPicture fills. A change to one table therefore means checking its partner as
 * well.
 */
#include "StarterMaterial.h"

#include "NewExerciseNames.h"

#include "MaterialFormat.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

// Example items of each format, one row a line and one text a column, in the order of the
// format's columns; the sounds and pictures are named where the rules want them.
using Rows = std::vector<QStringList>;

const Rows PhraseRows{
    {QStringLiteral("Good morning, Tom!"), QStringLiteral("Доброе утро, Том!"), {}, {}},
    {QStringLiteral("This is my friend Anna."), QStringLiteral("Это моя подруга Аня."), {}, {}},
    {QStringLiteral("We go to school together."), QStringLiteral("Мы вместе ходим в школу."), {}, {}},
};

// The words "morning", "friend" and "school" also stand in PhraseRows, so a phrase text paired
// with this vocabulary has words of it in the text, as vocabularyInText asks. The transcriptions
// carry no brackets, as layoutComments tells the author.
const Rows WordRows{
    {QStringLiteral("morning"), QStringLiteral("ˈmɔːnɪŋ"), QStringLiteral("утро"), {}, {}},
    {QStringLiteral("friend"), QStringLiteral("frend"), QStringLiteral("друг, подруга"), {}, {}},
    {QStringLiteral("school"), QStringLiteral("skuːl"), QStringLiteral("школа"), {}, {}},
    {QStringLiteral("teacher"), QStringLiteral("ˈtiːtʃə"), QStringLiteral("учитель"), {}, {}},
};

// The second sentence has no hint on purpose of the format: lineOf drops the empty text, so its
// line holds the sentence alone, without a tab.
const Rows TranslationRows{
    {QStringLiteral("Доброе утро, Том!"), QStringLiteral("утро — morning")},
    {QStringLiteral("Это моя подруга Аня."), {}},
    {QStringLiteral("Мы вместе ходим в школу."), QStringLiteral("вместе — together")},
};

// One row for each row of TranslationRows, in the same order. A row's length is the number of
// right answers it offers, so the first has one and the other two have two each.
const Rows TranslationKeyRows{
    {QStringLiteral("Good morning, Tom!")},
    {QStringLiteral("This is my friend Anna."), QStringLiteral("This is Anna, my friend.")},
    {QStringLiteral("We go to school together."), QStringLiteral("Together we go to school.")},
};

const Rows GapRows{
    {QStringLiteral("Good ___, Tom! This is my ___ Anna.")},
    {QStringLiteral("We go to ___ together.")},
};

// One row for each gap, not for each paragraph: GapRows has two gaps in its first paragraph and
// one in its second, which makes three rows here. Adding or moving a gap there means the same
// change here.
const Rows GapKeyRows{
    {QStringLiteral("morning")},
    {QStringLiteral("friend")},
    {QStringLiteral("school")},
};

constexpr std::uint8_t QuestionsToAnswersKind = 17;

// The "|" in the second row parts two right orders of the same five words. The last column is left
// empty but present, so that a sound's name can be put there by index.
const Rows SentenceRows{
    {QStringLiteral("This is my friend Anna."), QStringLiteral("Это моя подруга Аня."), {}},
    {QStringLiteral("We go to school together.|Together we go to school."), QStringLiteral("Мы вместе ходим в школу."), {}},
    {QStringLiteral("Where is your school?"), QStringLiteral("Где твоя школа?"), {}},
};

// Kind 17 puts questions together to the answers their hints give.
const Rows QuestionToAnswerRows{
    {QStringLiteral("What is your name?"), QStringLiteral("My name is Anna."), {}},
    {QStringLiteral("Where do you live?"), QStringLiteral("I live in Moscow."), {}},
    {QStringLiteral("How old are you?"), QStringLiteral("I am eleven."), {}},
};

// A "?" row opens a question and the rows down to the next "?" are its options. The first question
// has three options and the second two, each with one right answer.
const Rows QuestionRows{
    {QStringLiteral("?"), QStringLiteral("Who is Anna?"), {}},
    {QStringLiteral("+"), QStringLiteral("Tom's friend."), {}},
    {QStringLiteral("-"), QStringLiteral("Tom's teacher."), {}},
    {QStringLiteral("-"), QStringLiteral("Tom's sister."), {}},
    {QStringLiteral("?"), QStringLiteral("Where do Tom and Anna go together?"), {}},
    {QStringLiteral("+"), QStringLiteral("To school."), {}},
    {QStringLiteral("-"), QStringLiteral("To the park."), {}},
};

// Questions on pictures that the tool draws, one figure a picture.
enum class Figure { Circle, Square, Triangle };

struct PictureOption {
    Figure figure;
    QString name;
};

// Stands before PictureQuestionRows because that table copies these names while it is built, and
// objects of one source file are initialized in the order they are written. The same names become
// the file names in starterMaterial, so a question and its picture cannot drift apart.
const PictureOption Pictures[] = {
    {Figure::Circle, QStringLiteral("Pictures\\circle.png")},
    {Figure::Square, QStringLiteral("Pictures\\square.png")},
    {Figure::Triangle, QStringLiteral("Pictures\\triangle.png")},
};

// Within one question each option has a picture of its own, as the comment for picturesRequired
// tells the author; the next question may use the same pictures again. The second question shows
// that two options can be right.
const Rows PictureQuestionRows{
    {QStringLiteral("?"), QStringLiteral("Which picture shows a circle?"), {}},
    {QStringLiteral("+"), QStringLiteral("A circle."), Pictures[0].name},
    {QStringLiteral("-"), QStringLiteral("A square."), Pictures[1].name},
    {QStringLiteral("-"), QStringLiteral("A triangle."), Pictures[2].name},
    {QStringLiteral("?"), QStringLiteral("Which figures have corners?"), {}},
    {QStringLiteral("-"), QStringLiteral("A circle."), Pictures[0].name},
    {QStringLiteral("+"), QStringLiteral("A square."), Pictures[1].name},
    {QStringLiteral("+"), QStringLiteral("A triangle."), Pictures[2].name},
};

const QStringList InstructionLines{
    QStringLiteral("Напишите здесь, что ученик делает в этом упражнении."),
    QStringLiteral("Каждый абзац — одна строка. Пункты списка:"),
    QStringLiteral("- первый пункт;"),
    QStringLiteral("- второй пункт."),
};

// Works on its own copy of the text. The check for an empty text comes first because there is no
// character 0 to change in one.
QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Gives the names in the order of the format's columns, for instance «a», «b» (можно не указывать)
// for a required column "a" and an optional column "b".
QString columnList(const MaterialFormat &format)
{
    QStringList names;
    for (const MaterialColumn &column : format.columns)
        names << (column.optional ? QStringLiteral("«%1» (можно не указывать)").arg(column.name)
                                  : QStringLiteral("«%1»").arg(column.name));
    return names.join(QStringLiteral(", "));
}

bool holdsAny(const MaterialFormat &format, ColumnHolds holds)
{
    return std::any_of(format.columns.begin(), format.columns.end(),
                       [holds](const MaterialColumn &column) { return column.holds == holds; });
}

// What a file's lines are, from its format's description.
QStringList layoutComments(const MaterialFormat &format, const MaterialRules &rules, const QString &keyedFile,
                           const MaterialFormat *keyedFormat)
{
    const FormatLimits &limits = format.limits;
    QStringList lines;
    // Each shape gets its own opening lines; the conditions after the switch add lines for
    // whatever else the format has, whichever shape it is. The shapes that call columns.front()
    // need a format with at least one column.
    switch (format.shape) {
    case LineShape::Paragraphs:
        lines << QStringLiteral("%1: один %2 в строке.").arg(capitalized(format.title), format.columns.front().name);
        if (format.name == FormatName::Instruction)
            lines << QStringLiteral("Строка, начатая с «- », — пункт списка.");
        break;
    case LineShape::Columns:
        lines << QStringLiteral("%1. Столбцы строки через табуляцию: %2.").arg(capitalized(format.title), columnList(format));
        break;
    case LineShape::GapParagraphs:
        lines << QStringLiteral("%1: один абзац в строке, каждый пропуск — три или больше знака подчёркивания (___);")
                     .arg(capitalized(format.title))
              << QStringLiteral("не больше %1 пропусков и %2 слов во всём тексте.").arg(limits.gapsLimit).arg(limits.wordsLimit);
        break;
    // A key is explained through the file it answers: keyedFormat supplies the word for what is
    // counted there and keyedFile its name. With a null keyedFormat the text falls back to a
    // general word for questions.
    case LineShape::KeyLines:
        lines << QStringLiteral("%1: строк столько же, сколько %2 в файле «%3», и в том же порядке;")
                     .arg(capitalized(format.title), keyedFormat ? keyedFormat->items : QStringLiteral("вопросов"), keyedFile)
              << QStringLiteral("в строке — верные ответы через табуляцию, от 1 до %1. О краткой записи ответов,")
                     .arg(limits.answersPerLine)
              << QStringLiteral("например «I have (got) a sister.», — в README, раздел для автора курса.");
        break;
    // With picturesRequired the picture is described as a must and as different for each option;
    // otherwise it is described as optional. The limits on the number of options come from the
    // format.
    case LineShape::Questions:
        lines << QStringLiteral("%1: строка «?<TAB>вопрос», под ней его варианты: «+<TAB>верный» или «-<TAB>неверный»,")
                     .arg(capitalized(format.title))
              << QStringLiteral("за вариантом через табуляцию — %1; вариантов от %2 до %3, хотя бы один верный.")
                     .arg(rules.picturesRequired ? QStringLiteral("его рисунок (у каждого варианта свой)")
                                                 : QStringLiteral("рисунок, если нужен"))
                     .arg(limits.optionsMinimum)
                     .arg(limits.optionsLimit);
        break;
    }
    if (holdsAny(format, ColumnHolds::Transcription))
        lines << QStringLiteral("Транскрипция пишется без скобок.");
    if (format.uniqueFirst)
        lines << QStringLiteral("Каждое «%1» — только в одной строке.").arg(format.columns.front().name);
    for (const MaterialColumn &column : format.columns) {
        if (column.orders)
            lines << QStringLiteral("Другие верные порядки тех же слов — в том же столбце через «|».");
    }
    // Word limits are told here for column formats alone; the text with gaps has already given its
    // own limit in the switch, counted over the whole text instead of one line.
    if (limits.wordsMinimum > 0 && format.shape == LineShape::Columns)
        lines << QStringLiteral("В строке от %1 до %2 слов через пробел.").arg(limits.wordsMinimum).arg(limits.wordsLimit);
    if (holdsAny(format, ColumnHolds::Sound))
        lines << QStringLiteral("Звук — файл .wav, путь от папки этого файла (Sounds\\phrase.wav).");
    if (holdsAny(format, ColumnHolds::Picture))
        lines << QStringLiteral("Рисунок — файл BMP, PNG или JPEG, путь от папки этого файла (Pictures\\cat.png).");
    return lines;
}

// What the exercise asks of its first file, from its description.
QStringList ruleComments(const MaterialDescription &description, const MaterialFormat &format)
{
    QStringList lines;
    if (description.rules.soundOnEveryLine)
        lines << QStringLiteral("У каждой строки должен быть звук: запишите его сами или сделайте командой")
              << QStringLiteral("«mirvell-course speak» (она озвучивает недостающие звуки по тексту строки).");
    if (description.rules.lineLimit > 0)
        lines << QStringLiteral("Не больше %1 %2.").arg(description.rules.lineLimit).arg(format.items);
    // The numbered marks are filled from the lowest up, and one call fills each place where its
    // mark stands. The fallback therefore appears twice: as the value in the sample "#!" line, and
    // at the end as the value that holds without that line.
    for (const MaterialSetting &setting : description.settings)
        lines << QStringLiteral("Строка «#! %1 %2» задаёт %3 — %4; число от %5 до %6, без этой строки — %2.")
                     .arg(setting.directive)
                     .arg(setting.fallback)
                     .arg(setting.title, setting.meaning)
                     .arg(setting.minimum)
                     .arg(setting.maximum);
    return lines;
}

// A key looks at the first file's format to find its partner table: GapKeyRows for a text with
// gaps, TranslationKeyRows otherwise. The kind matters for Sentences alone, and picturesRequired
// for ChoiceQuestions alone.
const Rows &exampleRows(FormatName format, FormatName firstFormat, bool picturesRequired, std::uint8_t kind)
{
    switch (format) {
    case FormatName::PhraseText: return PhraseRows;
    case FormatName::Vocabulary: return WordRows;
    case FormatName::TranslationSentences: return TranslationRows;
    case FormatName::Key: return firstFormat == FormatName::GapText ? GapKeyRows : TranslationKeyRows;
    case FormatName::GapText: return GapRows;
    case FormatName::Sentences: return kind == QuestionsToAnswersKind ? QuestionToAnswerRows : SentenceRows;
    case FormatName::ChoiceQuestions: return picturesRequired ? PictureQuestionRows : QuestionRows;
    case FormatName::Instruction: break;
    }
    // The function returns a reference, so the rows made from InstructionLines have to outlive the
    // call; they are built once, on the first request, with one column a row.
    static const Rows paragraphs = [] {
        Rows rows;
        for (const QString &line : InstructionLines)
            rows.push_back({line});
        return rows;
    }();
    return paragraphs;
}

// The row as a line of its file: empty columns at its end are left out.
QString lineOf(QStringList row)
{
    // Only the end is trimmed. An empty text between two filled ones keeps its tab, since
    // otherwise the later texts would slide into the wrong columns. So "?", "Who is Anna?" and an
    // empty text give two texts with one tab between them.
    while (!row.isEmpty() && row.last().isEmpty())
        row.removeLast();
    return row.join(u'\t');
}

QByteArray drawnPicture(Figure figure)
{
    constexpr int Side = 160;
    QImage image(Side, Side, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white background has to be painted before any
    // figure.
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image is saved below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 4));
        switch (figure) {
        case Figure::Circle:
            painter.setBrush(QColor(0xd9, 0x3b, 0x3b));
            // The circle spans 24 to 136 of the 160 pixels. The pen is 4 wide and reaches 2 beyond
            // that edge, so the outline stays well inside the picture.
            painter.drawEllipse(QRectF(24, 24, 112, 112));
            break;
        case Figure::Square:
            painter.setBrush(QColor(0x3b, 0x6e, 0xd9));
            painter.drawRect(QRectF(28, 28, 104, 104));
            break;
        case Figure::Triangle:
            painter.setBrush(QColor(0x3b, 0xa8, 0x4a));
            painter.drawPolygon(QPolygonF({QPointF(80, 20), QPointF(140, 136), QPointF(20, 136)}));
            break;
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The description must name at least one file, because the first one decides the key's partner and
// the name that other files' comments refer to. The files come out in the description's order,
// with any pictures after them.
StarterMaterial starterMaterial(const MaterialDescription &description, std::uint8_t kind)
{
    StarterMaterial material;
    const FormatName firstFormat = description.files.front().format;
    const QString firstFile = newMaterialFileName(firstFormat);
    for (const MaterialFileRole &role : description.files) {
        const MaterialFormat &format = materialFormat(role.format);
        // Told by the field and not by the format, so a later file of the same format does not
        // receive the first file's rules and sounds.
        const bool first = role.field == description.files.front().field;
        const QString name = newMaterialFileName(role.format);

        QStringList comments = layoutComments(format, description.rules, firstFile,
                                              role.format == FormatName::Key ? &materialFormat(firstFormat) : nullptr);
        if (first)
            comments << ruleComments(description, format);
        if (description.rules.vocabularyInText && role.format == FormatName::Vocabulary)
            comments << QStringLiteral("Хотя бы одно слово словаря должно стоять в тексте «%1».").arg(firstFile);
        comments << QStringLiteral("Строки, начатые с #, — комментарии: ученик их не видит. Замените примеры ниже своими.");

        QString text;
        for (const QString &comment : std::as_const(comments))
            text += QStringLiteral("# ") + comment + u'\n';
        // A sound for every line goes into the first column that holds a sound of the line's words.
        const auto soundColumn = std::find_if(format.columns.begin(), format.columns.end(), [](const MaterialColumn &column) {
            return column.holds == ColumnHolds::Sound && column.says == 0;
        });
        // Sounds are named in the first file alone, and only if its format has a column for a
        // sound of the first column's words. Without such a column the rows stay as the tables
        // give them.
        const bool soundEveryLine = first && description.rules.soundOnEveryLine && soundColumn != format.columns.end();
        int number = 0;
        for (QStringList row : exampleRows(role.format, firstFormat, description.rules.picturesRequired, kind)) {
            ++number;
            if (soundEveryLine) {
                // Puts the name in by index, so an example row must already reach as far as this
                // column; that is why the tables carry empty texts at their ends. The number
                // starts from 1: for a file "a.txt" the second row names "Sounds\a2.wav".
                row[soundColumn - format.columns.begin()] =
                    QStringLiteral("Sounds\\%1%2.wav").arg(QFileInfo(name).completeBaseName()).arg(number);
                material.namesMissingSounds = true;
            }
            text += lineOf(row) + u'\n';
        }
        material.files.push_back({role.field, name, text.toUtf8()});
    }
    // These files belong to no field of the exercise, hence -1; the rows of PictureQuestionRows
    // refer to them by the same names.
    if (description.rules.picturesRequired) {
        for (const PictureOption &picture : Pictures)
            material.files.push_back({-1, picture.name, drawnPicture(picture.figure)});
    }
    return material;
}
