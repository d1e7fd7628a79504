// Decoding into a text whose storage serves again gives what decoding afresh gives,
// whatever the text held before.

#include "Cp1251.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

TEST(Cp1251Into, GivesWhatDecodingAfreshGivesWhateverTheTextHeld)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"Latin letters", QByteArrayLiteral("Tom")},
        {"Cyrillic letters", QByteArrayLiteral("\xC8\xE2\xE0\xED\xEE\xE2 \xCF\xE5\xF2\xFF")},
        {"a byte without a letter", QByteArrayLiteral("\xC0\x98\xC1")},
        {"a separator inside", QByteArrayLiteral("\xC0\r\xC1\r")},
    };
    const QString longer = QStringLiteral("a text longer than every case above");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &before : {QString(), QStringLiteral("x"), longer}) {
            QString text = before;
            common::fromCp1251Into(c.bytes, text);
            EXPECT_EQ(text, common::fromCp1251(c.bytes));
        }
    }
}

// The decoding looks each byte up; the converter decodes the whole text as one.
TEST(Cp1251Into, EveryByteGivesWhatTheConverterGives)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    QStringDecoder converter("windows-1251");
    const QString expected = converter.decode(everyByte);
    ASSERT_EQ(expected.size(), 256);
    EXPECT_EQ(common::fromCp1251(everyByte), expected);
}

} // namespace
