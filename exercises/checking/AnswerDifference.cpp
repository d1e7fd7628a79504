#include "AnswerDifference.h"

#include "ComparableAnswer.h"
#include "CyrillicSlips.h"
#include "WordVariants.h"

#include <algorithm>
#include <optional>

namespace {

constexpr qsizetype NearMissWordLength = 5;

struct Word {
    TextSpan span;  // in the text it was taken from
    QString folded; // lower case, one kind of apostrophe
    // The word as the checking reads it: a contraction written out ("i'm" is "i am"), one
    // spelling of a word written two ways, a number as digits; one or more words.
    QStringList read;
};

// A word as the checking reads it, and which word of the text it comes from.
struct ReadWord {
    QString text;
    std::size_t word;
};

std::vector<ReadWord> readWordsOf(const std::vector<Word> &words)
{
    std::vector<ReadWord> read;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const QString &part : words[i].read)
            read.push_back({part, i});
    }
    return read;
}

bool partsWords(QChar c)
{
    return c.isSpace() || c == u',';
}

bool isPunctuationAround(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == u'\u2026' || c == u'"'
           || c == u'\u201C' || c == u'\u201D' || c == u'\u00AB' || c == u'\u00BB' || c == u'(' || c == u')'
           || c == u'[' || c == u']';
}

// One character in, one out: an offset into a folded word therefore also holds in the span it came
// from.
QChar foldedLetter(QChar c)
{
    if (c == u'\u2019' || c == u'\u2018' || c == u'\u02BC' || c == u'`' || c == u'\u00B4')
        return u'\'';
    return c.toCaseFolded();
}

