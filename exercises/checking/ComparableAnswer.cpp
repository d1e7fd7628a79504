#include "ComparableAnswer.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// Stand for a contraction with two readings; private-use characters, which a typed
// answer never keeps (see folded()).
constexpr char16_t IsOrHas = 0xE000;
constexpr char16_t WouldOrHad = 0xE001;

constexpr char16_t Apostrophe = u'\'';

constexpr bool isApostrophe(char16_t c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u2018' || c == u'\u02BC' || c == u'`' || c == u'\u00B4'
           || c == u'\u2032';
}

// Spaces part words, and so do commas: a comma left out or put in makes no answer wrong.
// (Spaces beyond ASCII are looked up in classOf().)
constexpr bool partsWords(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u',';
}

// What may end a sentence or a word without changing the answer.
constexpr bool isTrailingPunctuation(char16_t c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == u'\u2026';
}

// What may open a word: quotation marks and brackets.
constexpr bool isLeadingPunctuation(char16_t c)
{
    return c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\u00AB' || c == u'(' || c == u'[';
}

char16_t folded(char16_t c)
{
    if (c < 0x80) {
        if (c >= u'A' && c <= u'Z')
            return char16_t(c + (u'a' - u'A'));
        return c == u'`' ? Apostrophe : c;
    }
    if (isApostrophe(c))
        return Apostrophe;
    if (c == IsOrHas || c == WouldOrHad)
        return QChar::ReplacementCharacter;
    if (QChar::isSurrogate(char32_t(c)))
        return c; // the halves of a character outside the basic plane are kept as they are
    return static_cast<char16_t>(QChar::toCaseFolded(char32_t(c)));
}

// What a character is to the reading of an answer, looked up for the usual ASCII ones.
enum class CharacterClass : std::uint8_t { Plain, Parting, Quote, Closing };

constexpr std::array<CharacterClass, 128> AsciiClasses = [] {
    std::array<CharacterClass, 128> classes{};
    for (char16_t c = 0; c < 128; ++c) {
        if (partsWords(c))
            classes[c] = CharacterClass::Parting;
        else if (isApostrophe(c))
            classes[c] = CharacterClass::Quote;
        else if (isTrailingPunctuation(c))
            classes[c] = CharacterClass::Closing;
    }
    return classes;
}();

constexpr std::array<char16_t, 128> AsciiFolded = [] {
    std::array<char16_t, 128> folded{};
    for (char16_t c = 0; c < 128; ++c)
        folded[c] = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c == u'`' ? Apostrophe : c;
    return folded;
}();

CharacterClass classOf(char16_t c)
{
    if (c < 0x80)
        return AsciiClasses[c];
    if (QChar::isSpace(char32_t(c)))
        return CharacterClass::Parting;
    if (isApostrophe(c))
        return CharacterClass::Quote;
    return isTrailingPunctuation(c) ? CharacterClass::Closing : CharacterClass::Plain;
}

template <std::size_t N>
bool isOneOf(std::u16string_view text, const std::array<std::u16string_view, N> &words)
{
    return std::find(words.begin(), words.end(), text) != words.end();
}

// The verbs that take "n't" and keep their own form before "not".
constexpr std::array<std::u16string_view, 18> NegatedVerbs{
    u"do", u"does", u"did", u"is", u"are", u"was", u"were", u"have", u"has", u"had",
    u"would", u"should", u"could", u"must", u"need", u"might", u"dare", u"ought"};

// The words after which "'s" is "is" or "has"; after a name or a noun it is the possessive.
constexpr std::array<std::u16string_view, 12> ShortenedSubjects{
    u"he", u"she", u"it", u"that", u"there", u"here", u"what", u"where", u"who", u"how", u"when", u"why"};

constexpr char16_t IsOrHasWord[] = {u' ', IsOrHas};
constexpr char16_t WouldOrHadWord[] = {u' ', WouldOrHad};

