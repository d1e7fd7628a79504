/*
 * Keeps a pupil's answers as a log of JSON lines with dated archives, and reads them back whole or
 * as an index of heads. An attempt becomes one line, which appendToLog writes under the folder's
 * lock; when the log would outgrow its cap, rollOver first moves the oldest lines to the day's
 * archive. A line that cannot be written is handed to WaitingAttempts, to go in ahead of a later
 * one. After a write the heads file is brought up to date, and index reads it in place of the log
 * where the sizes agree. Reading takes no lock.
 */
#include "AnswerLog.h"

#include "AttemptHeadsFile.h"
#include "AttemptJson.h"
#include "FileLock.h"
#include "FileProblem.h"
#include "FileSync.h"
#include "FolderSync.h"
#include "LeftoverFiles.h"
#include "LogLines.h"
#include "SharedFolderModes.h"
#include "WaitingAttempts.h"
#include "WriteRefusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

const QString CurrentName = QStringLiteral("Answers.jsonl");
const QString LockName = QStringLiteral("Answers.lock");
const QString ArchivePrefix = QStringLiteral("Answers-");
const QString ArchiveSuffix = QStringLiteral(".jsonl");

// The log or one of its archives.
bool isLogName(const QString &name)
{
    // Only the two ends of the name are compared, not the day between them: Answers-copy.jsonl
    // would count as an archive too.
    return name == CurrentName || (name.startsWith(ArchivePrefix) && name.endsWith(ArchiveSuffix));
}

// The log, its archives and their heads files: what a writer of the log writes whole.
bool isWrittenWhole(const QString &name)
{
    // Takes in the heads files of the log and of its archives, but not Answers.lock, which the
    // writer holds while it looks for leftovers.
    return isLogName(name) || (name.startsWith(QLatin1String("Answers")) && name.endsWith(QLatin1String(".heads")));
}


// Appends with one write, so that a line is never split by another workstation's.
common::Outcome appendBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opened for reading too, because the last byte is looked at below. Append mode still puts the
    // new bytes at the end, wherever that look left the position.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return common::Outcome::failure(platform::fileWriteFailureText(file));
    // An empty file is taken as new and gets the folder's sharing before its first line; a file
    // that has lines keeps the modes it has.
    if (file.size() == 0)
        platform::shareLikeItsFolder(file);
    QByteArray line = bytes;
    // A line cut off by a crash stays a damaged line of its own.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        line.prepend('\n');
    // Success is reported only after the sync, because rollOver cuts lines out of the log on the
    // strength of it.
    if (file.write(line) != line.size() || !platform::syncFile(file))
        return common::Outcome::failure(platform::fileWriteFailureText(file));
    return common::Outcome(std::monostate{});
}

// What is wrong with each line the heads file lists as holding no attempt, read again.
QStringList problemsOfLinesWithoutAttempt(QFile &log, const std::vector<IndexedLine> &lines)
{
    // The heads file records that a line holds no attempt but not why, so the reason is found by
    // parsing the line anew.
    QStringList problems;
    for (const IndexedLine &line : lines) {
        if (line.head)
            continue;
        // A failed seek leaves an empty text, which headOfLine refuses, so the line still gets its
        // problem.
        const QByteArray text = log.seek(line.offset) ? log.read(line.length) : QByteArray();
        const auto head = headOfLine(text);
        // A line that parses now was listed as unreadable before, so the log no longer holds what
        // the heads file was made from.
        problems.append(QStringLiteral("line %1: %2").arg(line.number).arg(head ? QStringLiteral("changed since it was read")
                                                                                 : head.error()));
    }
    return problems;
}

} // namespace

AnswerLog::AnswerLog(QString folder) : AnswerLog(std::move(folder), Limits{}) {}

AnswerLog::AnswerLog(QString folder, Limits limits) : m_folder(std::move(folder)), m_limits(limits) {}

QString AnswerLog::currentFile() const
{
    return QDir(m_folder).filePath(CurrentName);
}

// Lies in the shared folder itself, so that writers on different workstations meet at the same
// file.
QString AnswerLog::lockFile() const
{
    return QDir(m_folder).filePath(LockName);
}

