#pragma once

#include "AttemptJson.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One line of an answer log as an index knows it: where it lies, its number from 1, and
// the head of the attempt it holds, or none for a line that holds no attempt.
struct IndexedLine {
    qsizetype offset = 0;
    qsizetype length = 0; // without the line feed
    int number = 0;
    std::optional<AttemptHead> head;

    bool operator==(const IndexedLine &) const = default;
};

// Every line of a log that is not blank. The problem of each line that holds no attempt
// goes to `problems` (may be null) as "line N: why".
std::vector<IndexedLine> indexedLinesOf(QByteArrayView bytes, QStringList *problems);

// The heads file beside a log (Answers.jsonl → Answers.heads): the log's index, so that a
// reader who wants only the heads need not read the log, which is mostly items. It is
// derived from the log alone and trusted only while it ends where the log ends; a reader
// reads the log itself otherwise. The writer of the log keeps it, under the log's lock.
namespace heads_file {

QString pathBeside(const QString &logFile);

// The lines the heads file lists, when it matches a log of `logSize` bytes.
std::optional<std::vector<IndexedLine>> read(const QString &logFile, qint64 logSize);
// The same from the heads file's bytes.
std::optional<std::vector<IndexedLine>> linesOf(QByteArrayView bytes, qint64 logSize);

// Writes the heads file of a log whole, from the log's bytes. False when it cannot be
// written; the log's readers then read the log.
bool write(const QString &logFile, QByteArrayView logBytes);

// Adds the line that was just appended, ending the log, `lineBytes` without its line
// feed; writes the heads file whole from the log when it did not match the log before.
bool add(const QString &logFile, QByteArrayView lineBytes);

} // namespace heads_file
