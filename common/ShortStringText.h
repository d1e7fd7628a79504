#pragma once

#include "ShortString.h"

#include <QString>
#include <QStringView>

namespace common {

QString textOf(const ShortString &s);

// Writes the text in code page 1251, cut to 255 bytes; characters the code page
// cannot hold become '?'.
void setText(ShortString &s, QStringView text);

} // namespace common

