/*
 * Matches a typed answer first against the right answers as written, then in comparable form; the
 * constructor prepares those forms once, so accepts() converts only the typed text.
 */
#include "AnswerKey.h"

#include "ComparableAnswer.h"

#include <algorithm>

AnswerKey::AnswerKey(QStringList rightAnswers) : m_written(std::move(rightAnswers))
{
    m_comparable.reserve(static_cast<std::size_t>(m_written.size()));
    for (const QString &right : std::as_const(m_written))
        m_comparable.push_back(comparableAnswer(right));
}

bool AnswerKey::accepts(QStringView typed) const
{
    if (typed.size() > AnswerLengthLimit)
        return false;
    // Most right answers are typed as the material writes them.
    if (std::any_of(m_written.begin(), m_written.end(), [&](const QString &right) { return typed == right; }))
        return !typed.trimmed().isEmpty();
    const QString comparable = comparableAnswer(typed);
    // Punctuation alone, such as "?!", reduces to nothing and must not match a right answer that
    // does too.
    if (comparable.isEmpty())
        return false;
    return std::any_of(m_comparable.begin(), m_comparable.end(),
                       [&](const QString &right) { return sameComparableAnswer(comparable, right); });
}
