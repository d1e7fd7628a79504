/*
 * Converts between QString and counted code page 1251 strings; the stored length, not a
 * terminating zero, ends the text.
 */
#include "ShortStringText.h"

#include "Cp1251.h"

namespace common {

QString textOf(const ShortString &s)
{
    return fromCp1251(QByteArrayView(s.chars, s.length));
}

void setText(ShortString &s, QStringView text)
{
    const QByteArray bytes = toCp1251Lossy(text);
    assignBytes(s, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace common
