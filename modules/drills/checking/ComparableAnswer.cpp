#include "ComparableAnswer.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Stand for a contraction with two readings; private-use characters, which a typed
// answer never keeps (see folded()).
constexpr char16_t IsOrHas = 0xE000;
constexpr char16_t WouldOrHad = 0xE001;

constexpr char16_t Apostrophe = u'\'';

bool isApostrophe(char16_t c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u2018' || c == u'\u02BC' || c == u'`' || c == u'\u00B4'
           || c == u'\u2032';
}

// What may end a sentence or a word without changing the answer.
bool isTrailingPunctuation(char16_t c)
{
    return c == u'.' || c == u',' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == u'\u2026';
}

// What may open a word: quotation marks and brackets.
bool isLeadingPunctuation(char16_t c)
{
    return c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\u00AB' || c == u'(' || c == u'[';
}

char16_t folded(char16_t c)
{
    if (isApostrophe(c))
        return Apostrophe;
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    if (c == IsOrHas || c == WouldOrHad)
        return QChar::ReplacementCharacter;
    if (QChar::isSurrogate(c))
        return c; // the halves of a character outside the basic plane are kept as they are
    return static_cast<char16_t>(QChar::toCaseFolded(char32_t(c)));
}

bool equals(QStringView text, std::u16string_view word)
{
    return text.size() == qsizetype(word.size()) && std::equal(word.begin(), word.end(), text.utf16());
}

template <std::size_t N>
bool isOneOf(QStringView text, const std::array<std::u16string_view, N> &words)
{
    return std::any_of(words.begin(), words.end(), [&](std::u16string_view word) { return equals(text, word); });
}

// The verbs that take "n't" and keep their own form before "not".
constexpr std::array<std::u16string_view, 18> NegatedVerbs{
    u"do", u"does", u"did", u"is", u"are", u"was", u"were", u"have", u"has", u"had",
    u"would", u"should", u"could", u"must", u"need", u"might", u"dare", u"ought"};

// The words after which "'s" is "is" or "has"; after a name or a noun it is the possessive.
constexpr std::array<std::u16string_view, 12> ShortenedSubjects{
    u"he", u"she", u"it", u"that", u"there", u"here", u"what", u"where", u"who", u"how", u"when", u"why"};

// A contraction's full form, or empty when `word` (folded, without its punctuation) is none.
QString expanded(QStringView word)
{
    const auto withSuffix = [&](QStringView suffix) { return word.size() > suffix.size() && word.endsWith(suffix); };
    if (equals(word, u"cannot"))
        return QStringLiteral("can not");
    if (!word.contains(Apostrophe))
        return {};
    if (withSuffix(u"n't")) {
        const QStringView verb = word.chopped(3);
        if (equals(verb, u"ca"))
            return QStringLiteral("can not");
        if (equals(verb, u"wo"))
            return QStringLiteral("will not");
        if (equals(verb, u"sha"))
            return QStringLiteral("shall not");
        if (isOneOf(verb, NegatedVerbs))
            return verb.toString() + QStringLiteral(" not");
        return {};
    }
    const auto joined = [&](qsizetype suffixLength, QStringView full) {
        return word.chopped(suffixLength).toString() + u' ' + full.toString();
    };
    if (equals(word, u"i'm"))
        return QStringLiteral("i am");
    if (equals(word, u"let's"))
        return QStringLiteral("let us");
    if (withSuffix(u"'re"))
        return joined(3, u"are");
    if (withSuffix(u"'ve"))
        return joined(3, u"have");
    if (withSuffix(u"'ll"))
        return joined(3, u"will");
    if (withSuffix(u"'d"))
        return joined(2, QStringView(&WouldOrHad, 1));
    if (withSuffix(u"'s") && isOneOf(word.chopped(2), ShortenedSubjects))
        return joined(2, QStringView(&IsOrHas, 1));
    return {};
}

// Writes a word of the typed answer (its characters between spaces) into `out`, folded,
// its contraction written out in full.
void appendWord(QString &out, QStringView typedWord)
{
    // A word of punctuation only belongs to the word before it: "Hello , Tom".
    const bool punctuationOnly = std::all_of(typedWord.begin(), typedWord.end(),
                                             [](QChar c) { return isTrailingPunctuation(c.unicode()); });
    if (!out.isEmpty() && !punctuationOnly)
        out += u' ';
    const qsizetype start = out.size();
    for (QChar c : typedWord)
        out += QChar(folded(c.unicode()));
    if (punctuationOnly)
        return;

    qsizetype coreStart = start;
    while (coreStart < out.size() && isLeadingPunctuation(out.at(coreStart).unicode()))
        ++coreStart;
    qsizetype coreEnd = out.size();
    while (coreEnd > coreStart && isTrailingPunctuation(out.at(coreEnd - 1).unicode()))
        --coreEnd;
    const QStringView core = QStringView(out).sliced(coreStart, coreEnd - coreStart);
    if (core.size() < 3)
        return;
    const QString full = expanded(core);
    if (!full.isEmpty())
        out.replace(coreStart, coreEnd - coreStart, full);
}

QStringView firstWord(QStringView text)
{
    const qsizetype space = text.indexOf(u' ');
    return space < 0 ? text : text.first(space);
}

// One word of two comparable forms, where either may be a contraction with two readings
// followed by punctuation: "\uE000," matches "is," and "has,".
bool sameWord(QStringView left, QStringView right)
{
    if (left == right)
        return true;
    const auto readsAs = [](QStringView contracted, QStringView full) {
        if (contracted.isEmpty())
            return false;
        const QStringView rest = contracted.sliced(1);
        const auto either = [&](QStringView first, QStringView second) {
            return (full.startsWith(first) && full.sliced(first.size()) == rest)
                   || (full.startsWith(second) && full.sliced(second.size()) == rest);
        };
        switch (contracted.front().unicode()) {
        case IsOrHas: return either(u"is", u"has");
        case WouldOrHad: return either(u"would", u"had");
        default: return false;
        }
    };
    return readsAs(left, right) || readsAs(right, left);
}

bool hasTwoReadings(QStringView text)
{
    return text.contains(QChar(IsOrHas)) || text.contains(QChar(WouldOrHad));
}

} // namespace

QString comparableAnswer(QStringView typed)
{
    QString out;
    out.reserve(typed.size() + 16);
    qsizetype i = 0;
    // Commas part words as spaces do: a comma left out or put in makes no answer wrong.
    const auto parts = [&](qsizetype at) { return typed[at].isSpace() || typed[at] == u','; };
    while (i < typed.size()) {
        while (i < typed.size() && parts(i))
            ++i;
        const qsizetype wordStart = i;
        while (i < typed.size() && !parts(i))
            ++i;
        if (i > wordStart)
            appendWord(out, typed.sliced(wordStart, i - wordStart));
    }
    // The end of the answer: its final punctuation, and spaces left before it.
    qsizetype end = out.size();
    while (end > 0 && (isTrailingPunctuation(out.at(end - 1).unicode()) || out.at(end - 1) == u' '))
        --end;
    out.truncate(end);
    return out;
}

bool sameComparableAnswer(QStringView left, QStringView right)
{
    if (left == right)
        return true;
    if (!hasTwoReadings(left) && !hasTwoReadings(right))
        return false;
    while (!left.isEmpty() && !right.isEmpty()) {
        const QStringView leftWord = firstWord(left);
        const QStringView rightWord = firstWord(right);
        if (!sameWord(leftWord, rightWord))
            return false;
        left = left.sliced(std::min(left.size(), leftWord.size() + 1));
        right = right.sliced(std::min(right.size(), rightWord.size() + 1));
    }
    return left.isEmpty() && right.isEmpty();
}
