#pragma once

#include <QString>

class QFileDevice;

namespace platform {

// Why a file could not be opened, read or written, in plain Russian for the people who use
// the course ("файл не найден", "нет доступа", "на диске нет места"...). The system's
// own, English text is for standard error: fileProblemDetail gives it.
QString fileProblemText(const QFileDevice &file);
QString fileProblemDetail(const QFileDevice &file);

// The same for a failed system call, from its error number.
QString systemErrorText(int error);
// Whether the error is that of a disk or network folder gone from under the program.
bool isUnreachableStorage(int error);

} // namespace platform