std::vector<Word> placedWordsOf(QStringView text)
{
    const QString latin = withLatinLookAlikes(text); // letter for letter, so the places hold
    std::vector<Word> words;
    qsizetype i = 0;
    while (i < text.size()) {
        if (partsWords(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !partsWords(text[end]))
            ++end;
        qsizetype start = i;
        qsizetype stop = end;
        while (start < stop && isPunctuationAround(text[start]))
            ++start;
        while (stop > start && isPunctuationAround(text[stop - 1]))
            --stop;
        if (stop > start) {
            Word word{{start, stop - start}, {}, {}};
            for (qsizetype c = start; c < stop; ++c)
                word.folded += foldedLetter(latin[c]);
            word.read = withOneFormOfWords(comparableAnswer(word.folded)).split(u' ', Qt::SkipEmptyParts);
            if (word.read.isEmpty())
                word.read << word.folded;
            words.push_back(std::move(word));
        }
        i = end;
    }
    return words;
}

// The letters of `typed` to mark when it is one letter off from `right`, as offsets
// into `typed`; none when the two are further apart.
std::optional<std::vector<TextSpan>> oneLetterOff(QStringView typed, QStringView right)
{
    // The mismatch stops at the end of the shorter word, so the slices below stay in range.
    const qsizetype common = std::mismatch(typed.begin(), typed.end(), right.begin(), right.end()).first - typed.begin();
    if (typed.size() == right.size()) {
        if (common == typed.size())
            return std::nullopt;
        if (typed.sliced(common + 1) == right.sliced(common + 1))
            return std::vector<TextSpan>{{common, 1}};
        // Two neighbours swapped: "huose" for "house" has common 1 and marks "uo".
        if (common + 1 < typed.size() && typed[common] == right[common + 1] && typed[common + 1] == right[common]
            && typed.sliced(common + 2) == right.sliced(common + 2))
            return std::vector<TextSpan>{{common, 2}};
        return std::nullopt;
    }
    // One letter too many: "housse" for "house" has common 4 and marks the second "s".
    if (typed.size() == right.size() + 1 && typed.sliced(common + 1) == right.sliced(common))
        return std::vector<TextSpan>{{common, 1}};
    if (typed.size() + 1 == right.size() && typed.sliced(common) == right.sliced(common + 1)) {
        // A dropped letter: the letters on either side of the gap.
        const qsizetype from = std::max<qsizetype>(0, common - 1);
        // "hose" for "house" has common 2 and marks "os"; a gap at either end of the word has just
        // one neighbour to mark.
        const qsizetype to = std::min(typed.size(), common + 1);
        return std::vector<TextSpan>{{from, to - from}};
    }
    return std::nullopt;
}

// The longest run of read words the two share in order, as pairs of indexes.
std::vector<std::pair<std::size_t, std::size_t>> sharedInOrder(const std::vector<ReadWord> &a, const std::vector<ReadWord> &b)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<int> table((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> int & { return table[i * (m + 1) + j]; };
    const auto same = [&](std::size_t i, std::size_t j) { return sameComparableWord(a[i].text, b[j].text); };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (same(i, j)) {
            pairs.emplace_back(i++, j++);
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

} // namespace

AnswerDifference differenceFrom(QStringView typed, QStringView right)
{
    const std::vector<Word> typedWords = placedWordsOf(typed);
    const std::vector<Word> rightWords = placedWordsOf(right);
    const std::vector<ReadWord> typedRead = readWordsOf(typedWords);
    const std::vector<ReadWord> rightRead = readWordsOf(rightWords);
    auto pairs = sharedInOrder(typedRead, rightRead);
    pairs.emplace_back(typedRead.size(), rightRead.size()); // the end closes the last stretch

    AnswerDifference difference;
    difference.sharedWords = static_cast<int>(pairs.size() - 1);
    difference.differentWords = static_cast<int>(typedRead.size() + rightRead.size()) - 2 * difference.sharedWords;
    // A typed word is marked where a part of it is not shared: a word the checking reads
    // as another ("I'm", "color") is not, once all of it is.
    std::vector<bool> wordMarked(typedWords.size(), false);
    int lettersOff = 0;
    std::size_t typedFrom = 0;
    std::size_t rightFrom = 0;
    std::vector<TextSpan> letters;
    for (const auto &[typedTo, rightTo] : pairs) {
        // Between two shared words: what the pupil wrote in place of the right words.
        if (typedTo - typedFrom == 1 && rightTo - rightFrom == 1) {
            const Word &word = typedWords[typedRead[typedFrom].word];
            const Word &meant = rightWords[rightRead[rightFrom].word];
            const bool wholeWords = word.read.size() == 1 && meant.read.size() == 1;
            const auto off = wholeWords && meant.folded.size() >= NearMissWordLength ? oneLetterOff(word.folded, meant.folded)
                                                                                   : std::nullopt;
            if (off) {
                for (const TextSpan &span : *off)
                    letters.push_back({word.span.start + span.start, span.length});
                ++lettersOff;
                typedFrom = typedTo + 1;
                rightFrom = rightTo + 1;
                continue;
            }
        }
        for (std::size_t i = typedFrom; i < typedTo; ++i)
            wordMarked[typedRead[i].word] = true;
        typedFrom = typedTo + 1;
        rightFrom = rightTo + 1;
    }
    for (std::size_t i = 0; i < typedWords.size(); ++i) {
        if (wordMarked[i])
            difference.marked.push_back(typedWords[i].span);
    }
    for (const TextSpan &span : letters) {
        const auto inMarkedWord = std::any_of(difference.marked.begin(), difference.marked.end(), [&](const TextSpan &word) {
            return span.start >= word.start && span.start < word.start + word.length;
        });
        if (!inMarkedWord)
            difference.marked.push_back(span);
    }
    std::sort(difference.marked.begin(), difference.marked.end(),
              [](const TextSpan &a, const TextSpan &b) { return a.start < b.start; });
    difference.nearMiss = lettersOff == 1 && difference.differentWords == 2;
    return difference;
}

// A near miss comes before an answer that merely lacks a word, although it counts 2 different
// words against 1. Equal differences give false both ways, as a strict ordering needs.
bool isCloser(const AnswerDifference &a, const AnswerDifference &b)
{
    if (a.nearMiss != b.nearMiss)
        return a.nearMiss;
    if (a.differentWords != b.differentWords)
        return a.differentWords < b.differentWords;
    return a.sharedWords > b.sharedWords;
}
