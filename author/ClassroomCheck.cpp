/*
 * Tries out whether a shared course folder gives the course's programs what they need, by really
 * making, moving and opening files in it. The course folder must be the current folder, since the
 * course file and the user list are opened by relative names. checkClassroom makes one scratch
 * folder under Pupils, runs the share's trials in it, then probes the pupils' folders and, for a
 * teacher, the course folder. Each step appends its outcome to the trials of one ClassroomCheck,
 * and a failure seldom stops the later steps. The scratch folder goes last, because the probe
 * files are moved into it.
 */
#include "ClassroomCheck.h"

#include "AuthoredCourse.h"
#include "ClassroomRemedies.h"
#include "CoursePath.h"
#include "SharedFolderModes.h"
#include "ShareTrials.h"
#include "UserListDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <filesystem>

namespace {

using classroom_remedies::FolderRights;
using classroom_remedies::ShareFeature;

// Where the teacher's program makes the pupils' folders, in the course folder.
const QString PupilsFolder = QStringLiteral("Pupils");

// Numbers the probe files moved into the scratch folder. They all come from files of the same
// name, and QFile::rename refuses a target that exists, so without the number the second move
// would fail.
int probesMoved = 0;

// Named after the computer and the process, so that two checks at once keep apart.
QString probeName()
{
    // On a computer named pc7, process 4120 gives .mirvell-check-pc7-4120. The scratch folder and
    // the probe files share this name, which does not clash because they lie in different folders.
    return QStringLiteral(".mirvell-check-%1-%2").arg(QSysInfo::machineHostName()).arg(QCoreApplication::applicationPid());
}

// An empty problem means the trial passed, and the remedy is then dropped. Callers can therefore
// build the remedy every time without looking at the outcome first.
ClassroomTrial trial(const QString &need, const QString &problem, const QString &remedy)
{
    return {need, problem, problem.isEmpty() ? QString() : remedy};
}

// Gathers what the remedies need to choose a command. If the permissions cannot be read, the
// folder counts as not writable for its group; if it is missing or is not a folder, exists is
// false.
FolderRights rightsOf(const QString &folder, const QString &account)
{
    std::error_code error;
    const auto status = std::filesystem::status(QFileInfo(folder).filesystemAbsoluteFilePath(), error);
    const bool writable = !error && (status.permissions() & std::filesystem::perms::group_write) != std::filesystem::perms::none;
    const QFileInfo info(folder);
    return {folder, info.group(), writable, info.isDir(), account};
}

// Whether the account can make a file in the folder and take it away again. The file is
// taken away by moving it into the check's scratch folder, where there is one: sshfs's FUSE
// library (3.14, Debian 12) may keep a file removed just after it was closed as
// .fuse_hidden… for good, and the scratch folder goes as a whole at the end.
QString createProblem(const QString &folder, const QString &scratch)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("папки «%1» нет").arg(folder);
    QFile probe(QDir(folder).filePath(probeName()));
    // NewOnly makes the open fail if the name is already there, so the probe cannot overwrite a
    // file of the course.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("в папке «%1» нельзя создать файл (%2)").arg(folder, probe.errorString());
    platform::shareLikeItsFolder(probe);
    probe.close();
    // With no scratch folder the probe is simply removed. Either way, failing to take it away is a
    // problem of its own, told apart from failing to create it.
    const bool removed = scratch.isEmpty() ? probe.remove()
                                           : probe.rename(QDir(scratch).filePath(QStringLiteral("probe-%1").arg(++probesMoved)));
    if (!removed)
        return QStringLiteral("из папки «%1» нельзя убрать файл (%2)").arg(folder, probe.errorString());
    return {};
}

// The names sshfs gives files removed while open: its own, never the course's.
bool isFuseHidden(const QString &name)
{
    return name.startsWith(QLatin1String(".fuse_hidden"));
}

