#include "CoursePath.h"

#include "Cp1251.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// The entry of `folder` whose name equals `name` ignoring letter case, if any.
QString caseInsensitiveEntry(const QString &folder, const QString &name)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString joined(const QString &base, const QString &name)
{
    if (base.isEmpty())
        return name;
    return base.endsWith(u'/') ? base + name : base + u'/' + name;
}

} // namespace

QString hostPath(QStringView coursePath, const DriveTable &drives)
{
    QString path = coursePath.toString();
    path.replace(u'\\', u'/');

    QString base;
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) {
        const Drive drive = drives.drive(path[0]);
        if (drive.type == DriveType::None || drive.root.isEmpty())
            return {};
        base = drive.root;
        path.remove(0, 2);
    } else if (path.startsWith(u'/')) {
        base = QStringLiteral("/");
    }

    // Most paths are written with their exact letter case: then there is nothing to match.
    const QString direct = QDir::cleanPath(joined(base, path));
    if (!direct.isEmpty() && QFileInfo::exists(direct))
        return direct;

    const QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    QString result = base;
    bool resolving = true;
    for (const QString &component : components) {
        if (resolving && component != u"." && component != u"..") {
            const QString exact = joined(result, component);
            if (!QFileInfo::exists(exact)) {
                const QString match = caseInsensitiveEntry(result.isEmpty() ? QStringLiteral(".") : result, component);
                if (match.isEmpty())
                    resolving = false; // nothing below a missing component can exist
                else {
                    result = joined(result, match);
                    continue;
                }
            }
        }
        result = joined(result, component);
    }
    if (result.isEmpty())
        return QStringLiteral(".");
    return QDir::cleanPath(result);
}

QString hostPath(QStringView coursePath)
{
    // Only a drive letter needs the drive table, which asks the system for its volumes.
    const bool namesADrive = coursePath.size() >= 2 && coursePath[1] == u':' && coursePath[0].isLetter();
    return hostPath(coursePath, namesADrive ? DriveTable::current() : DriveTable());
}

QString hostPathFromCp1251(const char *coursePath)
{
    return hostPath(common::fromCp1251(coursePath ? QByteArrayView(coursePath) : QByteArrayView()));
}

} // namespace platform
