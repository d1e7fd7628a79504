// The user list: the pupils of the course, read from a tab-separated text file.

#include "CoursePath.h"
#include "Cp1251.h"
#include "ModuleFunctions.h"
#include "UserList.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

enum PupilbaseResult : std::int32_t { Opened = 0, CannotRead = 1, Malformed = 2 };

struct OpenUserList {
    UserList list;
    QByteArray listText;
};
std::optional<OpenUserList> openList;

} // namespace

// The flag is accepted for compatibility and selects nothing.
extern "C" std::int32_t PupilbaseInit(const char *fileName, bool /*flag*/)
{
    openList.reset();
    const QString displayName = common::fromCp1251(fileName ? fileName : "");
    QFile file(platform::hostPathFromCp1251(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read the user list: %s\n", qPrintable(displayName),
                     qPrintable(file.errorString()));
        return CannotRead;
    }
    auto list = readUserList(file.readAll(), displayName);
    if (!list) {
        std::fprintf(stderr, "%s\n", qPrintable(list.error()));
        return Malformed;
    }
    OpenUserList opened{std::move(list).value(), {}};
    opened.listText = opened.list.listText();
    openList = std::move(opened);
    return Opened;
}

extern "C" void PupilbaseDestroy()
{
    openList.reset();
}

extern "C" const char *PupilbaseGetUserList()
{
    return openList ? openList->listText.constData() : "";
}

extern "C" void PupilbaseGetRecord(const char *entry, TRecUser *record)
{
    if (!record)
        return;
    std::memset(record, 0, sizeof *record);
    if (!openList || !entry)
        return;
    if (const Pupil *pupil = openList->list.find(QByteArray(entry)))
        *record = pupil->record;
}