// The name must keep the prefix and suffix that isLogName looks for, or the archive would drop out
// of every listing. Rolling over twice on one day gives the same name, and the second batch is
// appended to the first.
QString AnswerLog::archiveFile(QDate day) const
{
    return QDir(m_folder).filePath(QStringLiteral("Answers-%1.jsonl").arg(day.toString(Qt::ISODate)));
}

// Success means that the line is in the shared log. A failure is returned even when the line was
// kept on this computer, and its text tells which of the two happened.
common::Outcome AnswerLog::append(const Attempt &attempt, QDate today) const
{
    const QByteArray line = attemptLine(attempt);
    const common::Outcome written = appendToLog(line, today);
    if (written)
        return written;
    // The very bytes that failed are kept, so the line need not be built again when it goes in
    // later.
    const WaitingAttempts waiting(m_folder);
    if (const common::Outcome kept = waiting.keep(line); !kept)
        return common::Outcome::failure(
            QStringLiteral("%1; сохранить ответ на этом компьютере тоже не удалось: %2").arg(written.error(), kept.error()));
    return common::Outcome::failure(QStringLiteral("%1; ответ сохранён на этом компьютере в файле «%2» и будет добавлен в "
                                                   "журнал ответов со следующей попыткой, которую можно будет записать")
                                        .arg(written.error(), waiting.path()));
}

// Under the log's lock: the leftovers of writers that ended in the middle go first, then
// the attempts that waited on this computer go in, before `line`.
common::Outcome AnswerLog::appendToLog(const QByteArray &line, QDate today) const
{
    // Checked before the lock, whose file would have to be made in this same folder.
    if (!QFileInfo(m_folder).isDir())
        return common::Outcome::failure(QStringLiteral("папки ученика «%1» нет").arg(m_folder));
    FileLock lock(lockFile());
    if (!lock.lock(m_limits.lockWait))
        return common::Outcome::failure(lock.lastAttempt() == FileLock::Attempt::Busy
                                            ? QStringLiteral("журнал ответов занят: его записывает %1").arg(lock.holderText())
                                            : lock.error());
    // Done only once the lock is held: before that, an unfinished file could belong to a writer
    // still at work.
    platform::removeLeftovers(m_folder, platform::leftoversIn(m_folder, isWrittenWhole));
    // The callback's outcome tells whether the waiting lines went into the log, so each failure
    // inside must be returned and not swallowed.
    return WaitingAttempts(m_folder).writeWith([&](const QByteArray &waitingLines) {
        const QByteArray lines = waitingLines + line;
        // The waiting lines count too. With the usual cap of 4194304 bytes, a log of 4194000 and
        // 400 new bytes make 4194400 and roll over; a sum of exactly the cap still fits. A missing
        // log counts as size 0.
        if (QFileInfo(currentFile()).size() + lines.size() > m_limits.capBytes) {
            if (auto rolled = rollOver(today); !rolled)
                return rolled;
        }
        // Asked before the append, which creates the file.
        const bool existed = QFileInfo::exists(currentFile());
        if (auto appended = appendBytes(currentFile(), lines); !appended)
            return appended;
        // Syncing the file covers its contents; a newly made file needs its folder synced as well,
        // for its name to outlast a crash.
        if (!existed)
            platform::syncFolder(m_folder);
        // Not synced, and its failure costs only speed: a heads file that does not match is not read.
        if (waitingLines.isEmpty()) {
            // heads_file::add takes the line without its feed, and works out the line's offset
            // from the log's size, so it must run after the append and for a single line.
            heads_file::add(currentFile(), QByteArrayView(line).chopped(1));
        } else if (QFile log(currentFile()); log.open(QIODevice::ReadOnly)) {
            // Several lines went in at once, which add cannot record, so the heads are made anew
            // from the whole log.
            heads_file::write(currentFile(), log.readAll());
        }
        return common::Outcome(std::monostate{});
    });
}

