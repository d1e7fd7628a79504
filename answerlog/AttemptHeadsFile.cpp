/*
 * Turns the lines of an answer log into fixed-size binary records and back, so that the heads can
 * be had without parsing JSON. A writer calls add after appending one line, or write after larger
 * changes; both build records from headOfLine. A reader calls read with the log's size, and
 * linesOf refuses the records unless they run in order and end exactly where the log ends. A
 * refused or missing heads file is no error: the caller goes back to the log, and add rewrites the
 * file whole.
 */
#include "AttemptHeadsFile.h"

#include "LogLines.h"
#include "SharedFolderModes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>


namespace {

// A heads file: this header, then one record a line of the log, in the log's order.
constexpr QByteArrayView Header("MIRVELL HEADS 1\n");

// A record, little-endian:
//   0 offset (8)  8 length (4)  12 number (4)  16 Julian day (4)  20 section (4)
//  24 exercise (4)  28 mark (4)  32 flags (1)  33 result kind (1)  34 seconds (4)  38 zero (2)
constexpr qsizetype RecordSize = 40;
// The flags tell a missing value from a zero one: a mark of 0 with HasResult is a result, without
// it there is none. An attempt with a result and a known duration has 1 + 2 + 4 = 7. Changing a
// bit or a position changes the format, so the header must change with it.
constexpr std::uint8_t HoldsAttempt = 1;
constexpr std::uint8_t HasResult = 2;
constexpr std::uint8_t HasSeconds = 4;
constexpr std::uint8_t IsRemark = 8;

QByteArray recordOf(const IndexedLine &line)
{
    // Starts as all zeros, so a line without an attempt keeps its offset, length and number and
    // has no flag set.
    QByteArray record(RecordSize, '\0');
    char *at = record.data();
    qToLittleEndian<qint64>(line.offset, at);
    qToLittleEndian<qint32>(static_cast<qint32>(line.length), at + 8);
    qToLittleEndian<qint32>(line.number, at + 12);
    if (const std::optional<AttemptHead> &head = line.head) {
        qToLittleEndian<qint32>(static_cast<qint32>(head->day.toJulianDay()), at + 16);
        qToLittleEndian<qint32>(head->section, at + 20);
        qToLittleEndian<qint32>(head->exercise, at + 24);
        at[32] = static_cast<char>(HoldsAttempt | (head->result ? HasResult : 0) | (head->seconds ? HasSeconds : 0)
                                   | (head->remark ? IsRemark : 0));
        if (head->result) {
            qToLittleEndian<qint32>(head->result->mark, at + 28);
            at[33] = static_cast<char>(head->result->kind);
        }
        if (head->seconds)
            qToLittleEndian<qint32>(*head->seconds, at + 34);
    }
    return record;
}

// Reads RecordSize bytes from `at` without checking them; linesOf sees to it that whole records
// are there and judges the positions.
IndexedLine lineOf(const char *at)
{
    IndexedLine line;
    line.offset = qFromLittleEndian<qint64>(at);
    line.length = qFromLittleEndian<qint32>(at + 8);
    line.number = qFromLittleEndian<qint32>(at + 12);
    const auto flags = static_cast<std::uint8_t>(at[32]);
    if (flags & HoldsAttempt) {
        AttemptHead head;
        head.day = QDate::fromJulianDay(qFromLittleEndian<qint32>(at + 16));
        head.section = qFromLittleEndian<qint32>(at + 20);
        head.exercise = qFromLittleEndian<qint32>(at + 24);
        if (flags & HasResult)
            head.result = AttemptResult{static_cast<std::uint8_t>(at[33]), qFromLittleEndian<qint32>(at + 28)};
        // A negative duration is dropped, as secondsSpent never yields one.
        if (const qint32 seconds = qFromLittleEndian<qint32>(at + 34); flags & HasSeconds && seconds >= 0)
            head.seconds = seconds;
        head.remark = (flags & IsRemark) != 0;
        line.head = head;
    }
    return line;
}

// Where the log must end for the heads file to match it: after the last line's feed.
qint64 endOf(const IndexedLine &line)
{
    // A line at offset 10 with 14 bytes ends at 25, counting its feed.
    return line.offset + line.length + 1;
}

} // namespace

