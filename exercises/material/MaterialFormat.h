#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The formats of the course's material files, each described once: how its lines are laid
// out, what each column holds and how it is named to an author, and its limits. The readers
// of this folder take their column names and limits from here; the author's tool and the
// editor's forms read the same descriptions.

// What a column (or a line) of a material file holds.
enum class ColumnHolds : std::uint8_t {
    English,       // English words, as the pupil reads or hears them
    Russian,       // Russian words
    Transcription, // the sounds of an English word, written without brackets
    Sound,         // a WAV file, named relative to the material file
    Picture,       // a BMP, PNG or JPEG picture, named relative to the material file
    Key,           // right answers, each in the key's compact form
    Mark,          // a sign at the start of the line: "?" a question, "+" a right option, "-" a wrong one
    Text,          // words in either language: a hint, a question, an option
    Paragraph,     // a paragraph of text
};

struct MaterialColumn {
    QString name{}; // as messages and forms name it: «английская фраза»
    ColumnHolds holds = ColumnHolds::English;
    bool optional = false;
    int says = -1; // for a sound: the column whose words it says
    bool orders = false; // several right orders of the same words, separated by "|"
    QSize shownSize{};   // for a picture: the most the exercise shows of it
};

// How a file's lines are laid out.
enum class LineShape : std::uint8_t {
    Paragraphs,    // one paragraph a line
    Columns,       // items in columns separated by tabs
    GapParagraphs, // one paragraph a line, each gap written as three or more underscores
    KeyLines,      // one question's right answers a line, separated by tabs
    Questions,     // a "?" line for each question, its "+" and "-" options under it
};

enum class FormatName : std::uint8_t {
    Instruction,
    PhraseText,
    Vocabulary,
    TranslationSentences,
    Key,
    GapText,
    Sentences,
    ChoiceQuestions,
};

// The limits of one format; 0 where a limit does not apply.
struct FormatLimits {
    int answersPerLine = 0;    // right answers on a key line
    int answerLength = 0;      // characters of one right answer a key stands for
    int answersPerPattern = 0; // answers one compact form may stand for
    int optionsMinimum = 0;    // options of a question
    int optionsLimit = 0;
    int wordsMinimum = 0;      // words of a sentence
    int wordsLimit = 0;        // words of a sentence, or of a whole text
    int gapsLimit = 0;         // gaps of a text
};

struct MaterialFormat {
    FormatName name = FormatName::Instruction;
    QString title{}; // what an author calls such a file: «текст по фразам»
    LineShape shape = LineShape::Columns;
    std::vector<MaterialColumn> columns{}; // for key lines, the one column that repeats
    QString items{};         // genitive plural of what a line holds: «фраз», «слов»
    QString item{};          // genitive singular, after «у»: «фразы», «слова»
    bool uniqueFirst = false; // no two lines with the same first column (a vocabulary's words)
    FormatLimits limits{};

    QStringList columnNames() const;
    // The columns a line must have: those up to the last that is not optional.
    int requiredColumns() const;
};

const MaterialFormat &materialFormat(FormatName name);
