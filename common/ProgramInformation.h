#pragma once

#include <optional>
#include <string_view>

// What a program says about itself when asked on its command line, before it opens a
// window or a course: `--help` (or `-h`) prints `usage`, `--version` the program's name
// and the course's version, both on standard output. The exit status to end with when
// the program was asked; nothing when it was not.
std::optional<int> answerHelpOrVersion(int argc, const char *const *argv, std::string_view usage);

// The course's version, as the package gives it.
std::string_view courseVersion();
