/*
 * Settles which folder a course runs in and prepares the user's own one when it is needed. The
 * choice goes from the named folder to the classroom's and then to the user's, and only the last
 * is laid out from the installed course first. Whichever is taken is then checked for the required
 * files. Failures travel back as Russian texts inside Outcome or Expected, so nothing is shown
 * from here.
 */
#include "CourseFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using common::Expected;
using common::Outcome;

namespace {

// The user's own part of a course: everything else is the installed material.
const QStringList &usersOwnEntries()
{
    static const QStringList entries{QStringLiteral("UserList.dat"), QStringLiteral("ScreenSetings.inr"),
                                     QStringLiteral("Pupils")};
    return entries;
}

Outcome failure(const QString &text)
{
    return Outcome::failure(text);
}

// The checks go from the folder itself to its contents, and the first required name missing ends
// them. Only existence is looked at, so a damaged file passes.
Outcome usable(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return failure(QStringLiteral("Папка курса «%1» не найдена.").arg(folder));
    if (!info.isDir())
        return failure(QStringLiteral("«%1» — это файл, а не папка курса.").arg(folder));
    const QDir course(folder);
    for (const QString &name : requiredCourseFiles()) {
        if (!QFileInfo::exists(course.filePath(name)))
            return failure(QStringLiteral("В папке курса «%1» нет «%2». Укажите папку, где лежит курс, "
                                          "или установите курс заново.")
                               .arg(folder, name));
    }
    return std::monostate{};
}

// Copies a folder's tree of folders and files, keeping whatever is there already.
bool copyMissing(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    // A plain file is copied only when the target is absent, so the user's changed copy survives a
    // later run.
    if (!source.isDir())
        return QFileInfo::exists(to) || QFile::copy(from, to);
    // mkpath also succeeds for a folder that exists already, which lets the walk go on into it and
    // add just the entries it lacks.
    if (!QDir().mkpath(to))
        return false;
    const QDir folder(from);
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!copyMissing(folder.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

} // namespace

const QStringList &requiredCourseFiles()
{
    static const QStringList files{QStringLiteral("InitDB.inr"), QStringLiteral("UserList.dat"),
                                   QStringLiteral("ScreenSetings.inr"), QStringLiteral("inidisk.ind"),
                                   QStringLiteral("BitMap")};
    return files;
}

// This runs on every start that uses the user's folder, so it has to be repeatable: entries
// already in place are passed over, and a run that failed halfway is continued by the next one.
Outcome layOutUserCourse(const QString &installedCourse, const QString &userFolder)
{
    const QDir installed(installedCourse);
    if (!installed.exists())
        return failure(QStringLiteral("Курс не установлен: нет папки «%1».").arg(installedCourse));
    if (!QDir().mkpath(userFolder))
        return failure(QStringLiteral("Не удалось создать папку курса «%1».").arg(userFolder));
    const QDir user(userFolder);
    for (const QString &name : installed.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString from = installed.filePath(name);
        const QString to = user.filePath(name);
        const bool own = usersOwnEntries().contains(name);
        // A link or a file already there stays: the user's lists and results are kept.
        if (QFileInfo(to).isSymLink() || QFileInfo::exists(to)) {
            // A dangling link counts as present too: exists() follows links and would say no,
            // hence the separate isSymLink test.
            if (own && !copyMissing(from, to)) // pupils' folders added by an update
                return failure(QStringLiteral("Не удалось подготовить «%1» в папке курса «%2».").arg(name, userFolder));
            continue;
        }
        const bool made = own ? copyMissing(from, to) : QFile::link(from, to);
        if (!made)
            return failure(QStringLiteral("Не удалось подготовить «%1» в папке курса «%2».").arg(name, userFolder));
    }
    return std::monostate{};
}

Expected<QString> chooseCourseFolder(const CoursePlaces &places)
{
    // A relative folder is resolved against the current directory here, so the result keeps its
    // meaning after a change of directory.
    const auto checked = [](const QString &folder) -> Expected<QString> {
        const QString absolute = QFileInfo(folder).absoluteFilePath();
        if (const Outcome outcome = usable(absolute); !outcome)
            return Expected<QString>::failure(outcome.error());
        return absolute;
    };
    // A named folder that fails the check is an error and does not fall back to the classroom's or
    // the user's folder.
    if (!places.named.isEmpty())
        return checked(places.named);
    if (!places.classroom.isEmpty())
        return checked(places.classroom);
    if (const Outcome laidOut = layOutUserCourse(places.installedCourse, places.userFolder); !laidOut)
        return Expected<QString>::failure(laidOut.error());
    return checked(places.userFolder);
}
