/*
 * Converts between Windows-1251 bytes and QString with Qt's converters. The strict encoder refuses
 * the whole text if one character has no code, and the lossy one tries it first, then falls back
 * to encoding character by character.
 */
#include "Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {
constexpr const char *CodePageName = "windows-1251";
}

QString fromCp1251(QByteArrayView bytes)
{
    // A fresh converter each time: resetting an ICU-backed one closes it.
    QStringDecoder decoder(CodePageName);
    return decoder.decode(bytes);
}

std::optional<QByteArray> toCp1251(QStringView text)
{
    QStringEncoder encoder(CodePageName);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QByteArray toCp1251Lossy(QStringView text)
{
    if (auto bytes = toCp1251(text))
        return *std::move(bytes);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is encoded as one unit, so it yields one "?" instead of two.
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const auto one = toCp1251(text.mid(i, length));
        bytes += one ? *one : QByteArray("?");
        i += length;
    }
    return bytes;
}

} // namespace platform