// Removes the scratch folder; a second round takes what sshfs hid in the first.
bool removeScratch(const QString &scratch)
{
    // Up to five rounds with a pause of 100 ms after each failed one, so a folder that will not go
    // costs about half a second of waiting before the caller hears of it.
    for (int round = 0; round < 5; ++round) {
        if (QDir(scratch).removeRecursively())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The files of the folder the account cannot write to; opened for appending, nothing is written.
QStringList closedFiles(const QString &folder)
{
    QStringList closed;
    // Hidden is asked for because entryInfoList otherwise leaves out names that begin with a dot.
    // Subfolders are not entered.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &file : files) {
        if (isFuseHidden(file.fileName()))
            continue;
        QFile opened(file.filePath());
        if (!opened.open(QIODevice::Append))
            closed << file.fileName();
    }
    return closed;
}

// Needs the scratch folder to exist already. Each trial function returns the text of its problem,
// or an empty string when the feature works, and the table pairs it with the feature by which the
// remedy is chosen.
void tryTheShare(ClassroomCheck &check, const QString &scratch, const QString &pupils)
{
    const struct {
        const char *need;
        QString (*trial)(const QString &);
        ShareFeature feature;
    } features[] = {
        {"Файл создаётся, только если его ещё нет", share_trials::exclusiveCreate, ShareFeature::ExclusiveCreate},
        {"У файла бывает второе имя (жёсткая ссылка)", share_trials::hardLink, ShareFeature::HardLink},
        {"Файл встаёт на место другого одним переименованием", share_trials::renameOver, ShareFeature::RenameOver},
        {"Записанное сохраняется на диск (fsync)", share_trials::sync, ShareFeature::Sync},
        {"Блокировка берётся, второму не даётся и снимается", share_trials::lock, ShareFeature::Lock},
    };
    for (const auto &feature : features)
        check.trials.push_back(trial(QString::fromUtf8(feature.need), feature.trial(scratch),
                                     classroom_remedies::forShareFeature(feature.feature, check.fileSystem)));
    const share_trials::NewFileAccess access = share_trials::newFileAccess(scratch, pupils);
    check.trials.push_back(trial(QStringLiteral("Новые файлы и папки получают группу папки «%1» и право группы писать в них")
                                     .arg(PupilsFolder),
                                 access.problem(), classroom_remedies::forNewFileAccess(access, pupils)));
    // The tolerance is held in milliseconds and shown in seconds; dividing by 1000.0 keeps the
    // fraction, so 2500 would be shown as 2.5.
    check.trials.push_back(trial(QStringLiteral("Часы этого компьютера и сервера папки расходятся не больше чем на %1 с")
                                     .arg(QString::number(static_cast<double>(ClockTolerance.count()) / 1000.0)),
                                 share_trials::clock(scratch, ClockTolerance), classroom_remedies::forClock()));
}

// Tries every pupil's folder on the list but reports only those that fail. With 30 pupils and two
// closed folders it adds two trials; with none closed it adds a single passing one that gives the
// number 30.
void tryThePupilsFolders(ClassroomCheck &check, const QString &pupilsGroup, const QString &scratch)
{
    const QString listName = fileNameText(UserListName);
    QFile list(listName);
    if (!list.open(QIODevice::ReadOnly)) {
        check.trials.push_back(trial(QStringLiteral("Список учеников «%1» читается").arg(listName),
                                     QStringLiteral("не открыть (%1)").arg(list.errorString()),
                                     QStringLiteral("на компьютере, где лежит папка курса: sudo chmod a+r %1")
                                         .arg(classroom_remedies::shellWord(QFileInfo(listName).absoluteFilePath()))));
        // Without the list there are no folders to try, so the failed reading is the only trial
        // this step adds.
        return;
    }
    const UserListReading reading = UserListDocument::readEveryLine(list.readAll(), listName);
    const std::size_t before = check.trials.size();
    for (const UserListEntry &pupil : reading.document.pupils()) {
        // The absolute path goes into the problem and the remedy, since the command may be typed
        // from another folder. The need keeps the folder as the list writes it.
        const QString folder = QFileInfo(platform::hostPath(pupil.folder)).absoluteFilePath();
        const QString need = QStringLiteral("В папку ученика «%1» (%2) можно писать").arg(pupil.key, pupil.folder);
        ++check.pupilFolders;
        // createProblem would notice a missing folder too, but its failures get a remedy about
        // rights. A missing folder is a fault of the course, so it is caught first and sent to the
        // ordinary check.
        if (!QFileInfo(folder).isDir()) {
            check.trials.push_back(trial(need, QStringLiteral("папки «%1» нет").arg(folder),
                                         QStringLiteral("проверьте курс: mirvell-course check")));
            continue;
        }
        QString problem = createProblem(folder, scratch);
        // The files are looked at only once the folder itself has passed, so a pupil gets at most
        // one trial, with the unwritable files joined in one message.
        if (problem.isEmpty()) {
            const QStringList closed = closedFiles(folder);
            if (!closed.isEmpty())
                problem = QStringLiteral("в её файлы нельзя дописывать: %1").arg(closed.join(QStringLiteral(", ")));
        }
        if (!problem.isEmpty())
            check.trials.push_back(trial(need, problem, classroom_remedies::forPupilFolder(folder, pupilsGroup)));
    }
    // An unchanged size means that no folder failed, so one passing line stands for the whole
    // list.
    if (check.trials.size() == before)
        check.trials.push_back(trial(QStringLiteral("В папки учеников из списка (%1) можно писать").arg(check.pupilFolders),
                                     {}, {}));
}

void tryTheCourseFolder(ClassroomCheck &check, const QString &course, const QString &scratch)
{
    check.trials.push_back(trial(QStringLiteral("Учитель может менять список учеников и сроки сдачи: писать в папку курса"),
                                 createProblem(course, scratch),
                                 classroom_remedies::forCourseFolder(rightsOf(course, check.account))));
}

} // namespace

