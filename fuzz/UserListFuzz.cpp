#include "PupilList.h"
#include "UserList.h"
#include "UserListDocument.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The author is told every fault, each on a line of the file; the course's programs refuse
    // the list with the first.
    const UserListReading reading = UserListDocument::readEveryLine(text, QStringLiteral("UserList.dat"));
    const qsizetype lines = text.count('\n') + 1;
    for (const UserListFault &fault : reading.faults) {
        if (fault.line < 1 || fault.line > lines)
            std::abort();
    }
    for (const UserListFault &fault : reading.document.sharedFolders(QStringLiteral("UserList.dat"))) {
        if (fault.line < 1 || fault.line > lines)
            std::abort();
    }
    const auto list = readUserList(text, QStringLiteral("UserList.dat"));
    if (list.ok() != reading.faults.empty() || (!list && list.error() != reading.faults.front().message))
        std::abort();
    if (!list)
        return 0;
    // Every pupil read must appear in the list text and be found again by its entry.
    const QByteArray listText = list.value().listText();
    const auto entries = pupilListEntries(std::string_view(listText.constData(), static_cast<std::size_t>(listText.size())));
    if (entries.size() != list.value().pupils.size())
        std::abort();
    for (std::string_view entry : entries) {
        if (!list.value().find(QByteArray(entry.data(), static_cast<qsizetype>(entry.size()))))
            std::abort();
    }
    return 0;
}
