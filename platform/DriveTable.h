#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

namespace platform {

enum class DriveType { None, Fixed, Removable, Remote, Cdrom };

struct Drive {
    DriveType type = DriveType::None;
    QString root; // host folder that the drive letter stands for
};

// The drive letters A to Z and what each stands for on this machine.
class DriveTable {
public:
    // The table in force: the installed back end, else the variable MIRVELL_DRIVES,
    // else the mounted optical media with letters from D upwards in mount order.
    static DriveTable current();

    // Parses `LETTER=TYPE:ROOT` entries separated by ';', TYPE one of fixed,
    // removable, remote, cdrom. On failure `error` says which entry is wrong.
    static std::optional<DriveTable> parse(QStringView spec, QString *error = nullptr);

    // Letters from D upwards for the mounted iso9660 and udf file systems.
    static DriveTable fromOpticalMedia();

    Drive drive(QChar letter) const;
    void setDrive(QChar letter, Drive drive);

private:
    std::array<Drive, 26> m_drives;
};

// Tests install a function that returns the table to use.
std::function<DriveTable()> &driveTableBackend();

} // namespace platform
