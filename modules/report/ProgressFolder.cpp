/*
 * Keeps one pupil's report and its second generation on disk, so that a save that fails or is
 * killed leaves something readable. Both names are read through one checking reader, which sorts
 * what it finds into absent, good, damaged or unreadable. A write goes to a temporary file first,
 * then moves the good report to the second generation, then gives the new file the report's name.
 * The methods hold no lock themselves and the object's only state is the folder path, so a caller
 * that changes files takes the lock on lockFile() around the whole sequence.
 */
#include "ProgressFolder.h"

#include "FileProblem.h"
#include "FileStatus.h"
#include "FolderSync.h"
#include "HardLink.h"
#include "LeftoverFiles.h"
#include "SharedFolderModes.h"
#include "WriteRefusal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

using common::Expected;
using common::Outcome;

namespace {

constexpr char PreviousFileName[] = "Progress.bak";
constexpr char LockFileName[] = "Progress.lock";
constexpr char NotesFileName[] = "Progress-recovery.txt";


} // namespace

ProgressFileReading readProgressFileAt(const QString &fileName)
{
    using Found = ProgressFileReading::State;
    ProgressFileReading reading;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file keeps the default state Absent and has no problem text; a file that
        // exists but does not open is Unreadable, which callers must not treat as a missing
        // report.
        if (QFileInfo::exists(fileName)) {
            reading.state = Found::Unreadable;
            reading.problem = QStringLiteral("%1: cannot read: %2").arg(fileName, file.errorString());
        }
        return reading;
    }
    // Set before the size check, so an oversized file counts as present although its bytes stay
    // empty. currentHolds then finds a different size and the next save reads the file again.
    reading.content.present = true;
    // Damaged is assumed until every check has passed, so each early return below needs only its
    // problem text.
    reading.state = Found::Damaged;
    // Checked before reading, so a huge file is not loaded into memory.
    if (static_cast<std::uint64_t>(file.size()) > MaxProgressFileSize) {
        reading.problem = QStringLiteral("%1: damaged: the file is %2 bytes long, more than the largest report (%3 bytes)")
                              .arg(fileName)
                              .arg(file.size())
                              .arg(MaxProgressFileSize);
        return reading;
    }
    // One byte more than the size shows a file that grew while it was read.
    const QByteArray bytes = file.read(file.size() + 1);
    if (file.error() != QFileDevice::NoError) {
        reading.problem = QStringLiteral("%1: damaged: cannot be read to its end: %2").arg(fileName, file.errorString());
        return reading;
    }
    reading.content.bytes = bytes;
    if (auto checked = checkProgressFile(bytes); !checked) {
        reading.problem = QStringLiteral("%1: damaged: %2").arg(fileName, checked.error());
        return reading;
    }
    reading.state = Found::Good;
    return reading;
}

ProgressFolder::ProgressFolder(QString path) : m_path(std::move(path)) {}

QString ProgressFolder::currentFile() const
{
    return QDir(m_path).filePath(QLatin1String(ProgressFileName));
}

QString ProgressFolder::previousFile() const
{
    return QDir(m_path).filePath(QLatin1String(PreviousFileName));
}

QString ProgressFolder::lockFile() const
{
    return QDir(m_path).filePath(QLatin1String(LockFileName));
}

QString ProgressFolder::notesFile() const
{
    return QDir(m_path).filePath(QLatin1String(NotesFileName));
}

ProgressFileReading ProgressFolder::readCurrent() const
{
    return readProgressFileAt(currentFile());
}

ProgressFileReading ProgressFolder::readPrevious() const
{
    return readProgressFileAt(previousFile());
}

