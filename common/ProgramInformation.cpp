/*
 * Scans the arguments from left to right and answers the first one it recognises; unknown
 * arguments are passed over.
 */
#include "ProgramInformation.h"

#include <cstdio>
#include <string>

std::string_view courseVersion()
{
    return MIRVELL_VERSION;
}

std::optional<int> answerHelpOrVersion(int argc, const char *const *argv, std::string_view usage)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (argument == "--version") {
            std::string name = argc > 0 && argv[0] ? argv[0] : "";
            // Without a slash, npos + 1 wraps to 0 and the whole name stays; "/usr/bin/menu"
            // becomes "menu".
            name = name.substr(name.find_last_of('/') + 1);
            std::printf("%s %s\n", name.c_str(), MIRVELL_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}
