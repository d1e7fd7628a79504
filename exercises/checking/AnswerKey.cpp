/*
 * Judges a typed answer against a list of right answers and, when it is wrong, finds where it
 * departs from the nearest of them. The constructor prepares what matching needs: comparable keys,
 * forms with one spelling per word and the leads the reading allows, and the capitalised names.
 * check() asks accepts() first, which tries the plain comparison and then every reading from
 * typedReadings(). Only a refused answer goes on to the keyboard layout test and to
 * differenceFrom(), which supplies the marks. The checking methods are const and work from what
 * the constructor stored.
 */
#include "AnswerKey.h"

#include "CyrillicSlips.h"
#include "WordVariants.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The words after which "'s" is read as "is" or "has" already by comparableAnswer(), and
// "let's", which is "let us".
const QSet<QString> &pronounsWithS()
{
    static const QSet<QString> words{QStringLiteral("he"),    QStringLiteral("she"),   QStringLiteral("it"),
                                     QStringLiteral("that"),  QStringLiteral("there"), QStringLiteral("here"),
                                     QStringLiteral("what"),  QStringLiteral("where"), QStringLiteral("who"),
                                     QStringLiteral("how"),   QStringLiteral("when"),  QStringLiteral("why"),
                                     QStringLiteral("let")};
    return words;
}

// Past participles that do not end in "-ed", after which "'s" may be "has".
const QSet<QString> &irregularParticiples()
{
    static const QSet<QString> words = [] {
        QSet<QString> built;
        for (const char *word :
             {"got", "gotten", "been", "gone", "done", "seen", "had", "made", "taken", "written", "eaten", "given",
              "come", "become", "known", "left", "lost", "read", "bought", "brought", "found", "told", "said",
              "heard", "met", "put", "won", "swum", "flown", "broken", "spoken", "forgotten", "chosen", "driven",
              "ridden", "drunk", "sung", "begun", "run", "sent", "spent", "built", "kept", "slept", "felt",
              "taught", "thought", "caught", "drawn", "grown", "thrown", "shown", "worn", "woken", "fallen", "sat",
              "stood", "understood", "forgiven", "hidden", "held", "lent", "paid", "sold", "shut", "cut", "hurt"})
            built.insert(QString::fromLatin1(word));
        return built;
    }();
    return words;
}

const std::array<QString, 3> &articles()
{
    static const std::array<QString, 3> words{QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("the")};
    return words;
}

bool startsWithArticle(const QString &comparable)
{
    // The blank after the article keeps words such as "another" or "theme" from counting as one;
    // an article standing alone does not count either.
    return std::any_of(articles().begin(), articles().end(),
                       [&](const QString &article) { return comparable.startsWith(article + u' '); });
}

bool mayFollowHas(const QString &word)
{
    const QString folded = word.toCaseFolded();
    // The length test keeps three-letter words such as "red" and "bed" from passing as
    // participles. With no following word the argument is empty and the result is false.
    return irregularParticiples().contains(folded) || (folded.size() > 3 && folded.endsWith(QStringLiteral("ed")));
}

constexpr int NounReadingsLimit = 3; // the "'s" of the first three nouns are read each way

// Right answers and typed readings both have to pass through here, or sameComparableAnswer() would
// compare words in different spellings.
QString oneForm(QStringView text)
{
    return withOneFormOfWords(comparableAnswer(text));
}

bool endsSentence(QStringView word)
{
    return word.endsWith(u'.') || word.endsWith(u'!') || word.endsWith(u'?');
}

// A word without the punctuation around it and without an ending after an apostrophe:
// "Anna's," is "Anna", "i'm" is "i".
QString bareWord(QStringView word)
{
    static const QRegularExpression apostrophe(QStringLiteral("['’ʼ`].*$"));
    QString bare = word.toString();
    bare.remove(apostrophe);
    qsizetype start = 0;
    // Leading digits go too, while trailing ones stay: "(B2)." gives "B2" and "3rd" gives "rd". A
    // plain number, or a word that opens with an apostrophe, ends up empty, so callers test for
    // that before using front().
    while (start < bare.size() && !bare[start].isLetter())
        ++start;
    qsizetype end = bare.size();
    while (end > start && !bare[end - 1].isLetterOrNumber())
        --end;
    return bare.sliced(start, end - start);
}

