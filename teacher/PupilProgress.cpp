/*
 * Finds out what can be shown of one pupil's saved results: the progress file itself, its backup
 * copy, or a sentence in Russian saying why there is neither. The checks run from the outside in:
 * first the folder, then the current file, and the copy only when the current file is absent or
 * damaged. The first check that settles the matter returns a filled PupilProgress. The small text
 * functions give fragments without capital or full stop, because they are set into the middle of
 * longer sentences.
 */
#include "PupilProgress.h"

#include "AccessAdvice.h"
#include "FileProblem.h"
#include "ReadOnlyProgressFile.h"
#include "RussianPlural.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>
#include <dirent.h>
#include <sys/stat.h>

namespace {

using State = PupilProgress::State;
using Found = ReadOnlyProgressFile::State;

constexpr char CopyFileName[] = "Progress.bak";

// The three forms go with numbers such as 1, 2 and 5: «1 байт», «2 байта», «5 байт». The number
// itself is printed from the unsigned count; only the choice of the form uses the signed cast.
QString bytesText(std::uint64_t count)
{
    return QString::number(count) + u' ' + russianPlural(static_cast<qint64>(count), QStringLiteral("байт"),
                                                         QStringLiteral("байта"), QStringLiteral("байт"));
}

QString recordsText(std::uint64_t count)
{
    return QString::number(count) + u' ' + russianPlural(static_cast<qint64>(count), QStringLiteral("запись"),
                                                         QStringLiteral("записи"), QStringLiteral("записей"));
}

// Why a file could not be read, in plain Russian: a reading fails for fewer reasons than
// a writing, and differently.
QString readErrorText(int error)
{
    // Asked before the switch, so that an error of unreachable storage gets the platform's own
    // wording and not the general «ошибка системы».
    if (platform::isUnreachableStorage(error))
        return platform::systemErrorText(error);
    switch (error) {
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа");
    default:
        // strerror gives its text in the encoding of the current locale, hence fromLocal8Bit.
        return QStringLiteral("ошибка системы: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// What is wrong with a file found damaged.
QString damageText(const ReadOnlyProgressFile &file)
{
    // The order decides which reason is named: size first, then a read error, and the fault in the
    // contents only when neither of the two applies.
    if (file.tooLarge)
        return QStringLiteral("файл размером %1 больше самого большого отчёта курса").arg(bytesText(static_cast<std::uint64_t>(file.size)));
    if (file.error != 0)
        return QStringLiteral("файл не читается до конца (%1)").arg(readErrorText(file.error));
    return progressFaultText(file.fault);
}

// Why the copy cannot stand in, after the damaged file's reason.
QString copyProblem(const ReadOnlyProgressFile &copy)
{
    switch (copy.state) {
    case Found::Absent:
        return QStringLiteral("Копии Progress.bak нет.");
    case Found::Damaged:
        return QStringLiteral("Копия Progress.bak тоже повреждена: %1.").arg(damageText(copy));
    case Found::NoAccess:
        return QStringLiteral("К копии Progress.bak нет доступа.");
    case Found::Unreadable:
        return QStringLiteral("Копия Progress.bak не читается (%1).").arg(readErrorText(copy.error));
    // readPupilProgress has already returned when the copy is good, so this case only completes
    // the switch and gives an empty text.
    case Found::Good:
        break;
    }
    return {};
}

// `blocked` is the path the reader is told about, either the folder itself or the file in it; the
// advice is asked for with both, as the remedy depends on which of them is closed.
PupilProgress noAccess(const QString &folder, const QString &blocked)
{
    PupilProgress progress;
    progress.state = State::NoAccess;
    progress.reason = QStringLiteral("Нет доступа к «%1».").arg(blocked);
    progress.remedy = accessAdvice(folder, blocked);
    return progress;
}

// The folder must let the teacher in and be listed: the journal reads the answer log
// beside the progress, and follows the folder's files.
std::optional<PupilProgress> folderProblem(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Zeroed so that a stat that fails for another reason, such as a path that does not exist,
    // leaves a mode that is no directory and ends as NoFolder below.
    struct stat status {};
    // stat is refused when a folder on the way to this one may not be entered. errno is read
    // straight after the call, before anything else can change it.
    if (::stat(path.constData(), &status) != 0 && (errno == EACCES || errno == EPERM))
        return noAccess(folder, folder);
    // A path that leads to an ordinary file ends here too.
    if (folder.isEmpty() || !S_ISDIR(status.st_mode)) {
        PupilProgress progress;
        progress.state = State::NoFolder;
        progress.reason = QStringLiteral("Папка ученика «%1» не найдена.").arg(folder);
        return progress;
    }
    // Opening the listing tests the read permission of the folder itself, which stat does not
    // need: a folder of another account with mode 0711 passes the check above and is stopped here.
    DIR *listing = ::opendir(path.constData());
    if (!listing)
        return noAccess(folder, folder);
    ::closedir(listing);
    return std::nullopt;
}

QString copyDate(const ReadOnlyProgressFile &copy)
{
    return QDateTime::fromSecsSinceEpoch(copy.modified).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace

// The state keeps its default, Read, on two ways out: a good current file, and no current file
// with no good copy to show. Every other way out sets a state and a reason.
PupilProgress readPupilProgress(const QString &hostFolder)
{
    // Named in full in what the teacher reads: an administrator acts on it elsewhere.
    const QString folder = hostFolder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(hostFolder).absoluteFilePath());
    // An empty `hostFolder` arrives here as an empty path and comes back as NoFolder.
    if (auto problem = folderProblem(folder))
        return *problem;
    const QDir pupil(folder);
    const QString currentName = pupil.filePath(QLatin1String(ProgressFileName));
    ReadOnlyProgressFile current = readProgressFileReadOnly(currentName);
    PupilProgress progress;
    switch (current.state) {
    case Found::Good:
        progress.records = std::move(current.records);
        return progress;
    case Found::NoAccess:
        return noAccess(folder, currentName);
    // Neither this case nor NoAccess tries the copy: the current file has not been found bad, only
    // out of reach, and the copy holds an older save.
    case Found::Unreadable:
        progress.state = State::Unreadable;
        // Both values go in with one call of arg: a folder name that itself contains «%1» or «%2»
        // is then not taken for a place to fill.
        progress.reason = QStringLiteral("Файл успехов «%1» не читается: %2.").arg(currentName, readErrorText(current.error));
        return progress;
    case Found::Absent:
    case Found::Damaged:
        break;
    }
    // As the course does when it loads the pupil: without a sound Progress.rep, the copy
    // of the save before.
    ReadOnlyProgressFile copy = readProgressFileReadOnly(pupil.filePath(QLatin1String(CopyFileName)));
    // Put together before the copy is judged, because both the copy's reason and the Damaged
    // reason begin with it.
    const QString whatIsWrong = current.state == Found::Absent
        ? QStringLiteral("Файла успехов «%1» нет.").arg(currentName)
        : QStringLiteral("Файл успехов «%1» повреждён: %2.").arg(currentName, damageText(current));
    if (copy.state == Found::Good) {
        progress.state = current.state == Found::Damaged ? State::FromCopy : State::CopyForMissing;
        progress.records = std::move(copy.records);
        // For a damaged file the sentence goes on after a semicolon to warn of results the copy
        // lacks; for a missing file it ends with the full stop.
        progress.reason = whatIsWrong
            + QStringLiteral(" Показаны результаты из копии Progress.bak от %1 (как было до последнего сохранения)").arg(copyDate(copy))
            + (current.state == Found::Damaged ? QStringLiteral("; результаты, сохранённые только в повреждённом файле, в ней не видны.")
                                               : QStringLiteral("."));
        return progress;
    }
    if (current.state == Found::Absent)
        return progress; // nothing saved yet
    progress.state = State::Damaged;
    // Only a damaged current file without a good copy gets here, so the reason is two sentences:
    // what is wrong with the file, then what is wrong with the copy.
    progress.reason = whatIsWrong + u' ' + copyProblem(copy);
    return progress;
}

QString progressStateWord(PupilProgress::State state)
{
    switch (state) {
    case State::Read:
        return {};
    case State::FromCopy:
        return QStringLiteral("повреждён, показана копия");
    case State::CopyForMissing:
        return QStringLiteral("файла нет, показана копия");
    case State::Damaged:
        return QStringLiteral("повреждён");
    case State::NoAccess:
        return QStringLiteral("нет доступа");
    case State::NoFolder:
        return QStringLiteral("нет папки");
    case State::Unreadable:
        return QStringLiteral("не читается");
    }
    // The switch has no default, so a compiler can warn when a new state is left out; this return
    // serves values outside the enumeration.
    return {};
}

QString progressFaultText(const ProgressFileFault &fault)
{
    using Kind = ProgressFileFault::Kind;
    switch (fault.kind) {
    case Kind::None:
        return {};
    case Kind::ShorterThanHeader:
        return QStringLiteral("в файле %1, он короче своего заголовка").arg(bytesText(fault.size));
    case Kind::NoMark:
        return QStringLiteral("заголовок испорчен: файл начинается не с метки файла успехов");
    case Kind::UnknownFormat:
        return QStringLiteral("заголовок испорчен: в нём неизвестная версия или размер записи");
    case Kind::TooManyRecords:
        return QStringLiteral("заголовок испорчен: в нём %1, больше, чем в любом курсе").arg(recordsText(fault.count));
    case Kind::WrongSize:
        // `size` is what the file has, `needed` what it should have for `count` records; all three
        // are shown so that the reader can tell a file cut short from one with bytes added.
        return QStringLiteral("в файле %1, а по заголовку в нём %2, это %3: файл обрезан или дописан")
            .arg(bytesText(fault.size), recordsText(fault.count), bytesText(fault.needed));
    case Kind::NoNode:
        // Each chained arg fills the lowest marker still left, so the record number goes to %1 and
        // the two parts of the node to %2 and %3. Numbers bring in no new markers, so chaining is
        // harmless here.
        return QStringLiteral("запись %1 не относится ни к одному разделу курса (%2, %3)")
            .arg(fault.record)
            .arg(fault.node.first)
            .arg(fault.node.second);
    case Kind::OutOfOrder:
        return QStringLiteral("запись %1 стоит не на своём месте или повторяется").arg(fault.record);
    }
    return {};
}