// Called under the lock. The archive gets the old lines before the log loses them, so a
// crash in between leaves an attempt twice at worst, never nowhere.
common::Outcome AnswerLog::rollOver(QDate today) const
{
    QFile current(currentFile());
    if (!current.open(QIODevice::ReadOnly))
        return common::Outcome::failure(
            QStringLiteral("файл «%1» не читается: %2").arg(currentFile(), platform::fileProblemText(current)));
    const QByteArray bytes = current.readAll();
    current.close();

    // Keep the newest lines that fill at most half the cap.
    qsizetype cut = bytes.size();
    const qsizetype keepAtMost = static_cast<qsizetype>(m_limits.capBytes / 2);
    while (cut > 0) {
        // The byte at cut - 1 is the feed that ends the line before, so the search starts at cut -
        // 2. For a cut of 1 that would be -1, which Qt takes as the last byte, hence the test.
        // With a cap of 100 and three lines of 30 bytes, cut goes from 90 to 60; the next start,
        // 30, would keep 60 bytes, more than 50, so 60 bytes are archived and 30 stay. No earlier
        // feed gives -1 + 1 = 0.
        const qsizetype lineStart = cut >= 2 ? bytes.lastIndexOf('\n', cut - 2) + 1 : 0;
        if (bytes.size() - lineStart > keepAtMost)
            break;
        cut = lineStart;
    }
    QByteArray old = bytes.left(cut);
    // Everything fits in half the cap, as when the new lines themselves are what goes past it; the
    // log then stays as it is.
    if (old.isEmpty())
        return common::Outcome(std::monostate{});
    // The last archived line may lack its feed when the log ended in a cut-off line and all of it
    // moves.
    if (!old.endsWith('\n'))
        old.append('\n');
    const QString archive = archiveFile(today);
    // On failure the log has not been touched yet, so nothing is lost by stopping here.
    if (auto archived = appendBytes(archive, old); !archived)
        return archived;

    // QSaveFile writes beside the log and takes its place at commit, so a crash before that leaves
    // the old log whole.
    QSaveFile kept(currentFile());
    const bool opened = kept.open(QIODevice::WriteOnly);
    if (opened)
        platform::shareLikeItsFolder(kept);
    if (!opened || kept.write(bytes.mid(cut)) != bytes.size() - cut || !kept.flush() || !kept.commit())
        return common::Outcome::failure(platform::fileWriteFailureText(kept));
    platform::syncFolder(m_folder);
    // The kept lines now start at offset 0, so the old heads no longer fit and are written anew
    // from the same slice.
    heads_file::write(currentFile(), QByteArrayView(bytes).sliced(cut));
    // Read back whole, since the archive may already have held lines from an earlier rollover that
    // day.
    if (QFile written(archive); written.open(QIODevice::ReadOnly))
        heads_file::write(archive, written.readAll());
    return common::Outcome(std::monostate{});
}

QStringList AnswerLog::archiveNames() const
{
    QStringList names;
    for (const auto &[name, size] : logFiles()) {
        if (name != CurrentName)
            names.append(name);
    }
    return names;
}

// Listed without Qt's name filter, which would compile a pattern for every pupil's folder;
// only the logs' sizes are asked for, not those of the pupil's recordings beside them.
std::vector<std::pair<QString, qint64>> AnswerLog::logFiles() const
{
    std::vector<std::pair<QString, qint64>> files;
    // A folder that cannot be opened gives an empty listing through this code instead of an
    // exception.
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(m_folder).toStdString(), error)) {
        const QString name = QFile::decodeName(entry.path().filename().string().c_str());
        // A size that cannot be had comes out as -1. No heads file matches that, so index turns to
        // the file itself.
        if (isLogName(name) && entry.is_regular_file(error))
            files.emplace_back(name, static_cast<qint64>(entry.file_size(error)));
    }
    return logFilesAmong(files);
}