// Gives the bare file name, not the path. The first report set aside in a second gets no number,
// the next ones get -2, -3 and so on up to -99; after that it fails and the report stays where it
// is.
Expected<QString> ProgressFolder::setCurrentAside() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QFile current(currentFile());
    for (int copy = 1; copy < 100; ++copy) {
        const QString name = copy == 1 ? QStringLiteral("Progress.damaged-%1.rep").arg(stamp)
                                       : QStringLiteral("Progress.damaged-%1-%2.rep").arg(stamp).arg(copy);
        const QString target = QDir(m_path).filePath(name);
        if (QFileInfo::exists(target))
            continue;
        // QFile::rename does not replace an existing file, so a target that appears after the
        // check above gives a failure, not a lost report.
        if (current.rename(target))
            return name;
        return Expected<QString>::failure(
            QStringLiteral("%1: cannot be set aside as %2: %3").arg(currentFile(), name, current.errorString()));
    }
    return Expected<QString>::failure(QStringLiteral("%1: too many damaged reports set aside this second").arg(currentFile()));
}

bool ProgressFolder::currentHolds(const FileContent &content) const
{
    QFile file(currentFile());
    // A report that does not open matches only if none was there before and none is there now; one
    // that exists but cannot be opened counts as changed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return !content.present && !QFileInfo::exists(currentFile());
    if (!content.present || file.size() != content.bytes.size())
        return false;
    constexpr qint64 PieceSize = 64 * 1024;
    QByteArray piece(PieceSize, Qt::Uninitialized);
    // The loop runs while offset equals the size too, so that the extra byte is asked for at a
    // piece boundary. With 65536 bytes the first round reads 65536 and the second asks for 1 and
    // must get 0; with 100 bytes one round asks for 101 and must get 100.
    for (qint64 offset = 0; offset <= content.bytes.size(); offset += PieceSize) {
        // Reading one byte past the expected end shows a file that grew meanwhile.
        const qint64 wanted = std::min(PieceSize, content.bytes.size() - offset + 1);
        const qint64 got = file.read(piece.data(), wanted);
        const qint64 expected = std::min(wanted, content.bytes.size() - offset);
        // The count is compared first: a read error gives -1, which differs from the expected
        // count, so memcmp does not see a negative length.
        if (got != expected || std::memcmp(piece.constData(), content.bytes.constData() + offset, static_cast<std::size_t>(got)) != 0)
            return false;
    }
    return true;
}

Outcome ProgressFolder::writeCurrent(const QByteArray &bytes, const QByteArray *goodCurrent) const
{
    // QSaveFile writes beside the report and renames on commit. That matters for the hard link in
    // keepAsPrevious: writing into the report in place would change the second generation as well,
    // since both names then lead to the same data.
    QSaveFile file(currentFile());
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failure(platform::fileWriteFailureText(file));
    platform::shareLikeItsFolder(file);
    // The flush brings out errors of buffered data, such as a full disk, while the second
    // generation is still untouched.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = platform::fileWriteFailureText(file);
        file.cancelWriting();
        return Outcome::failure(reason);
    }
    // Only once the new report is written in full: a failed write leaves both generations.
    if (goodCurrent) {
        auto kept = keepAsPrevious(*goodCurrent);
        if (!kept) {
            file.cancelWriting();
            return kept;
        }
    }
    if (!file.commit())
        return Outcome::failure(platform::fileWriteFailureText(file));
    // The rename is durable only when the folder itself is written out. A failure here comes after
    // the new report has taken its name, so failure from this method does not mean that the old
    // report is still in place.
    if (!platform::syncFolder(m_path))
        return Outcome::failure(QStringLiteral("%1: не удалось записать каталог на диск").arg(m_path));
    return Outcome(std::monostate{});
}