QStringList wordsOf(QStringView text)
{
    static const QRegularExpression parting(QStringLiteral("[\\s,]+"));
    return text.toString().split(parting, Qt::SkipEmptyParts);
}

} // namespace

// Returns the answer itself first, then variants with a noun's "'s" written out, since it may be a
// possessive or a verb. "Anna's got" gives "Anna's got", "Anna is got" and "Anna has got"; the
// senseless ones do no harm, as they only have to match a right answer.
QStringList typedReadings(QStringView typed)
{
    static const QRegularExpression nounS(QStringLiteral("\\b([A-Za-z]+)['’ʼ`]s\\b(\\s+([A-Za-z]+))?"));
    // The range stops one character short of the end so that typed[at + 1] exists; for an empty
    // answer it is empty.
    QStringList readings{withLatinLookAlikes(typed)};
    // Most answers have no "'s" at all: the search for one is left out for them.
    const bool apostropheS = std::any_of(typed.begin(), typed.end() - std::min<qsizetype>(typed.size(), 1), [&](const QChar &c) {
        const qsizetype at = &c - typed.begin();
        return (c == u'\'' || c == u'\u2019' || c == u'\u02BC' || c == u'`') && typed[at + 1].toLower() == u's';
    });
    if (!apostropheS)
        return readings;
    int nouns = 0;
    // The search runs on the text with Latin look-alikes because the pattern knows only Latin
    // letters.
    QRegularExpressionMatchIterator found = nounS.globalMatch(readings.front());
    // From the last match back, so that the places of the earlier ones hold.
    std::vector<QRegularExpressionMatch> matches;
    while (found.hasNext())
        matches.push_back(found.next());
    std::reverse(matches.begin(), matches.end());
    for (const QRegularExpressionMatch &match : matches) {
        if (pronounsWithS().contains(match.captured(1).toCaseFolded()))
            continue;
        // The matches come last first, so the limit counts nouns from the end of the answer;
        // skipped pronouns do not use it up.
        if (++nouns > NounReadingsLimit)
            break;
        const qsizetype from = match.capturedEnd(1);
        QStringList readAs{QStringLiteral(" is")};
        if (mayFollowHas(match.captured(3)))
            readAs << QStringLiteral(" has");
        QStringList more;
        // Each noun doubles the list, or triples it where "has" is possible, so three nouns give
        // at most 27 readings. The new ones are gathered apart because the list must not grow
        // while it is being walked.
        for (const QString &reading : std::as_const(readings)) {
            for (const QString &verb : readAs)
                more << QString(reading).replace(from, 2, verb);
        }
        readings << more;
    }
    return readings;
}

AnswerKey::AnswerKey(QStringList rightAnswers, QStringList compactForm) : AnswerKey(std::move(rightAnswers))
{
    // The comparison uses m_written because rightAnswers has already been moved from.
    if (compactForm != m_written)
        m_compact = std::move(compactForm);
}

AnswerKey::AnswerKey(QStringList rightAnswers, KeyReading reading)
    : m_written(std::move(rightAnswers)), m_reading(reading)
{
    m_comparable.reserve(static_cast<std::size_t>(m_written.size()));
    for (const QString &right : std::as_const(m_written)) {
        m_comparable.emplace_back(right);
        const QString form = oneForm(right);
        m_oneForm << form;
        // The "to" is optional in both directions: "go" also admits "to go", and "to go" also
        // admits "go".
        if (reading.infinitive)
            m_oneForm << (form.startsWith(QStringLiteral("to ")) ? form.sliced(3) : QStringLiteral("to ") + form);
        // An article may be added but not left out: "cat" also admits "a cat", "an cat" and "the
        // cat", while "a cat" gains no further form.
        if (reading.article && !startsWithArticle(form)) {
            for (const QString &article : articles())
                m_oneForm << article + u' ' + form;
        }
        m_english = m_english || hasLatinLetter(right);

        const QStringList words = wordsOf(right);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const bool startsSentence = i == 0 || endsSentence(words[i - 1]);
            const QString bare = bareWord(words[i]);
            // A capital that opens a sentence proves nothing, so "We saw Paris" yields only
            // "paris". An answer of one word has no other evidence, and its capital counts. "I" is
            // left out because needsCapitalsNote() tests for it separately.
            if (!bare.isEmpty() && bare.front().isUpper() && (!startsSentence || words.size() == 1) && bare != u"I")
                m_names.insert(bare.toCaseFolded());
        }
    }
    m_oneForm.removeDuplicates();
    m_oneForm.removeAll(QString());
}

