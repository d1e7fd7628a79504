/*
 * Shortens absolute host paths to course paths by cutting off the course folder. The folder is
 * held both as given and with its links resolved, and path() compares both forms with the path as
 * given and with its links resolved; inMessage() does this for each quoted name.
 */
#include "CourseRelativePaths.h"

#include "CoursePath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The path without links and in the letter case of the disk, as far as it exists: a missing
// file (a sound not made yet) is found through its folder.
QString withoutLinks(const QString &host)
{
    const QFileInfo file(platform::hostPath(host));
    if (file.exists())
        return file.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so the folder is resolved and
    // the name put back; an empty result means that the folder is missing too.
    const QString folder = QFileInfo(file.path()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + file.fileName();
}

} // namespace

CourseRelativePaths::CourseRelativePaths(const QString &courseFolder)
    : m_folder(QDir::cleanPath(courseFolder)), m_canonicalFolder(QFileInfo(courseFolder).canonicalFilePath())
{
}

QString CourseRelativePaths::path(const QString &path) const
{
    QString host = path;
    host.replace(u'\\', u'/');
    if (!host.startsWith(u'/'))
        return path;
    host = QDir::cleanPath(host);
    for (const QString &candidate : {host, withoutLinks(host)}) {
        for (const QString &folder : {m_folder, m_canonicalFolder}) {
            if (candidate.isEmpty() || folder.isEmpty())
                continue;
            if (candidate == folder)
                return QStringLiteral(".");
            // The closing slash keeps "/srv/course2/a.txt" from matching "/srv/course", while
            // "/srv/course/Disk1/a.txt" becomes "Disk1\a.txt".
            const QString within = folder.endsWith(u'/') ? folder : folder + u'/';
            if (candidate.startsWith(within))
                return candidate.mid(within.size()).replace(u'/', u'\\');
        }
    }
    return path;
}

QString CourseRelativePaths::inMessage(const QString &message) const
{
    static const QRegularExpression quoted(QStringLiteral("«([^«»]*)»"));
    QString result;
    qsizetype from = 0;
    for (auto it = quoted.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Only the text between the marks is exchanged; both marks are copied with the message
        // around them.
        result += message.mid(from, match.capturedStart(1) - from) + path(match.captured(1));
        from = match.capturedEnd(1);
    }
    return result + message.mid(from);
}
