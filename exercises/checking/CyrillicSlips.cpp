/*
 * Repairs answers typed partly or wholly with the wrong keyboard layout. Two pairs of parallel
 * strings hold the replacements, and mapped() swaps each character it finds in the first string of
 * a pair for the one at the same position in the second. The look-alike repair asks
 * hasLatinLetter() first, while the layout repair runs unconditionally.
 */
#include "CyrillicSlips.h"

#include <algorithm>
#include <string_view>

namespace {

bool isLatin(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic && c.isLetter();
}

// Cyrillic look-alikes and the Latin letters they stand for, in the same order.
constexpr std::u16string_view LookAlikes = u"аеорсухкмтнвАЕОРСУХКМТНВ";
constexpr std::u16string_view LookedLike = u"aeopcyxkmthbAEOPCYXKMTHB";

// The Russian layout's letters and the keys of the English layout they sit on.
constexpr std::u16string_view RussianKeys = u"йцукенгшщзхъфывапролджэячсмитьбюё"
                                            u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
constexpr std::u16string_view EnglishKeys = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`"
                                            u"QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";

// A position found in one string indexes the other, so a shorter second string would be read past
// its end.
static_assert(LookAlikes.size() == LookedLike.size());
static_assert(RussianKeys.size() == EnglishKeys.size());

QString mapped(QStringView text, std::u16string_view from, std::u16string_view to)
{
    QString out = text.toString();
    for (QChar &c : out) {
        const std::size_t at = from.find(c.unicode());
        if (at != from.npos)
            c = QChar(to[at]);
    }
    return out;
}

} // namespace

bool hasLatinLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isLatin);
}

bool isWhollyCyrillic(QStringView text)
{
    bool cyrillic = false;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        if (!isCyrillic(c))
            return false;
        cyrillic = true;
    }
    // Text without letters, such as "12!", gets here with the flag still false.
    return cyrillic;
}

QString withLatinLookAlikes(QStringView typed)
{
    // Without this check a Russian answer would be garbled: «нет» would come out as "het".
    if (!hasLatinLetter(typed))
        return typed.toString();
    return mapped(typed, LookAlikes, LookedLike);
}

QString asTypedOnEnglishLayout(QStringView typed)
{
    return mapped(typed, RussianKeys, EnglishKeys);
}