// Takes any listing of the folder and drops the names that are not logs, so callers need not
// filter it first.
std::vector<std::pair<QString, qint64>> AnswerLog::logFilesAmong(const std::vector<std::pair<QString, qint64>> &files)
{
    std::vector<std::pair<QString, qint64>> logs;
    std::optional<qint64> currentSize;
    for (const auto &[name, size] : files) {
        if (name == CurrentName)
            currentSize = size;
        else if (isLogName(name))
            logs.emplace_back(name, size);
    }
    // Pairs compare by name first, and the ISO day in the name is padded with zeros, so the order
    // of the text is the order of the days: month 09 comes before 10. The log is held back and
    // added last, as the newest.
    std::sort(logs.begin(), logs.end());
    if (currentSize)
        logs.emplace_back(CurrentName, *currentSize);
    return logs;
}

// Each file's heads come from its heads file where that matches it, and from the file
// itself otherwise; a line that holds no attempt is read again to say why.
AnswerLogIndex AnswerLog::index() const
{
    return index(logFiles());
}

AnswerLogIndex AnswerLog::index(const std::vector<std::pair<QString, qint64>> &folderFiles) const
{
    AnswerLogIndex index;
    for (const auto &[name, size] : logFilesAmong(folderFiles)) {
        const QString path = QDir(m_folder).filePath(name);
        // Added before the file is opened, so an unreadable one still has its place in `files` and
        // the entries' numbers stay right.
        index.files.append(path);
        const int fileNumber = static_cast<int>(index.files.size() - 1);
        QStringList problems;
        std::optional<std::vector<IndexedLine>> lines = heads_file::read(path, size);
        // The log is opened only when its heads do not match or some line needs its reason told;
        // otherwise the heads file alone is enough.
        if (!lines || std::any_of(lines->begin(), lines->end(), [](const IndexedLine &line) { return !line.head; })) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                index.problems.append(QStringLiteral("%1: cannot be read (%2)").arg(name, file.errorString()));
                continue;
            }
            // Matching heads are kept and just the bad lines are read; without them the whole file
            // is parsed, which gathers lines and problems together.
            if (lines)
                problems = problemsOfLinesWithoutAttempt(file, *lines);
            else
                lines = indexedLinesOf(file.readAll(), &problems);
        }
        for (const IndexedLine &line : *lines) {
            if (line.head)
                index.attempts.push_back({*line.head, fileNumber, line.offset, line.length});
        }
        for (const QString &problem : std::as_const(problems))
            index.problems.append(QStringLiteral("%1, %2").arg(name, problem));
    }
    return index;
}

common::Expected<Attempt> AnswerLogIndex::attempt(const Entry &entry) const
{
    // A number outside `files` gives an empty path, which fails to open like a missing file.
    const QString path = files.value(entry.file);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(entry.offset))
        return common::Expected<Attempt>::failure(QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString()));
    const QByteArray line = file.read(entry.length);
    // Fewer bytes than were listed mean that the file has become shorter since the index was made,
    // as after a rollover.
    if (line.size() != entry.length)
        return common::Expected<Attempt>::failure(QStringLiteral("%1: changed since it was read").arg(path));
    return attemptOfLine(line);
}

AnswerLogReading AnswerLog::read() const
{
    AnswerLogReading reading;
    // Archives first and the log last, all into one reading, which keeps the attempts oldest
    // first.
    for (const QString &name : archiveNames())
        readAttemptFile(QDir(m_folder).filePath(name), name, reading);
    readAttemptFile(currentFile(), CurrentName, reading);
    return reading;
}

AnswerLogReading AnswerLog::readCurrent() const
{
    AnswerLogReading reading;
    readAttemptFile(currentFile(), CurrentName, reading);
    return reading;
}

void readAttemptFile(const QString &path, const QString &shownName, AnswerLogReading &into)
{
    QFile file(path);
    // No file is no problem: a pupil who has not answered yet has no log.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        into.problems.append(QStringLiteral("%1: cannot be read (%2)").arg(shownName, file.errorString()));
        return;
    }
    // A line that fails adds a problem and the walk goes on, so the attempts after it are still
    // read.
    forEachLogLine(file.readAll(), [&](QByteArrayView line, int lineNumber, qsizetype) {
        auto attempt = attemptOfLine(line);
        if (attempt)
            into.attempts.push_back(std::move(attempt).value());
        else
            into.problems.append(QStringLiteral("%1, line %2: %3").arg(shownName).arg(lineNumber).arg(attempt.error()));
    });
}
