/*
 * Tries out on a real folder the file operations that several computers sharing a course depend
 * on: exclusive creation, hard links, replacing by rename, syncing, locks, group access and
 * clocks. Each trial works in the scratch folder and returns an empty string when all is well, or
 * a text saying what failed; newFileAccess returns its findings instead, and problem() words them.
 * The trials use different file names, so they can share one scratch folder. Their files are
 * created as new and mostly stay behind, so a repeated round needs a fresh folder.
 */
#include "ShareTrials.h"

#include "FileLock.h"
#include "FileProblem.h"
#include "FileSync.h"
#include "FolderSync.h"
#include "SharedFolderModes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace share_trials {

namespace {

// The system's own wording, put in brackets after the friendlier text so that the exact error is
// not lost.
QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

// The system's answer to a call the folder's file system may simply not know.
QString callProblem(const std::error_code &error)
{
    // File systems answer with these codes when they do not support a call; link, for one, gives
    // EPERM where hard links are unknown. They are told as a limit of the folder, while other
    // codes get the platform's ordinary text.
    switch (error.value()) {
    case EPERM:
    case ENOSYS:
    case EOPNOTSUPP:
    case EXDEV:
        return QStringLiteral("сетевая папка этого не умеет (%1)").arg(systemWords(error.value()));
    default:
        return QStringLiteral("%1 (%2)").arg(platform::systemErrorText(error.value()), systemWords(error.value()));
    }
}

QString openProblem(const QFile &file)
{
    return QStringLiteral("%1 (%2)").arg(platform::fileProblemText(file), file.errorString());
}

// Makes the file `name` in `folder` with `bytes`; the failure, or nothing.
std::optional<QString> writeNew(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    // NewOnly refuses a file that exists, so something left from an earlier round shows up as a
    // failure and is not overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("файл «%1» не создаётся: %2").arg(file.fileName(), openProblem(file));
    // write may only fill the buffer of QFile, so a full disk or a lost server can first show at
    // the flush. The file is closed on return, and the trials can then open it by name.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("в файл «%1» не записать: %2").arg(file.fileName(), openProblem(file));
    return std::nullopt;
}

// A file that cannot be opened reads as empty, which differs from the non-empty bytes the trials
// expect and so counts as a failed trial.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::filesystem::path systemPath(const QString &path)
{
    return QFileInfo(path).filesystemAbsoluteFilePath();
}

// Nine characters in the order of ls: mode 0640 gives "rw-r-----". The setgid bit has no place in
// this text.
QString permissionsText(std::filesystem::perms permissions)
{
    using std::filesystem::perms;
    const std::pair<perms, char> bits[] = {
        {perms::owner_read, 'r'}, {perms::owner_write, 'w'}, {perms::owner_exec, 'x'},
        {perms::group_read, 'r'}, {perms::group_write, 'w'}, {perms::group_exec, 'x'},
        {perms::others_read, 'r'}, {perms::others_write, 'w'}, {perms::others_exec, 'x'},
    };
    QString text;
    for (const auto &[bit, letter] : bits)
        text += (permissions & bit) != perms::none ? QChar::fromLatin1(letter) : u'-';
    return text;
}

bool has(std::filesystem::perms permissions, std::filesystem::perms bit)
{
    return (permissions & bit) != std::filesystem::perms::none;
}

} // namespace