Outcome ProgressFolder::keepAsPrevious(const QByteArray &goodCurrent) const
{
    // A second name for the report costs nothing and keeps it byte for byte; a folder
    // without hard links (some network shares) gets a copy of the bytes read.
    const QString staged = previousFile() + QStringLiteral(".new");
    // A link cannot be made under a name that exists. The name may remain from a killed save, or
    // because POSIX rename does nothing when both names already lead to the same file, as after a
    // save that got this far and then failed to commit.
    QFile::remove(staged);
    QString linkError;
    if (platform::makeHardLink(currentFile(), staged, linkError)) {
        std::error_code error;
        // Replaces the old second generation in one step, which QFile::rename would refuse to do
        // while that file exists.
        std::filesystem::rename(QFile::encodeName(staged).toStdString(), QFile::encodeName(previousFile()).toStdString(), error);
        if (!error)
            return Outcome(std::monostate{});
        QFile::remove(staged);
        std::fprintf(stderr, "%s: %s\n", qPrintable(previousFile()), error.message().c_str());
        const QString refused = platform::folderRefusalText(m_path, error.value());
        return Outcome::failure(refused.isEmpty() ? QStringLiteral("файл «%1» не записывается: %2")
                                                        .arg(previousFile(), platform::systemErrorText(error.value()))
                                                  : refused);
    }
    QSaveFile copy(previousFile());
    const bool opened = copy.open(QIODevice::WriteOnly);
    if (opened)
        platform::shareLikeItsFolder(copy);
    // The order of the conditions matters: commit runs only after a full write, and without it the
    // existing second generation stays as it was.
    if (!opened || copy.write(goodCurrent) != goodCurrent.size() || !copy.commit())
        return Outcome::failure(platform::fileWriteFailureText(copy));
    return Outcome(std::monostate{});
}

std::optional<QString> ProgressFolder::finishInterruptedSave() const
{
    const QString current = QLatin1String(ProgressFileName);
    const QString previous = QLatin1String(PreviousFileName);
    // The recordings' new files too: a take they were written for also waits whole beside
    // its recording (PupilRecording.h), and goes in with the next take.
    std::vector<platform::LeftoverFile> leftovers = platform::leftoversIn(m_path, [&](const QString &of) {
        return of == current || of == previous || of.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive);
    });
    // The report that a save killed before its last step wrote whole: the newest of them,
    // when it is newer than the report, holds that save's results and everything before.
    const QDir folder(m_path);
    // Empty when there is no report; then a good leftover needs no newer time to be taken.
    const std::optional<platform::FileStatus> currentStatus = platform::fileStatus(currentFile());
    std::optional<platform::FileStatus> newest;
    const platform::LeftoverFile *finished = nullptr;
    for (const platform::LeftoverFile &leftover : leftovers) {
        if (leftover.of != current || leftover.kind != platform::LeftoverFile::Kind::TemporaryCopy)
            continue;
        const QString path = folder.filePath(leftover.name);
        const std::optional<platform::FileStatus> status = platform::fileStatus(path);
        // Times are compared before the file is read, so only candidates that could win are
        // checked in full. With a report of 10:00 and good leftovers of 10:05 and 10:03, the one
        // of 10:05 is taken in either order; one of exactly 10:00 is not newer and is passed over.
        if (!status || (currentStatus && status->modified <= currentStatus->modified) || (newest && status->modified <= newest->modified))
            continue;
        // A damaged leftover does not move the newest time, so an older good one can still be
        // chosen.
        if (readProgressFileAt(path).state == ProgressFileReading::State::Good) {
            newest = status;
            finished = &leftover;
        }
    }
    std::optional<QString> taken;
    std::error_code renamed;
    if (finished)
        std::filesystem::rename(QFile::encodeName(folder.filePath(finished->name)).toStdString(),
                                QFile::encodeName(currentFile()).toStdString(), renamed);
    if (finished && !renamed) {
        // The name is copied because finished points into the vector, which erase_if changes
        // below.
        taken = finished->name;
        std::fprintf(stderr, "%s: a save that ended before its last step wrote %s whole; it takes the report's place\n",
                     qPrintable(m_path), qPrintable(finished->name));
        platform::syncFolder(m_path);
    }
    std::erase_if(leftovers, [&](const platform::LeftoverFile &leftover) { return taken && leftover.name == *taken; });
    platform::removeLeftovers(m_path, leftovers);
    return taken;
}

bool ProgressFolder::addNote(const QString &text) const
{
    QFile notes(notesFile());
    if (!notes.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // An empty file was most likely just created by this open, so it gets the folder's sharing
    // once, before its first line.
    if (notes.size() == 0)
        platform::shareLikeItsFolder(notes);
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text + u'\n';
    const QByteArray bytes = line.toUtf8();
    // Without the flush, a write that fails late would go unseen and the note would be reported as
    // written.
    return notes.write(bytes) == bytes.size() && notes.flush();
}
