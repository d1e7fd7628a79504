// The user list: the pupils of the course, read from a tab-separated text file.

#include "CoursePath.h"
#include "Cp1251.h"
#include "ModuleFunctions.h"
#include "UserList.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>

namespace {

enum PupilbaseResult : std::int32_t { Opened = 0, CannotRead = 1, Malformed = 2 };

struct OpenUserList {
    QString hostPath;
    QString displayName;
    QByteArray fileBytes; // as last read, to tell a change
    UserList list;
    QByteArray listText;
    // Texts handed out before the list changed: a caller may still be walking one.
    std::deque<QByteArray> earlierTexts;
};
std::optional<OpenUserList> openList;

std::optional<QByteArray> readFile(const QString &hostPath, const QString &displayName)
{
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read the user list: %s\n", qPrintable(displayName), qPrintable(file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

// The teacher may change the list while the course runs (another workstation, too): it is
// read again when it is asked for, so that the next choice of pupil sees the change. A list
// that cannot be read or is malformed now leaves the one read before.
void takeChangedList()
{
    const auto bytes = readFile(openList->hostPath, openList->displayName);
    if (!bytes || *bytes == openList->fileBytes)
        return;
    auto list = readUserList(*bytes, openList->displayName);
    if (!list) {
        std::fprintf(stderr, "%s Остаётся список, прочитанный раньше.\n", qPrintable(list.error()));
        return;
    }
    openList->fileBytes = *bytes;
    openList->list = std::move(list).value();
    openList->earlierTexts.push_back(std::exchange(openList->listText, openList->list.listText()));
}

} // namespace

// The flag is accepted for compatibility and selects nothing.
extern "C" std::int32_t PupilbaseInit(const char *fileName, bool /*flag*/)
{
    openList.reset();
    const QString displayName = common::fromCp1251(fileName ? fileName : "");
    const QString hostPath = QFileInfo(platform::hostPathFromCp1251(fileName)).absoluteFilePath();
    const auto bytes = readFile(hostPath, displayName);
    if (!bytes)
        return CannotRead;
    auto list = readUserList(*bytes, displayName);
    if (!list) {
        std::fprintf(stderr, "%s\n", qPrintable(list.error()));
        return Malformed;
    }
    OpenUserList opened{hostPath, displayName, *bytes, std::move(list).value(), {}, {}};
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
    if (!openList)
        return "";
    takeChangedList();
    return openList->listText.constData();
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