QString exclusiveCreate(const QString &scratch)
{
    const QString name = QStringLiteral("exclusive");
    if (const auto failed = writeNew(scratch, name, "first"))
        return *failed;
    QFile second(QDir(scratch).filePath(name));
    // Here success is the fault: the name was created just above, so a second exclusive creation
    // has to be refused. Lock files need exactly this to have a single owner.
    if (second.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("файл «%1» создаётся второй раз, хотя уже есть: папка не отличает новый файл от "
                              "существующего, и два компьютера могут взять одну блокировку разом")
            .arg(second.fileName());
    return {};
}

QString hardLink(const QString &scratch)
{
    const QDir folder(scratch);
    if (const auto failed = writeNew(scratch, QStringLiteral("linked"), "linked"))
        return *failed;
    const QString link = folder.filePath(QStringLiteral("second-name"));
    std::error_code error;
    // The existing file comes first and the new name second. The overload with an error code is
    // used so that a refusal becomes a message and not an exception.
    std::filesystem::create_hard_link(systemPath(folder.filePath(QStringLiteral("linked"))), systemPath(link), error);
    if (error)
        return QStringLiteral("второе имя файла (жёсткая ссылка) не создаётся: %1").arg(callProblem(error));
    // Reading through the new name shows that it really leads to the same contents, and not just
    // that the call reported success.
    if (contentsOf(link) != "linked")
        return QStringLiteral("по второму имени файла (жёсткой ссылке) «%1» не тот файл").arg(link);
    return {};
}

QString renameOver(const QString &scratch)
{
    const QDir folder(scratch);
    if (const auto failed = writeNew(scratch, QStringLiteral("kept"), "old"))
        return *failed;
    // Both files must exist before the rename, since the trial is about replacing a file and not
    // about moving one to a free name.
    if (const auto failed = writeNew(scratch, QStringLiteral("kept.new"), "new"))
        return *failed;
    const QString kept = folder.filePath(QStringLiteral("kept"));
    std::error_code error;
    std::filesystem::rename(systemPath(kept + QStringLiteral(".new")), systemPath(kept), error);
    if (error)
        return QStringLiteral("файл не встаёт на место другого при переименовании: %1").arg(callProblem(error));
    // Two things are checked: the target holds the new bytes, and the old name is gone. A folder
    // that copied without removing the source would fail the second.
    if (contentsOf(kept) != "new" || QFileInfo::exists(kept + QStringLiteral(".new")))
        return QStringLiteral("после переименования на месте «%1» не новый файл").arg(kept);
    return {};
}

QString sync(const QString &scratch)
{
    QFile file(QDir(scratch).filePath(QStringLiteral("synced")));
    // Does not go through writeNew, because syncFile needs the file while it is still open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("файл «%1» не создаётся: %2").arg(file.fileName(), openProblem(file));
    // 6 is the number of bytes in "synced"; a shorter write counts as a failure.
    if (file.write("synced") != 6)
        return QStringLiteral("в файл «%1» не записать: %2").arg(file.fileName(), openProblem(file));
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    if (!platform::syncFile(file))
        return QStringLiteral("записанное в «%1» не сохраняется на диск (fsync): %2")
            .arg(file.fileName(), callProblem(std::error_code(errno, std::generic_category())));
    errno = 0;
    // Syncing a file does not guarantee that its entry in the folder has reached the disk, so the
    // folder is synced separately.
    if (!platform::syncFolder(scratch))
        return QStringLiteral("список файлов папки «%1» не сохраняется на диск (fsync папки): %2")
            .arg(scratch, callProblem(std::error_code(errno, std::generic_category())));
    return {};
}

QString lock(const QString &scratch)
{
    const QString name = QDir(scratch).filePath(QStringLiteral("trial.lock"));
    FileLock held(name);
    if (held.tryLock() != FileLock::Attempt::Taken)
        return QStringLiteral("блокировка «%1» не берётся: %2").arg(name, held.error());
    // Has to be looked at while the lock is held: other computers can see the lock only through
    // its file in the folder.
    if (!QFileInfo::exists(name))
        return QStringLiteral("блокировка «%1» взята, но её файла в папке нет").arg(name);
    // A second object on the same name plays the other program. It must find the lock busy now,
    // and must be able to take it once the first has let go.
    FileLock second(name);
    if (second.tryLock() != FileLock::Attempt::Busy)
        return QStringLiteral("блокировка «%1» не держится: её удалось взять второй раз (%2)").arg(name, second.error());
    held.unlock();
    // Checked before the second object takes the lock, because that would put the file back.
    if (QFileInfo::exists(name))
        return QStringLiteral("блокировка «%1» не снимается: её файл остался в папке").arg(name);
    if (second.tryLock() != FileLock::Attempt::Taken)
        return QStringLiteral("снятую блокировку «%1» не взять снова: %2").arg(name, second.error());
    return {};
}

QString NewFileAccess::problem() const
{
    // After a failure the fields about the new file and folder were not all filled in, so nothing
    // is concluded from them.
    if (!failure.isEmpty())
        return failure;
    // Told alone: while the shared folder itself is closed to its group, the details of new files
    // do not matter yet.
    if (!groupWritable)
        return QStringLiteral("папка «%1» закрыта для записи своей группе «%2», и другие учётные записи класса не "
                              "смогут писать в то, что создаст эта")
            .arg(shared, sharedGroup);
    QStringList wrong;
    if (!groupKept())
        wrong << QStringLiteral("новый файл получает группу «%1», а не группу папки «%2»").arg(fileGroup, sharedGroup);
    if (!fileWritableForGroup)
        wrong << QStringLiteral("новый файл закрыт для записи группе «%1» (права %2)").arg(fileGroup, permissions);
    if (!folderHandsGroupOn)
        wrong << QStringLiteral("новая папка не передаёт свою группу тому, что в ней создаётся (нет бита setgid)");
    // Several findings can hold at once and are joined into one text; with none, the result is an
    // empty string.
    return wrong.join(QStringLiteral("; "));
}

NewFileAccess newFileAccess(const QString &scratch, const QString &shared)
{
    using std::filesystem::perms;
    NewFileAccess access;
    access.shared = shared;
    std::error_code error;
    const std::filesystem::file_status sharedStatus = std::filesystem::status(systemPath(shared), error);
    access.sharedGroup = QFileInfo(shared).group();
    // A folder whose status cannot be read counts as closed to its group.
    access.groupWritable = !error && has(sharedStatus.permissions(), perms::group_write);

    // Made as the course's programs make what they write in a course folder.
    const QDir folder(scratch);
    const QString file = folder.filePath(QStringLiteral("shared"));
    QFile made(file);
    if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        access.failure = QStringLiteral("файл «%1» не создаётся: %2").arg(file, openProblem(made));
        return access;
    }
    // Done while the file is still open, as the function takes the open file and not its path.
    platform::shareLikeItsFolder(made);
    made.close();
    const QString madeFolder = folder.filePath(QStringLiteral("shared-folder"));
    if (!platform::makeSharedFolder(madeFolder)) {
        access.failure = QStringLiteral("папка «%1» не создаётся").arg(madeFolder);
        return access;
    }
    // Read back from the file system after the making, so the answer shows what the folder's
    // server really granted and not what was asked for.
    const perms filePermissions = std::filesystem::status(systemPath(file), error).permissions();
    const perms folderPermissions = std::filesystem::status(systemPath(madeFolder), error).permissions();
    access.fileGroup = QFileInfo(file).group();
    access.permissions = permissionsText(filePermissions);
    access.fileWritableForGroup = has(filePermissions, perms::group_write);
    // On Linux, a folder with the setgid bit gives its own group to what is created in it, so
    // files made deeper down stay open to the class.
    access.folderHandsGroupOn = has(folderPermissions, perms::set_gid);
    return access;
}

