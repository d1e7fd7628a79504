#pragma once

#include "U_UserDataType.h"

#include <string_view>
#include <vector>

// The entries of a pupil list text: entries separated by single bytes 13, a trailing
// separator allowed; an empty entry ends the list.
inline std::vector<std::string_view> pupilListEntries(std::string_view text)
{
    std::vector<std::string_view> entries;
    while (!text.empty()) {
        const std::size_t end = text.find(PupilListSeparator);
        const std::string_view entry = text.substr(0, end);
        if (entry.empty())
            break;
        entries.push_back(entry);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return entries;
}
