// espeak-ng's IPA of a word the model's dictionary lacks, as the model's phones.

#include "IpaToModelPhones.h"

#include <gtest/gtest.h>

// Each row passes one IPA string to modelPhonesOfIpa and compares the result with the model's
// phones joined by single spaces. Symbols may be spaced or run together, so "ʃˈiːp" must split
// into SH, IY and P.
TEST(IpaToModelPhones, MapsEspeakSymbolsToTheNearestPhones)
{
    // One symbol may give two phones, as syllabic n gives AH N. An unmapped symbol vanishes
    // without leaving a gap, and input with nothing to map gives an empty string.
    const struct {
        const char *name;
        QString ipa;
        QString phones;
    } cases[] = {
        {"stress dropped", QStringLiteral("m ˈæ θ s"), QStringLiteral("M AE TH S")},
        {"long vowel and diphthong", QStringLiteral("θ ˈɜː z d eɪ"), QStringLiteral("TH ER Z D EY")},
        {"r-coloured schwa, voiced th, IPA g", QStringLiteral("ɡ ɹ ˈæ n d m ʌ ð ɚ"), QStringLiteral("G R AE N D M AH DH ER")},
        {"vowel with r as one symbol", QStringLiteral("ʌ p s t ˈɛɹ z"), QStringLiteral("AH P S T EH R Z")},
        {"affricates", QStringLiteral("tʃ ˈɪ l d ɹ ə n dʒ"), QStringLiteral("CH IH L D R AH N JH")},
        {"flap as t", QStringLiteral("w ˈɔː ɾ ɚ"), QStringLiteral("W AO T ER")},
        {"symbols run together", QStringLiteral("ʃˈiːp"), QStringLiteral("SH IY P")},
        {"British long vowel with r", QStringLiteral("k ˈɑːɹ"), QStringLiteral("K AA R")},
        {"syllabic n", QStringLiteral("b ˈʌ t n̩"), QStringLiteral("B AH T AH N")},
        {"a symbol without a phone left out", QStringLiteral("ʘ ˈæ t"), QStringLiteral("AE T")},
        {"nothing that maps", QStringLiteral("ˈ ʘ"), QString()},
    };
    for (const auto &row : cases)
        EXPECT_EQ(modelPhonesOfIpa(row.ipa), row.phones) << row.name;
}