// How a contraction is written out: the first `keep` characters of the word, then `append`.
struct Expansion {
    std::size_t keep = 0;
    std::u16string_view append;
};

// The full form of `word` (folded, without its punctuation); none when it is no contraction.
std::optional<Expansion> expansionOf(std::u16string_view word)
{
    if (word == u"cannot")
        return Expansion{3, u" not"};
    const auto withSuffix = [&](std::u16string_view suffix) {
        return word.size() > suffix.size() && word.ends_with(suffix);
    };
    if (withSuffix(u"n't")) {
        const std::u16string_view verb = word.substr(0, word.size() - 3);
        if (verb == u"ca")
            return Expansion{0, u"can not"};
        if (verb == u"wo")
            return Expansion{0, u"will not"};
        if (verb == u"sha")
            return Expansion{0, u"shall not"};
        if (isOneOf(verb, NegatedVerbs))
            return Expansion{verb.size(), u" not"};
        return std::nullopt;
    }
    if (word == u"i'm")
        return Expansion{1, u" am"};
    if (word == u"let's")
        return Expansion{3, u" us"};
    if (withSuffix(u"'re"))
        return Expansion{word.size() - 3, u" are"};
    if (withSuffix(u"'ve"))
        return Expansion{word.size() - 3, u" have"};
    if (withSuffix(u"'ll"))
        return Expansion{word.size() - 3, u" will"};
    if (withSuffix(u"'d"))
        return Expansion{word.size() - 2, std::u16string_view(WouldOrHadWord, 2)};
    if (withSuffix(u"'s") && isOneOf(word.substr(0, word.size() - 2), ShortenedSubjects))
        return Expansion{word.size() - 2, std::u16string_view(IsOrHasWord, 2)};
    return std::nullopt;
}

// Builds a comparable form in a buffer that the caller sizes by capacityFor(): a word
// grows by at most three characters ("won't" is "will not") and only a word of three
// or more grows, so the form is at most twice as long as the answer.
class ComparableWriter {
public:
    static qsizetype capacityFor(qsizetype typedLength) { return 2 * typedLength + 8; }

    explicit ComparableWriter(char16_t *out) : m_out(out) {}

    // One pass over the answer, folding each character as it is written; a word is looked
    // at again only when it is over, and only for its ends and apostrophes. The state of
    // the pass lives in locals, so that the loop keeps it in registers.
    void write(QStringView typed)
    {
        const char16_t *in = typed.utf16();
        const char16_t *const end = in + typed.size();
        char16_t *const out = m_out;
        qsizetype size = 0;
        while (in != end) {
            if (classOf(*in) == CharacterClass::Parting) {
                ++in;
                continue;
            }
            const qsizetype wordStart = size;
            if (size > 0)
                out[size++] = u' ';
            const qsizetype first = size;
            bool apostrophe = false;
            for (; in != end; ++in) {
                const char16_t c = *in;
                char16_t f;
                if (c < 0x80) {
                    if (AsciiClasses[c] == CharacterClass::Parting)
                        break;
                    f = AsciiFolded[c];
                } else {
                    if (classOf(c) == CharacterClass::Parting)
                        break;
                    f = folded(c);
                }
                apostrophe |= f == Apostrophe;
                out[size++] = f;
            }
            // Most words are plain: no contraction, no punctuation of their own to move.
            const char16_t opening = out[first];
            const qsizetype length = size - first;
            const bool mayBeCannot = length >= 6 && (opening == u'c' || isLeadingPunctuation(opening));
            if (apostrophe || mayBeCannot || isTrailingPunctuation(opening))
                size = endWord(wordStart, size);
        }
        // The end of the answer: its final punctuation, and spaces left before it.
        while (size > 0 && (isTrailingPunctuation(out[size - 1]) || out[size - 1] == u' '))
            --size;
        m_size = size;
    }