// Counts the trials whose problem is not empty, a scratch folder that could not be removed among
// them. passed() relies on this count.
int ClassroomCheck::faults() const
{
    return static_cast<int>(std::count_if(trials.begin(), trials.end(), [](const ClassroomTrial &t) { return !t.works(); }));
}

ClassroomCheck checkClassroom(ClassroomRole role)
{
    ClassroomCheck check;
    check.role = role;
    const QString course = QDir::currentPath();
    check.fileSystem = QString::fromUtf8(QStorageInfo(course).fileSystemType());
    // Only a first guess, from the environment. Once the scratch folder is made, its owner
    // replaces the guess, because the share may know the account by another name.
    check.account = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    if (!QFileInfo::exists(fileNameText(CourseFileName))) {
        check.trials.push_back(trial(QStringLiteral("Папка курса"),
                                     QStringLiteral("в папке «%1» нет файла курса %2").arg(course, fileNameText(CourseFileName)),
                                     QStringLiteral("укажите папку курса: mirvell-course check --classroom ПАПКА")));
        // Returns with isCourse still false and one failed trial. Nothing has been created by this
        // point, so there is nothing to clean up.
        return check;
    }
    check.isCourse = true;

    const QString pupils = QDir(course).filePath(PupilsFolder);
    const QString scratch = QDir(pupils).filePath(probeName());
    // The test for Pupils comes first, so the scratch folder is not attempted when its parent is
    // missing.
    const bool made = QFileInfo(pupils).isDir() && platform::makeSharedFolder(scratch);
    if (made && !QFileInfo(scratch).owner().isEmpty())
        check.account = QFileInfo(scratch).owner();
    const FolderRights pupilsRights = rightsOf(pupils, check.account);
    const QString notMade = pupilsRights.exists
                                ? QStringLiteral("эта учётная запись не может создавать папки в «%1»").arg(pupils)
                                : QStringLiteral("в папке курса нет папки «%1»").arg(PupilsFolder);
    check.trials.push_back(trial(QStringLiteral("В папке «%1» создаются папки").arg(PupilsFolder), made ? QString() : notMade,
                                 classroom_remedies::forPupilsFolder(pupilsRights)));
    // The share's features can be tried only inside the scratch folder. The folder trials below
    // still run without one, and are then given an empty path.
    if (made)
        tryTheShare(check, scratch, pupils);
    tryThePupilsFolders(check, pupilsRights.group, made ? scratch : QString());
    if (role == ClassroomRole::Teacher)
        tryTheCourseFolder(check, course, made ? scratch : QString());
    // Must stay after every trial that moves probes into the scratch folder. If it cannot be
    // removed, that becomes a failed trial too, so the user learns what was left behind and how to
    // delete it.
    if (made && !removeScratch(scratch))
        check.trials.push_back(trial(QStringLiteral("Папка пробы убирается"), QStringLiteral("папка «%1» осталась").arg(scratch),
                                     QStringLiteral("rm -r %1").arg(classroom_remedies::shellWord(scratch))));
    return check;
}
