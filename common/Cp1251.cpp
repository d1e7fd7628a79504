#include "Cp1251.h"

#include <QStringDecoder>
#include <QList>
#include <QStringEncoder>

#include <array>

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

// Each byte's character as the converter gives it. A single-byte code page maps every
// byte on its own, so looking the bytes up gives the converter's text at a fraction of
// its cost; were a byte ever to give other than one character, the converter does it all.
struct ByteCharacters {
    std::array<char16_t, 256> of{};
    bool oneEach = true;
};

const ByteCharacters &byteCharacters()
{
    static const ByteCharacters table = [] {
        ByteCharacters read;
        QStringDecoder alone(CodePageName);
        for (int byte = 0; byte < 256 && read.oneEach; ++byte) {
            const char one = static_cast<char>(byte);
            const QString character = alone.decode(QByteArrayView(&one, 1));
            read.oneEach = character.size() == 1;
            if (read.oneEach)
                read.of[static_cast<std::size_t>(byte)] = character.front().unicode();
        }
        return read;
    }();
    return table;
}

} // namespace

QString fromCp1251(QByteArrayView bytes)
{
    QString text;
    fromCp1251Into(bytes, text);
    return text;
}

void fromCp1251Into(QByteArrayView bytes, QString &text)
{
    // A single-byte code page gives at most one character for each byte.
    text.resize(bytes.size());
    const ByteCharacters &table = byteCharacters();
    if (!table.oneEach) {
        const QChar *end = decoder().appendToBuffer(text.data(), bytes);
        text.resize(end - text.constData());
        return;
    }
    auto *into = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *into++ = table.of[static_cast<unsigned char>(byte)];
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

std::optional<CharacterOutsideCp1251> firstOutsideCp1251(QStringView text)
{
    if (toCp1251(text))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        if (!toCp1251(character)) {
            const char32_t code = character.toUcs4().value(0);
            return CharacterOutsideCp1251{
                i, length,
                QStringLiteral("«%1» (U+%2)")
                    .arg(character.toString(), QString::number(code, 16).toUpper().rightJustified(4, u'0'))};
        }
        i += length;
    }
    return std::nullopt;
}

} // namespace common