// A new file on a network folder may be stamped by the server's clock, so comparing its time with
// the local one shows how far the two clocks are apart.
QString clock(const QString &scratch, std::chrono::milliseconds tolerance)
{
    if (const auto failed = writeNew(scratch, QStringLiteral("clock"), "clock"))
        return *failed;
    // Taken right after the write, so that little besides the difference of the clocks gets into
    // the result.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime stamped = QFileInfo(QDir(scratch).filePath(QStringLiteral("clock"))).lastModified();
    // The sign is dropped: a server that is ahead counts the same as one that is behind.
    const qint64 apartMs = std::abs(now.msecsTo(stamped));
    // A difference equal to the tolerance still passes. With a tolerance of 2000 ms, 2000 gives no
    // text and 2001 does.
    if (!stamped.isValid() || apartMs <= tolerance.count())
        return {};
    // The difference is shown in seconds with one decimal, so 90500 ms reads as 90.5. Both times
    // are put into local time, to be compared with the clock on the screen.
    return QStringLiteral("часы этого компьютера и сервера папки расходятся на %1 с: только что созданный файл "
                          "помечен %2, а здесь сейчас %3")
        .arg(QString::number(static_cast<double>(apartMs) / 1000.0, 'f', 1),
             stamped.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
             now.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

} // namespace share_trials
