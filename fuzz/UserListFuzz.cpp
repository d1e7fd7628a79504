#include "PupilList.h"
#include "UserList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto list = readUserList(text, QStringLiteral("UserList.dat"));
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
