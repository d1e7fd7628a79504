// Decoding into a text whose storage serves again gives what decoding afresh gives,
// whatever the text held before.

#include "Cp1251.h"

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

} // namespace