bool AnswerKey::accepts(QStringView typed) const
{
    // The limit comes before any comparison, as the work below is repeated for each reading and
    // each stored form.
    if (typed.size() > AnswerLengthLimit)
        return false;
    if (ComparableKey::matchesAnyOf(m_comparable, typed))
        return true;
    for (const QString &reading : typedReadings(typed)) {
        const QString form = oneForm(reading);
        if (form.isEmpty())
            continue;
        const bool matches = std::any_of(m_oneForm.begin(), m_oneForm.end(),
                                         [&](const QString &right) { return sameComparableAnswer(form, right); });
        if (matches)
            return true;
    }
    return false;
}

// True when a word that needs a capital begins with a small letter: "i", also within "i'm", or one
// of m_names. Other small letters, even at the start of a sentence, are passed over.
bool AnswerKey::needsCapitalsNote(QStringView typed) const
{
    const QStringList words = wordsOf(withLatinLookAlikes(typed));
    return std::any_of(words.begin(), words.end(), [&](const QString &word) {
        const QString bare = bareWord(word);
        if (bare.isEmpty() || !bare.front().isLower())
            return false;
        return bare == u"i" || m_names.contains(bare.toCaseFolded());
    });
}

// Returns the typed answer's first word if it is a "to" or an article that the reading lets a
// pupil add, else an empty string.
QString AnswerKey::allowedLead(QStringView typed) const
{
    const QString first = comparableAnswer(withLatinLookAlikes(typed)).section(u' ', 0, 0);
    if (m_reading.infinitive && first == u"to")
        return first;
    if (m_reading.article && std::find(articles().begin(), articles().end(), first) != articles().end())
        return first;
    return {};
}

AnswerCheck AnswerKey::check(QStringView typed) const
{
    AnswerCheck result;
    // Set before any return, so that a blank or overlong answer also has a right answer to show.
    result.closestRight = shownAnswer();
    if (accepts(typed)) {
        result.right = true;
        result.capitalsNote = m_english && needsCapitalsNote(typed);
        return result;
    }
    if (typed.size() > AnswerLengthLimit || typed.trimmed().isEmpty())
        return result;
    // Comparing letters would mark everything here, so the layout is reported instead and nothing
    // is marked.
    if (m_english && isWhollyCyrillic(typed)) {
        result.russianLayout = true;
        return result;
    }
    // A lead the reading allows is no mistake: it is compared with the right answer begun the
    // same way, so that only what is wrong after it is marked.
    const QString lead = allowedLead(typed);
    std::optional<AnswerDifference> closest;
    for (const QString &right : m_written) {
        AnswerDifference difference = differenceFrom(typed, right);
        // With "go swimming" right and "to go swiming" typed, the plain comparison marks "to" as
        // well and finds three differing words. Against "to go swimming" only the letters around
        // the dropped "m" are marked, and the answer is a near miss.
        if (!lead.isEmpty() && !comparableAnswer(right).startsWith(lead + u' ')) {
            AnswerDifference led = differenceFrom(typed, QString(lead + u' ' + right));
            if (isCloser(led, difference))
                difference = std::move(led);
        }
        // isCloser() is strict, so on a tie the right answer listed first stays.
        if (!closest || isCloser(difference, *closest)) {
            closest = std::move(difference);
            result.closestRight = right;
        }
    }
    if (closest) {
        result.nearMiss = closest->nearMiss;
        result.marked = std::move(closest->marked);
    }
    return result;
}
