/*
 * Brings a comparable answer to one spelling per word, so that a key and a typed answer that
 * differ just in British or American spelling, or in digits or number words, become equal texts.
 * The answer is cut at its spaces; each word is parted from the punctuation after it, looked up in
 * the spelling table, then read as a number, and written out again with its mark. Words found in
 * neither way go out as they came. The input must already be folded to small letters, because the
 * words are compared letter by letter.
 */
#include "WordVariants.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The position of a word is its value, so the order must not change: "seven" is at 7.
constexpr std::array<std::u16string_view, 20> Units{
    u"zero", u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine", u"ten",
    u"eleven", u"twelve", u"thirteen", u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};

// Position i stands for 20 + 10 * i: "forty" is at 2 and gives 40.
constexpr std::array<std::u16string_view, 8> Tens{u"twenty", u"thirty", u"forty", u"fifty",
                                                  u"sixty", u"seventy", u"eighty", u"ninety"};

// American spelling, British spelling: the comparable form takes the British one.
constexpr std::pair<std::u16string_view, std::u16string_view> Spellings[] = {
    {u"color", u"colour"}, {u"colors", u"colours"}, {u"colored", u"coloured"}, {u"colorful", u"colourful"},
    {u"favorite", u"favourite"}, {u"favorites", u"favourites"}, {u"favor", u"favour"},
    {u"math", u"maths"}, {u"center", u"centre"}, {u"centers", u"centres"}, {u"gray", u"grey"},
    {u"theater", u"theatre"}, {u"theaters", u"theatres"}, {u"neighbor", u"neighbour"},
    {u"neighbors", u"neighbours"}, {u"harbor", u"harbour"}, {u"behavior", u"behaviour"},
    {u"flavor", u"flavour"}, {u"honor", u"honour"}, {u"humor", u"humour"},
    {u"traveling", u"travelling"}, {u"traveled", u"travelled"}, {u"traveler", u"traveller"},
    {u"travelers", u"travellers"}, {u"jewelry", u"jewellery"}, {u"pajamas", u"pyjamas"},
    {u"liter", u"litre"}, {u"liters", u"litres"}, {u"meters", u"metres"}, {u"kilometer", u"kilometre"},
    {u"kilometers", u"kilometres"}, {u"centimeter", u"centimetre"}, {u"centimeters", u"centimetres"},
    {u"catalog", u"catalogue"}, {u"dialog", u"dialogue"}, {u"cozy", u"cosy"}, {u"donut", u"doughnut"},
    {u"realize", u"realise"}, {u"organize", u"organise"}, {u"recognize", u"recognise"},
    {u"apologize", u"apologise"}, {u"practicing", u"practising"}, {u"mustache", u"moustache"},
};

// Built at the first call and shared by later ones. The keys are whole words, so a plural or
// another form is found just when it has a pair of its own.
const QHash<QString, QString> &spellingTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> built;
        for (const auto &[american, british] : Spellings)
            built.insert(QString::fromUtf16(american.data(), qsizetype(american.size())),
                         QString::fromUtf16(british.data(), qsizetype(british.size())));
        return built;
    }();
    return table;
}

template <std::size_t N>
std::optional<int> indexIn(QStringView word, const std::array<std::u16string_view, N> &words)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (word == QStringView(words[i].data(), qsizetype(words[i].size())))
            return int(i);
    }
    return std::nullopt;
}

std::optional<int> unitValue(QStringView word)
{
    return indexIn(word, Units);
}

std::optional<int> tensValue(QStringView word)
{
    const auto index = indexIn(word, Tens);
    return index ? std::optional<int>(20 + 10 * *index) : std::nullopt;
}

// The number a single word names: "seven", "forty", "forty-two".
std::optional<int> numberOfWord(QStringView word)
{
    if (const auto unit = unitValue(word))
        return unit;
    if (const auto tens = tensValue(word))
        return tens;
    // "forty-two" is 40 + 2, while "forty-twelve" and "forty-zero" fail the range below and are no
    // number.
    const qsizetype hyphen = word.indexOf(u'-');
    if (hyphen > 0) {
        const auto tens = tensValue(word.first(hyphen));
        const auto unit = unitValue(word.sliced(hyphen + 1));
        if (tens && unit && *unit >= 1 && *unit <= 9)
            return *tens + *unit;
    }
    if (word == u"hundred")
        return 100;
    return std::nullopt;
}

// The same marks that comparableAnswer() strips from the end of an answer; inside an answer they
// are still on their words.
bool isTrailingMark(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == u'\u2026';
}

// A word split from the punctuation after it ("eleven." inside an answer keeps its mark).
struct WordAndMark {
    QString core;
    QString mark;
};

// A word made of marks alone gives an empty core, which matches no table, so it goes out
// unchanged.
WordAndMark split(const QString &word)
{
    qsizetype end = word.size();
    while (end > 0 && isTrailingMark(word[end - 1]))
        --end;
    return {word.first(end), word.sliced(end)};
}

} // namespace

QString withOneFormOfWords(const QString &comparable)
{
    const QStringList words = comparable.split(u' ');
    QStringList out;
    out.reserve(words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        WordAndMark word = split(words[i]);
        if (const auto found = spellingTable().constFind(word.core); found != spellingTable().constEnd()) {
            out << found.value() + word.mark;
            continue;
        }
        auto number = numberOfWord(word.core);
        if (!number) {
            // Digits come this way too: "21" is already in the form that number words are brought
            // to.
            out << words[i];
            continue;
        }
        // "twenty one" is one number; "a hundred" and "one hundred" are 100.
        if (word.mark.isEmpty() && i + 1 < words.size() && *number >= 20 && *number % 10 == 0 && *number < 100) {
            // The unit may carry the mark of the whole number: "twenty one." becomes "21.". A mark
            // after the tens, as in "twenty. one", keeps them two numbers.
            const WordAndMark next = split(words[i + 1]);
            const auto unit = unitValue(next.core);
            if (unit && *unit >= 1 && *unit <= 9) {
                *number += *unit;
                word.mark = next.mark;
                // The unit is part of the number now; without this step the loop would write it a
                // second time.
                ++i;
            }
        }
        // By now "one" has gone out as "1", so the check on "1" is what joins "one hundred". Other
        // counts stay in front: "two hundred" gives "2 100".
        if (*number == 100 && !out.isEmpty() && (out.back() == u"a" || out.back() == u"1"))
            out.removeLast();
        out << QString::number(*number) + word.mark;
    }
    return out.join(u' ');
}