    qsizetype size() const { return m_size; }
    bool hasTwoReadings() const { return m_twoReadings; }

private:
    // Ends the word written from `wordStart` (its space, or its first character) to
    // `size`; returns the size after it.
    qsizetype endWord(qsizetype wordStart, qsizetype size)
    {
        qsizetype start = wordStart > 0 ? wordStart + 1 : 0; // past the space
        const bool punctuationOnly = std::all_of(m_out + start, m_out + size, isTrailingPunctuation);
        if (punctuationOnly) {
            if (wordStart == 0)
                return size;
            // A word of punctuation only belongs to the word before it: "Hello !".
            std::copy(m_out + start, m_out + size, m_out + wordStart);
            return size - 1;
        }
        qsizetype coreStart = start;
        while (coreStart < size && isLeadingPunctuation(m_out[coreStart]))
            ++coreStart;
        qsizetype coreEnd = size;
        while (coreEnd > coreStart && isTrailingPunctuation(m_out[coreEnd - 1]))
            --coreEnd;
        const std::u16string_view core(m_out + coreStart, static_cast<std::size_t>(coreEnd - coreStart));
        // Every contraction has an apostrophe, but for "cannot".
        if (core.size() < 3 || (core.find(Apostrophe) == core.npos && core != u"cannot"))
            return size;
        const auto expansion = expansionOf(core);
        if (!expansion)
            return size;
        // The punctuation after the word goes after its full form.
        QVarLengthArray<char16_t, 16> tail(m_out + coreEnd, m_out + size);
        size = coreStart + static_cast<qsizetype>(expansion->keep);
        for (char16_t c : expansion->append)
            m_out[size++] = c;
        for (char16_t c : tail)
            m_out[size++] = c;
        m_twoReadings = m_twoReadings || expansion->append.back() == IsOrHas || expansion->append.back() == WouldOrHad;
        return size;
    }

    char16_t *m_out;
    qsizetype m_size = 0;
    bool m_twoReadings = false;
};

QStringView firstWord(QStringView text)
{
    const qsizetype space = text.indexOf(u' ');
    return space < 0 ? text : text.first(space);
}

// One word of two comparable forms, where either may be a contraction with two readings
// followed by punctuation: "\uE000." matches "is." and "has.".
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

bool sameWordByWord(QStringView left, QStringView right)
{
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

bool hasTwoReadings(QStringView text)
{
    return text.contains(QChar(IsOrHas)) || text.contains(QChar(WouldOrHad));
}

} // namespace

QString comparableAnswer(QStringView typed)
{
    QString out(ComparableWriter::capacityFor(typed.size()), Qt::Uninitialized);
    ComparableWriter writer(reinterpret_cast<char16_t *>(out.data()));
    writer.write(typed);
    out.truncate(writer.size());
    return out;
}

bool sameComparableAnswer(QStringView left, QStringView right)
{
    if (left == right)
        return true;
    if (!hasTwoReadings(left) && !hasTwoReadings(right))
        return false;
    return sameWordByWord(left, right);
}

bool sameComparableWord(QStringView left, QStringView right)
{
    return sameWord(left, right);
}

ComparableKey::ComparableKey(QStringView right) : m_text(comparableAnswer(right)), m_twoReadings(hasTwoReadings(m_text)) {}

bool ComparableKey::matchesAnyOf(const std::vector<ComparableKey> &keys, QStringView typed)
{
    // On the stack for any answer that an answer field takes.
    QVarLengthArray<char16_t, 2 * 1024 + 8> buffer(ComparableWriter::capacityFor(typed.size()));
    ComparableWriter writer(buffer.data());
    writer.write(typed);
    const QStringView answer(buffer.data(), writer.size());
    if (answer.isEmpty())
        return false;
    return std::any_of(keys.begin(), keys.end(), [&](const ComparableKey &key) {
        if (answer == key.m_text)
            return true;
        return (writer.hasTwoReadings() || key.m_twoReadings) && sameWordByWord(answer, key.m_text);
    });
}
