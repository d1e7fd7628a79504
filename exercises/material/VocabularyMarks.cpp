/*
 * Finds vocabulary entries in a text by comparing words, not characters. tokensOf cuts both the
 * text and the entries into case-folded words by the same rules, and the entries are grouped in a
 * hash by their first word. The text is then walked once from left to right: at each word the
 * longest fitting entry is taken and the walk resumes after it.
 */
#include "VocabularyMarks.h"

#include <QHash>

#include <algorithm>

namespace {

// The offsets, with end one past the last character, refer to the text as given, so marks fit it
// even where folding changes a word's length.
struct Token {
    qsizetype start = 0;
    qsizetype end = 0;
    QString folded;
};

bool isJoiner(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

// A joiner belongs to a word only when a letter or digit follows it: "well-known" is one word, but
// the apostrophe closing "sisters'" is left out.
std::vector<Token> tokensOf(QStringView text)
{
    std::vector<Token> tokens;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!text[at].isLetterOrNumber()) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < text.size()
               && (text[at].isLetterOrNumber()
                   || (isJoiner(text[at]) && at + 1 < text.size() && text[at + 1].isLetterOrNumber())))
            ++at;
        tokens.push_back({start, at, text.sliced(start, at - start).toString().toCaseFolded()});
    }
    return tokens;
}

// The forms a vocabulary word may take at the end of an entry, as the word it comes from.
QStringList baseFormsOf(const QString &word)
{
    // Each ending is tried on its own, without knowing which is right: "watches" gives watches,
    // watche and watch. Forms that are not words do no harm, as they count only if the vocabulary
    // has them. The unchanged word comes first, which markVocabulary relies on.
    QStringList forms{word};
    for (const QString &ending : {QStringLiteral("'s"), QStringLiteral("\u2019s"), QStringLiteral("s")}) {
        if (word.size() > ending.size() && word.endsWith(ending))
            forms << word.chopped(ending.size());
    }
    if (word.size() > 2 && word.endsWith(QStringLiteral("es")))
        forms << word.chopped(2);
    if (word.size() > 3 && word.endsWith(QStringLiteral("ies")))
        forms << word.chopped(3) + u'y';
    return forms;
}

struct Entry {
    int word = 0;
    QStringList tokens; // folded
};

} // namespace

std::vector<VocabularyMark> markVocabulary(QStringView text, const QStringList &words)
{
    // Entries by their first word, longest first, so the first match is the one to take.
    QHash<QString, std::vector<Entry>> byFirst;
    for (int i = 0; i < words.size(); ++i) {
        QStringList tokens;
        for (const Token &token : tokensOf(words[i]))
            tokens << token.folded;
        // An entry without letters or digits has no words and can never match.
        if (!tokens.isEmpty())
            byFirst[tokens.first()].push_back({i, tokens});
    }
    // The stable sort keeps vocabulary order among entries of equal length, so the earlier one
    // wins.
    for (auto &entries : byFirst)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry &a, const Entry &b) { return a.tokens.size() > b.tokens.size(); });

    const std::vector<Token> tokens = tokensOf(text);
    std::vector<VocabularyMark> marks;
    std::size_t at = 0;
    while (at < tokens.size()) {
        const Entry *best = nullptr;
        for (const QString &first : baseFormsOf(tokens[at].folded)) {
            const auto found = byFirst.constFind(first);
            if (found == byFirst.constEnd())
                continue;
            for (const Entry &entry : *found) {
                const auto count = static_cast<std::size_t>(entry.tokens.size());
                // An entry must be strictly longer to replace the best one. As the unchanged word
                // is tried first, "news" in the text marks the entry "news" and not "new" when
                // both exist.
                if (at + count > tokens.size() || (best && best->tokens.size() >= entry.tokens.size()))
                    continue;
                // Only the entry's last word may carry an ending.
                bool matches = count == 1 || first == tokens[at].folded;
                // Middle words must be equal, while the last may match through its base forms:
                // "bus stop" is found in "bus stops" but not in "buses stop".
                for (std::size_t k = 1; matches && k < count; ++k) {
                    const QString &want = entry.tokens[static_cast<qsizetype>(k)];
                    matches = k + 1 < count ? tokens[at + k].folded == want
                                            : baseFormsOf(tokens[at + k].folded).contains(want);
                }
                if (matches)
                    best = &entry;
            }
        }
        if (!best) {
            ++at;
            continue;
        }
        // The mark runs from the start of the first word to the end of the last, ending included:
        // "sisters" is marked over all 7 letters for the entry "sister".
        const std::size_t last = at + static_cast<std::size_t>(best->tokens.size()) - 1;
        marks.push_back({tokens[at].start, tokens[last].end - tokens[at].start, best->word});
        at = last + 1;
    }
    return marks;
}
