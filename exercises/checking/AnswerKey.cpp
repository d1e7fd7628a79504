#include "AnswerKey.h"

#include <algorithm>

AnswerKey::AnswerKey(QStringList rightAnswers) : m_written(std::move(rightAnswers))
{
    m_comparable.reserve(static_cast<std::size_t>(m_written.size()));
    for (const QString &right : std::as_const(m_written))
        m_comparable.emplace_back(right);
}

bool AnswerKey::accepts(QStringView typed) const
{
    if (typed.size() > AnswerLengthLimit)
        return false;
    return ComparableKey::matchesAnyOf(m_comparable, typed);
}
