#include "Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace common {

namespace {

constexpr const char *CodePageName = "windows-1251";

// Opening a converter costs far more than a course's short texts, so each thread keeps
// one. It is never reset (that would close an ICU-backed one), and a single-byte code
// page leaves nothing pending from one text to the next.
QStringDecoder &decoder()
{
    thread_local QStringDecoder converter(CodePageName);
    return converter;
}

} // namespace

QString fromCp1251(QByteArrayView bytes)
{
    return decoder().decode(bytes);
}

void fromCp1251Into(QByteArrayView bytes, QString &text)
{
    // A single-byte code page gives at most one character for each byte.
    text.resize(bytes.size());
    const QChar *end = decoder().appendToBuffer(text.data(), bytes);
    text.resize(end - text.constData());
}

std::optional<QByteArray> toCp1251(QStringView text)
{
    // A fresh converter: its error flag must tell of this text alone.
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
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const auto one = toCp1251(text.mid(i, length));
        bytes += one ? *one : QByteArray("?");
        i += length;
    }
    return bytes;
}

} // namespace common
