#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// How a typed English answer is read before it is compared with a right one, so that
// what does not make an answer wrong is left out: letter case; spaces at either end,
// several spaces in a row, spaces before a punctuation mark; commas; straight or curly
// apostrophes; the punctuation at the very end; and the usual contractions ("don't" is
// "do not", "can't" and "cannot" are "can not", "I'm" is "I am"). The comparable form
// is an internal text: it is compared, never shown.
QString comparableAnswer(QStringView typed);

// Whether two comparable forms say the same. A contracted "'s" after a pronoun stands
// for "is" or "has", and "'d" for "would" or "had": "he's got" is "he has got", and
// "he's here" is "he is here".
bool sameComparableAnswer(QStringView left, QStringView right);

// Whether two words of comparable forms say the same, a contracted "'s" or "'d" of one read
// as either of its full forms in the other.
bool sameComparableWord(QStringView left, QStringView right);

// A right answer read once, for comparing many typed answers with it.
class ComparableKey {
public:
    explicit ComparableKey(QStringView right);

    const QString &text() const { return m_text; }

    // Whether `typed`, read as comparableAnswer() reads it, says the same as one of `keys`;
    // an answer with nothing to compare is never right. Reads the answer without taking
    // memory for it.
    static bool matchesAnyOf(const std::vector<ComparableKey> &keys, QStringView typed);

private:
    QString m_text;
    bool m_twoReadings;
};
