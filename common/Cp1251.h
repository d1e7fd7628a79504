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

// The first character of `text` that code page 1251 cannot represent (a surrogate pair is
// one character), where it stands, and how a message names it: «✓» (U+2713). None when
// the whole text can be written.
struct CharacterOutsideCp1251 {
    qsizetype position = 0;
    qsizetype length = 1;
    QString named;
};
std::optional<CharacterOutsideCp1251> firstOutsideCp1251(QStringView text);

} // namespace common

