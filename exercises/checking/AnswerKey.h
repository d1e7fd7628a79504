#pragma once

#include "ComparableAnswer.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Typed answers are taken up to this many characters: an answer field holds no more, and
// a longer answer is never right (no right answer of a key is that long).
inline constexpr qsizetype AnswerLengthLimit = 1000;

// The right answers of one question, as the material writes them; the first is the one
// shown to the pupil after checking. A typed answer is right when it says the same as
// one of them, read as comparableAnswer() reads it.
class AnswerKey {
public:
    AnswerKey() = default;
    explicit AnswerKey(QStringList rightAnswers);

    const QStringList &rightAnswers() const { return m_written; }
    QString shownAnswer() const { return m_written.value(0); }

    bool accepts(QStringView typed) const;

private:
    QStringList m_written;
    std::vector<ComparableKey> m_comparable;
};
