/*
 * Maps drive letters to host folders in a table of 26 slots indexed by letter. The table in force
 * is rebuilt at each request from the first source that applies: the back end, the environment
 * variable or the mounted discs. Letters outside A to Z have no slot: looking one up gives an
 * empty drive, and setting one does nothing.
 */
#include "DriveTable.h"

#include "BackendSlot.h"

#include <QStorageInfo>

#include <cstdio>

namespace platform {

namespace {

constexpr const char *DrivesVariable = "MIRVELL_DRIVES";

std::optional<int> letterIndex(QChar letter)
{
    // Lower case is accepted: 'd' becomes 'D' and gives index 3. Letters of other alphabets fall
    // outside the range and give nothing.
    const char16_t upper = letter.toUpper().unicode();
    if (upper < u'A' || upper > u'Z')
        return std::nullopt;
    return upper - u'A';
}

std::optional<DriveType> driveTypeNamed(QStringView name)
{
    if (name == u"fixed")
        return DriveType::Fixed;
    if (name == u"removable")
        return DriveType::Removable;
    if (name == u"remote")
        return DriveType::Remote;
    if (name == u"cdrom")
        return DriveType::Cdrom;
    return std::nullopt;
}

} // namespace

std::function<DriveTable()> &driveTableBackend()
{
    return backendSlot<struct DriveTableService, DriveTable()>();
}

DriveTable DriveTable::current()
{
    if (const auto &backend = driveTableBackend())
        return backend();
    // A variable that is set but empty still counts: it parses to a table without drives, and the
    // optical media are not consulted.
    if (qEnvironmentVariableIsSet(DrivesVariable)) {
        QString error;
        if (auto table = parse(qEnvironmentVariable(DrivesVariable), &error))
            return *std::move(table);
        std::fprintf(stderr, "%s: %s; no drives are known\n", DrivesVariable, qPrintable(error));
        return {};
    }
    return fromOpticalMedia();
}

std::optional<DriveTable> DriveTable::parse(QStringView spec, QString *error)
{
    DriveTable table;
    for (QStringView entry : spec.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(u'=');
        // The search starts after the '=', so a root may itself contain colons. For
        // "D=cdrom:/media/cd", equals is 1 and colon is 7, which leaves "cdrom" as the type and
        // "/media/cd" as the root.
        const qsizetype colon = entry.indexOf(u':', equals + 1);
        const auto index = equals == 1 ? letterIndex(entry[0]) : std::nullopt;
        const auto type = colon > equals + 1 ? driveTypeNamed(entry.mid(equals + 1, colon - equals - 1))
                                             : std::nullopt;
        const QStringView root = colon > 0 ? entry.mid(colon + 1) : QStringView();
        if (!index || !type || root.isEmpty()) {
            if (error)
                *error = QStringLiteral("malformed entry \"%1\" (expected LETTER=fixed|removable|remote|cdrom:ROOT)")
                             .arg(entry);
            return std::nullopt;
        }
        // When a letter is given twice, the later entry replaces the earlier one.
        table.m_drives[*index] = Drive{*type, root.toString()};
    }
    return table;
}

DriveTable DriveTable::fromOpticalMedia()
{
    DriveTable table;
    int index = 'D' - 'A';
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QByteArray fileSystem = volume.fileSystemType();
        if (fileSystem != "iso9660" && fileSystem != "udf")
            continue;
        // Starting at index 3, 23 volumes fit; further ones get no letter.
        if (index >= static_cast<int>(table.m_drives.size()))
            break;
        table.m_drives[index++] = Drive{DriveType::Cdrom, volume.rootPath()};
    }
    return table;
}

Drive DriveTable::drive(QChar letter) const
{
    const auto index = letterIndex(letter);
    return index ? m_drives[*index] : Drive{};
}

void DriveTable::setDrive(QChar letter, Drive drive)
{
    if (const auto index = letterIndex(letter))
        m_drives[*index] = std::move(drive);
}

} // namespace platform
