#pragma once

#include <QString>

namespace common {

// The course's texts break their lines with a carriage return (or CR LF); Qt's widgets
// with a line feed.
QString withQtLineBreaks(QString text);

} // namespace common