std::vector<IndexedLine> indexedLinesOf(QByteArrayView bytes, QStringList *problems)
{
    std::vector<IndexedLine> lines;
    forEachLogLine(bytes, [&](QByteArrayView text, int number, qsizetype offset) {
        // The line is listed even when its head cannot be read, so that its bytes are accounted
        // for when the heads are matched against the log.
        IndexedLine line{offset, text.size(), number, std::nullopt};
        auto head = headOfLine(text);
        if (head)
            line.head = std::move(head).value();
        else if (problems)
            problems->append(QStringLiteral("line %1: %2").arg(number).arg(head.error()));
        lines.push_back(line);
    });
    return lines;
}

namespace heads_file {

QString pathBeside(const QString &logFile)
{
    QString path = logFile;
    // Six characters are the length of ".jsonl"; a name with another ending keeps it and gets
    // ".heads" after it.
    if (path.endsWith(QLatin1String(".jsonl")))
        path.chop(6);
    return path + QStringLiteral(".heads");
}

std::optional<std::vector<IndexedLine>> read(const QString &logFile, qint64 logSize)
{
    QFile file(pathBeside(logFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return linesOf(file.readAll(), logSize);
}

std::optional<std::vector<IndexedLine>> linesOf(QByteArrayView bytes, qint64 logSize)
{
    // A size that leaves a remainder points to a record cut off while it was being added.
    if (!bytes.startsWith(Header) || (bytes.size() - Header.size()) % RecordSize != 0)
        return std::nullopt;
    std::vector<IndexedLine> lines;
    lines.reserve(static_cast<std::size_t>((bytes.size() - Header.size()) / RecordSize));
    // The lines follow one another through the log, as a reading of it would find them.
    qint64 end = 0;
    int number = 0;
    for (qsizetype at = Header.size(); at < bytes.size(); at += RecordSize) {
        // Each line must start at or after the end of the one before, and gaps are allowed because
        // blank lines have no record. The length must be less than what is left, which leaves room
        // for the feed. In a log of 25 bytes, records at 0 with 9 bytes and at 10 with 14 end at
        // 10 and 25, and match.
        const IndexedLine line = lineOf(bytes.data() + at);
        // The end is compared as a length left, so that an offset near the limit cannot overflow.
        if (line.offset < end || line.offset >= logSize || line.length <= 0 || line.length >= logSize - line.offset
            || line.number <= number)
            return std::nullopt;
        end = endOf(line);
        number = line.number;
        lines.push_back(line);
    }
    // A log that has grown, or that ends in blank lines or without a feed, fails here and is read
    // itself. No records match only an empty log.
    if (end != logSize)
        return std::nullopt;
    return lines;
}

bool write(const QString &logFile, QByteArrayView logBytes)
{
    QByteArray bytes = Header.toByteArray();
    for (const IndexedLine &line : indexedLinesOf(logBytes, nullptr))
        bytes += recordOf(line);
    // Replaced at commit, so a reader finds either the old heads or the new ones, not half of
    // them.
    QSaveFile file(pathBeside(logFile));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    platform::shareLikeItsFolder(file);
    return file.write(bytes) == bytes.size() && file.commit();
}

bool add(const QString &logFile, QByteArrayView lineBytes)
{
    // Where the log ended before this line. A log of 300 bytes whose last line has 99 gives 300 -
    // 99 - 1 = 200, so the old heads must end at 200.
    const qint64 offset = QFileInfo(logFile).size() - lineBytes.size() - 1;
    if (const auto before = read(logFile, offset)) {
        auto head = headOfLine(lineBytes);
        // Counting on from the last number is right because matching heads leave no blank line
        // between that line and this one.
        const IndexedLine line{offset, lineBytes.size(), before->empty() ? 1 : before->back().number + 1,
                               head ? std::optional(std::move(head).value()) : std::nullopt};
        const QByteArray record = recordOf(line);
        QFile file(pathBeside(logFile));
        // Appended only to a heads file that matched the log, never to a new one.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(record) == record.size() && file.flush())
            return true;
    }
    // Also reached when the append failed partway; writing the file whole replaces whatever was
    // left of it.
    QFile log(logFile);
    return log.open(QIODevice::ReadOnly) && write(logFile, log.readAll());
}

} // namespace heads_file
