#pragma once

#include "Expected.h"
#include "MaterialFaults.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

struct MaterialFormat;

// The shape every text of course material shares: UTF-8 (a byte order mark is allowed),
// one item a line (LF, CR LF or CR), columns separated by tabs; blank lines and lines
// whose first visible character is '#' are skipped.

// The message for a problem on one line of a material file, in Russian.
QString materialLineProblem(const QString &shownName, int line, const QString &what);

// The file's lines as text, numbered, counting every line. A line that is not UTF-8 is told
// (and kept, its wrong bytes replaced, so that a reader still sees where items stand).
struct MaterialTextLine {
    int number = 0;
    QString text;
    bool undecodable = false;
};
std::vector<MaterialTextLine> decodeMaterialText(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults);
common::Expected<std::vector<MaterialTextLine>> decodeMaterialText(QByteArrayView bytes, const QString &shownName);

// Whether a line of text is a comment: its first visible character is '#'.
bool isMaterialComment(QStringView line);

// An item of a material file: a line that is neither blank nor a comment, split into
// columns.
struct MaterialLine {
    int number = 0;      // from 1, counting every line of the file
    QStringList columns; // trimmed of spaces; never empty
    bool faulty = false; // refused: its fault is told, and it gives no item
};

// The items of a file in `format`'s columns. A line with fewer columns than the format
// needs or more than it has, with an empty column among those it needs, or that is not
// UTF-8 is refused; so is a sound that is not a .wav file, a column that shows its columns were separated by spaces (a file
// name among the words, Russian words in an English column), letters of both alphabets in
// one English word, and a transcription in brackets. Each fault names the line and what
// its columns hold.
std::vector<MaterialLine> readMaterialLines(QByteArrayView bytes, const QString &shownName,
                                            const MaterialFormat &format, MaterialFaults &faults);
