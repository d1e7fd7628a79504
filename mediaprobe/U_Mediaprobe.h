#pragma once

#include "DiskDescription.h"
#include "ModuleFunctions.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

// Finds where a numbered course disk can be reached: at the fixed place its description
// names, or in the CD-ROM drive that holds its test file. The description file
// "inidisk.ind" in the current folder is read afresh at every call; only the disk count
// outlives a call. Faults of the description are shown to the pupil through Notebox.
class TMediaprobe {
public:
    // The fixed place as written, or a drive letter and a colon; empty when the disk is
    // not found. Code page 1251; the text stays as it is until the next call.
    const QByteArray &locate(WindowHandle owner, std::int32_t number);

private:
    static std::optional<QByteArray> readDescriptionFile();
    static QByteArray search(const DiskDescription &disk);

    QByteArray m_answer;
    std::int32_t m_diskCount = 0;
};
