/*
 * Finds pupils who are not in the user list but whose files are still in the course's Pupils
 * folder. formerPupils leaves out the subfolders that a listed pupil uses and has pupilFilesIn
 * look into the others; a folder holding none of a pupil's files is passed over. name and contents
 * then put what was found into words. Progress files are opened for reading only.
 */
#include "FormerPupils.h"

#include "AnswerLog.h"
#include "DayDate.h"
#include "RemovalNote.h"
#include "ReportFile.h"
#include "RussianPlural.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString PupilsFolderName = QStringLiteral("Pupils");

QDate later(QDate a, QDate b)
{
    // An invalid date counts as no date: it gives way to a valid one, and two invalid ones give an
    // invalid one. That lets the callers start from an empty QDate.
    if (!a.isValid())
        return b;
    return b.isValid() && b > a ? b : a;
}

// The day of the progress's latest result; invalid when there is none or the file cannot
// be read (a damaged file still tells that there is a progress).
QDate lastProgressResult(const QString &file)
{
    QFile progress(file);
    // The size is checked before readAll, so an oversized file is not loaded into memory.
    if (!progress.open(QIODevice::ReadOnly) || progress.size() > static_cast<qint64>(MaxProgressFileSize))
        return {};
    const QByteArray bytes = progress.readAll();
    if (!checkProgressFile(bytes))
        return {};
    QDate last;
    forEachProgressRecord(bytes, [&](NodeKey, const TRecReport &record) {
        // The dates of a node that is not done do not count as a result's.
        if (record.KindRes == KindResNotDone)
            return;
        last = later(last, dateOfDayCount(record.DateBegin));
        last = later(last, dateOfDayCount(record.DateEnd));
    });
    return last;
}

// What the folder (a host path) holds of a pupil's files; nothing when it holds none.
std::optional<FormerPupil> pupilFilesIn(const QString &hostFolder, const QString &coursePath)
{
    // Matches Progress.rep, Progress.bak and names such as Progress.damaged-1.rep; one of them is
    // enough to set hasProgress.
    static const QRegularExpression progressName(QStringLiteral("^Progress(\\.rep|\\.bak|\\.damaged-.*\\.rep)$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression recordingName(QStringLiteral("^S\\d+_\\d+\\.wav$"), QRegularExpression::CaseInsensitiveOption);
    FormerPupil pupil;
    pupil.folder = coursePath;
    QDate newestRecording;
    const QDir folder(hostFolder);
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (progressName.match(file.fileName()).hasMatch()) {
            pupil.hasProgress = true;
        } else if (recordingName.match(file.fileName()).hasMatch()) {
            ++pupil.recordings;
            newestRecording = later(newestRecording, file.lastModified().date());
        }
    }
    const AnswerLogIndex log = AnswerLog(hostFolder).index();
    pupil.attempts = static_cast<int>(log.attempts.size());
    // Log files are enough to keep the folder, even when the index holds no attempts.
    if (!pupil.hasProgress && pupil.attempts == 0 && pupil.recordings == 0 && log.files.isEmpty())
        return std::nullopt;
    // The first file that yields a date settles it: Progress.bak is read only when Progress.rep
    // gives none, being absent, unreadable or without results.
    for (const char *name : {"Progress.rep", "Progress.bak"}) {
        pupil.lastResult = lastProgressResult(folder.filePath(QString::fromLatin1(name)));
        if (pupil.lastResult.isValid())
            break;
    }
    for (const AnswerLogIndex::Entry &attempt : log.attempts) {
        // An attempt without a result is in the count above but does not move the date.
        if (attempt.head.result)
            pupil.lastResult = later(pupil.lastResult, attempt.head.day);
    }
    // A recording has no date of its own but the file's: it counts only when nothing else tells.
    if (!pupil.lastResult.isValid())
        pupil.lastResult = newestRecording;
    pupil.asListed = readRemovalNote(hostFolder);
    return pupil;
}

} // namespace

QString FormerPupil::name() const
{
    // Without a removal note the name is the last part of the folder: Pupils\A1 gives A1. The
    // backslashes are replaced in a copy, because QFileInfo splits at them only on Windows.
    return asListed ? asListed->key : QFileInfo(QString(folder).replace(u'\\', u'/')).fileName();
}

QString FormerPupil::contents() const
{
    QStringList parts;
    if (hasProgress)
        parts << QStringLiteral("прогресс");
    // The number picks the form of the noun: 1 попытка, 3 попытки, 5 попыток.
    if (attempts > 0)
        parts << QStringLiteral("%1 %2").arg(attempts).arg(russianPlural(attempts, QStringLiteral("попытка"),
                                                                            QStringLiteral("попытки"), QStringLiteral("попыток")));
    if (recordings > 0)
        parts << QStringLiteral("%1 %2").arg(recordings).arg(russianPlural(recordings, QStringLiteral("запись голоса"),
                                                                              QStringLiteral("записи голоса"),
                                                                              QStringLiteral("записей голоса")));
    QString text = parts.join(QStringLiteral(", "));
    if (lastResult.isValid())
        text += QStringLiteral("; последний результат %1").arg(lastResult.toString(QStringLiteral("dd.MM.yyyy")));
    return text;
}

std::vector<FormerPupil> formerPupils(const QString &courseFolder, const std::vector<UserListEntry> &listed)
{
    // Both sides of the comparison go through comparableCourseFolder, so folders are matched in
    // one form and not as they happen to be spelled.
    QSet<QString> used;
    for (const UserListEntry &pupil : listed)
        used.insert(comparableCourseFolder(pupil.folder));
    std::vector<FormerPupil> former;
    const QDir pupils(QDir(courseFolder).filePath(PupilsFolderName));
    // Direct subfolders only, sorted by name regardless of case, which is also the order of the
    // answer. A missing Pupils folder gives no names and so an empty answer.
    const QStringList names = pupils.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        const QString coursePath = PupilsFolderName + u'\\' + name;
        if (used.contains(comparableCourseFolder(coursePath)))
            continue;
        if (auto pupil = pupilFilesIn(pupils.filePath(name), coursePath))
            former.push_back(std::move(*pupil));
    }
    return former;
}
