/*
 * Expands a compact key into the answers it stands for, in two passes. The first puts brackets
 * around words joined by a bare bar, so that the second meets bars only inside groups. The second
 * is a recursive descent: sequence() reads text and calls group() at an opening bracket, and
 * group() calls sequence() for each alternative. They share one reading position and one problem
 * text; once the problem is set, the loops stop and the answers are dropped.
 */
#include "KeyPattern.h"

#include <QRegularExpression>

namespace {

// Bars outside brackets join the words they touch into one group: "Monday|Friday" is
// "[Monday|Friday]".
QString withBareBarsBracketed(QStringView pattern)
{
    QString out;
    qsizetype wordStart = -1; // where the current word started in `out`
    int depth = 0;
    bool bareBar = false;
    const auto endWord = [&] {
        if (bareBar && wordStart >= 0) {
            // Inserted only when the word is complete, because a bar may come after any number of
            // its characters: "Monday|Friday." becomes "[Monday|Friday].".
            out.insert(wordStart, u'[');
            // The punctuation after the word is no part of its choices: "Monday|Friday."
            qsizetype end = out.size();
            while (end > wordStart + 1 && QStringView(u".,!?;:\u2026").contains(out[end - 1]))
                --end;
            out.insert(end, u']');
        }
        wordStart = -1;
        bareBar = false;
    };
    for (const QChar c : pattern) {
        // A space inside brackets does not end the word, so "a|(b c)" is wrapped whole as "[a|(b
        // c)]".
        if (depth == 0 && c.isSpace()) {
            endWord();
            out += c;
            continue;
        }
        if (depth == 0 && wordStart < 0)
            wordStart = out.size();
        // Kinds of brackets are not matched here, and a stray closing one leaves the depth at 0;
        // both are copied through for the expander to report.
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        else if (c == u'|' && depth == 0)
            bareBar = true;
        out += c;
    }
    endWord();
    return out;
}

class Expander {
public:
    explicit Expander(QStringView pattern) : m_pattern(pattern) {}

    KeyPatternAnswers run()
    {
        // A null closing character marks the top level, where a bar or a closing bracket is a
        // problem.
        QStringList answers = sequence(QChar());
        if (m_problem.isEmpty() && m_at < m_pattern.size())
            m_problem = QStringLiteral("лишняя скобка «%1»").arg(m_pattern[m_at]);
        if (!m_problem.isEmpty())
            return {{}, m_problem};
        // Leaving out an optional word leaves two spaces behind, so the answers are tidied before
        // equal ones are removed.
        for (QString &answer : answers)
            answer = tidied(answer);
        answers.removeDuplicates();
        return {answers, {}};
    }

private:
    // Text up to `closing` (or a bar inside a group, or the end): every way it can be read.
    QStringList sequence(QChar closing)
    {
        // Starts with one empty way, not with none: literals are appended to existing ways and
        // groups multiply them.
        QStringList ways{QString()};
        QString literal;
        const auto flush = [&] {
            for (QString &way : ways)
                way += literal;
            literal.clear();
        };
        while (m_at < m_pattern.size() && m_problem.isEmpty()) {
            const QChar c = m_pattern[m_at];
            // The stopping character is not consumed; group() reads it to tell a next alternative
            // from the end of the group.
            if (c == u'|' || c == u')' || c == u']') {
                if (closing.isNull())
                    m_problem = c == u'|' ? QStringLiteral("черта «|» вне скобок") : QStringLiteral("лишняя скобка «%1»").arg(c);
                break;
            }
            if (c == u'(' || c == u'[') {
                // The text before the group has to be in every way before the choices are
                // appended.
                flush();
                if (++m_depth > KeyPatternDepthLimit) {
                    m_problem = QStringLiteral("скобки вложены глубже %1").arg(KeyPatternDepthLimit);
                    return {};
                }
                ++m_at;
                const QStringList choices = group(c == u'(' ? u')' : u']', c == u'(');
                QStringList next;
                // Each way is combined with each choice, the last group varying fastest: "[a|b]
                // [c|d]" gives "a c", "a d", "b c", "b d". After a problem in the group the
                // choices are empty and the outer loop ends.
                for (const QString &way : std::as_const(ways)) {
                    for (const QString &choice : choices) {
                        if (next.size() >= KeyPatternAnswersLimit) {
                            tooMany();
                            return {};
                        }
                        next << way + choice;
                    }
                }
                ways = next;
                --m_depth;
                continue;
            }
            literal += c;
            ++m_at;
        }
        flush();
        return ways;
    }

    // Reads the alternatives after an opening bracket and consumes the closing one. The caller has
    // already stepped past the opening one.
    QStringList group(QChar closing, bool optional)
    {
        QStringList choices;
        while (m_problem.isEmpty()) {
            const QStringList alternative = sequence(closing);
            if (!m_problem.isEmpty())
                return {};
            // Refuses "()" and "[a|]". An alternative that is itself an optional group, as in
            // "[(a)|b]", has two ways and passes.
            if (alternative.size() == 1 && alternative.front().trimmed().isEmpty()) {
                m_problem = QStringLiteral("пустой вариант в скобках");
                return {};
            }
            choices << alternative;
            if (m_at >= m_pattern.size()) {
                m_problem = QStringLiteral("не закрыта скобка: нет «%1»").arg(closing);
                return {};
            }
            const QChar c = m_pattern[m_at++];
            if (c == closing)
                break;
            if (c != u'|') {
                m_problem = QStringLiteral("скобка «%1» закрыта знаком «%2»").arg(closing == u')' ? u'(' : u'[').arg(c);
                return {};
            }
        }
        // Added last, so that the first answer contains the optional words: "(a|the)" gives "a",
        // "the" and then nothing.
        if (optional)
            choices << QString();
        // Each alternative keeps to the limit by itself, but their sum may not.
        if (choices.size() > KeyPatternAnswersLimit)
            tooMany();
        return choices;
    }

    void tooMany()
    {
        m_problem = QStringLiteral("вариантов больше %1: разделите ответ на несколько").arg(KeyPatternAnswersLimit);
    }

    // Spaces as one writes them: one between words, none before a punctuation mark.
    static QString tidied(const QString &answer)
    {
        static const QRegularExpression spaceBeforeMark(QStringLiteral(" +([,.!?;:…])"));
        QString text = answer.simplified();
        // Joins a chosen ending to its word: "My name 's Anna" becomes "My name's Anna". The word
        // boundary leaves the space before "'tis" alone.
        static const QRegularExpression spaceBeforeEnding(QStringLiteral(" +(['’](?:s|re|ve|ll|d|m|t)\\b)"));
        text.replace(spaceBeforeMark, QStringLiteral("\\1"));
        text.replace(spaceBeforeEnding, QStringLiteral("\\1"));
        return text;
    }

    QStringView m_pattern;
    qsizetype m_at = 0;
    int m_depth = 0;
    QString m_problem;
};

} // namespace

KeyPatternAnswers expandKeyPattern(QStringView pattern)
{
    // The expander keeps only a view of the text, so this string has to live until run() returns.
    const QString bracketed = withBareBarsBracketed(pattern);
    return Expander(bracketed).run();
}
