#pragma once

#include "Expected.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The shape every text of course material shares: UTF-8 (a byte order mark is allowed),
// one item a line (LF, CR LF or CR), columns separated by tabs; blank lines and lines
// whose first visible character is '#' are skipped.

struct MaterialLine {
    int number = 0; // from 1, counting every line of the file
    QStringList columns; // trimmed of spaces; never empty
};

// The message for a problem on one line of a material file, in Russian.
QString materialLineProblem(const QString &shownName, int line, const QString &what);

// The file's lines as text, numbered; each line checked to be UTF-8.
struct MaterialTextLine {
    int number = 0;
    QString text;
};
common::Expected<std::vector<MaterialTextLine>> decodeMaterialText(QByteArrayView bytes, const QString &shownName);

// The items of a material file: its lines that are neither blank nor comments, each split
// into columns. A line with fewer than `minimumColumns` or more than `maximumColumns`
// columns, or with an empty column among the first `minimumColumns`, is refused; its
// message names the line and what its columns hold (`columnNames`, one per column).
common::Expected<std::vector<MaterialLine>> readMaterialLines(QByteArrayView bytes, const QString &shownName,
                                                                const QStringList &columnNames, int minimumColumns);
