#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace common {

// Code page 1251 (Cyrillic) to and from Unicode.
QString fromCp1251(QByteArrayView bytes);
// The same into `text`, whose storage serves again when it is large enough.
void fromCp1251Into(QByteArrayView bytes, QString &text);

// Empty when the text holds a character that code page 1251 cannot represent.
std::optional<QByteArray> toCp1251(QStringView text);

// Characters that code page 1251 cannot represent become '?'.
QByteArray toCp1251Lossy(QStringView text);

} // namespace common

