/*
 * Reports files that interrupted writes left in the folders where the course's programs write.
 * foldersWritten collects those folders without duplicates, and checkLeftovers lists the files of
 * each and asks leftoverText about them. leftoverText judges a file by its age first, then by its
 * name, and an empty answer means there is nothing to tell. The faults carry a file and a text but
 * no line or exercise.
 */
#include "LeftoverCheck.h"

#include "AuthoredCourse.h"
#include "CoursePath.h"
#include "LeftoverFiles.h"
#include "UserListDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

// The files the programs write in a course folder and its pupils' folders: only the
// leftovers of those, never an author's file whose name happens to look like one.
bool isWrittenByThePrograms(const QString &name)
{
    static const QStringList names{QStringLiteral("Progress.rep"), QStringLiteral("Progress.bak"),
                                   QStringLiteral("Progress-recovery.txt"), QStringLiteral("UserList.dat"),
                                   QStringLiteral("DueDates.txt"), QStringLiteral("RemovedFromList.txt")};
    // The .wav ending is matched in any letter case, the other names exactly. "Answers-1.jsonl"
    // passes, while "Answers.txt" and "notes.jsonl" do not.
    return names.contains(name) || name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".lock"))
           || (name.startsWith(QLatin1String("Answers"))
               && (name.endsWith(QLatin1String(".jsonl")) || name.endsWith(QLatin1String(".heads"))));
}

QString since(const QFileInfo &file)
{
    return file.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// What is to be said of a file of a folder, if anything.
QString leftoverText(const QFileInfo &file)
{
    const QString name = file.fileName();
    // Comes before any look at the name, so that a file a running program is still changing is
    // never reported.
    if (!platform::untouchedForStaleTime(file.filePath()))
        return {};
    // Locks are known by their ending alone and are settled here, before the name is parsed as a
    // leftover.
    if (name.endsWith(QLatin1String(".lock")))
        return QStringLiteral("Файл блокировки «%1» не обновляется с %2: его оставила программа, которая закончилась, "
                              "не сняв его. Следующая запись в этой папке снимет его сама.")
            .arg(file.filePath(), since(file));
    const std::optional<platform::LeftoverFile> leftover = platform::leftoverByName(name);
    if (!leftover)
        return {};
    switch (leftover->kind) {
    case platform::LeftoverFile::Kind::WaitingTake:
        // However old the take is, it is not abandoned while the session that made it still runs.
        if (platform::writerRunsHere(leftover->writer))
            return {};
        // The phrase fills %1 in a call of its own; the other three values fill %2 to %4 in a
        // single call, so a percent sign in a path is not taken for a place marker.
        return QStringLiteral("Запись фразы %1, сделанная сеансом, который прервался, ждёт в файле «%2» с %3: она войдёт "
                              "в запись «%4» со следующей записью голоса в этой папке.")
            .arg(leftover->phrase)
            .arg(file.filePath(), since(file), leftover->of);
    case platform::LeftoverFile::Kind::RemovalGuard:
        return QStringLiteral("Файл «%1» оставила программа, которая закончилась, снимая старую блокировку; "
                              "следующая запись в этой папке уберёт его.")
            .arg(file.filePath());
    case platform::LeftoverFile::Kind::TemporaryCopy:
    case platform::LeftoverFile::Kind::SecondName: {
        // The name the file was meant to get is parsed in its turn, because a waiting take can
        // itself be interrupted while being written. Such a name is not in the list of the
        // programs' files and would otherwise be passed over.
        const std::optional<platform::LeftoverFile> take = platform::leftoverByName(leftover->of);
        const bool ofAWaitingTake = take && take->kind == platform::LeftoverFile::Kind::WaitingTake;
        if (!ofAWaitingTake && !isWrittenByThePrograms(leftover->of))
            return {};
        return QStringLiteral("Файл «%1» остался от записи «%2», прерванной на середине (не менялся с %3): следующее "
                              "сохранение в этой папке примет его или уберёт.")
            .arg(file.filePath(), leftover->of, since(file));
    }
    }
    return {};
}

// The course folder itself, the folders of the pupils of its list and every folder under
// Pupils: where the programs write.
std::set<QString> foldersWritten()
{
    std::set<QString> folders{QDir::currentPath()};
    QFile list(fileNameText(UserListName));
    // A pupils' list that cannot be opened adds no folders; the search of Pupils below still goes
    // on.
    if (list.open(QIODevice::ReadOnly)) {
        const UserListReading reading = UserListDocument::readEveryLine(list.readAll(), list.fileName());
        for (const UserListEntry &pupil : reading.document.pupils()) {
            // Listed folders that do not exist are skipped. Canonical paths make a pupil's folder
            // that is both in the list and under Pupils one entry of the set, so its files are
            // told once.
            if (const QFileInfo folder(platform::hostPath(pupil.folder)); folder.isDir())
                folders.insert(folder.canonicalFilePath());
        }
    }
    const QDir pupils(QDir::current().filePath(QStringLiteral("Pupils")));
    for (const QFileInfo &folder : pupils.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        folders.insert(folder.canonicalFilePath());
    return folders;
}

} // namespace

void checkLeftovers(std::vector<CourseFault> &faults)
{
    for (const QString &folder : foldersWritten()) {
        // Hidden and system entries are asked for because a plain listing leaves them out. Sorting
        // by name, with the folders ordered by the set, keeps the order of the faults the same
        // from run to run.
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (const QString what = leftoverText(file); !what.isEmpty())
                faults.push_back({.file = file.filePath(), .what = what});
        }
    }
}
