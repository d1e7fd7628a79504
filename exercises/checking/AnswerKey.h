#pragma once

#include "AnswerDifference.h"
#include "ComparableAnswer.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Typed answers are taken up to this many characters: an answer field holds no more, and
// a longer answer is never right (no right answer of a key is that long).
inline constexpr qsizetype AnswerLengthLimit = 1000;

// What checking one typed answer found.
struct AnswerCheck {
    bool right = false;
    // Right, but "i" or a name was written with a small letter.
    bool capitalsNote = false;
    // Typed wholly in Russian letters for an English key: the keyboard was left on the
    // Russian layout. Not right; the field asks for the English layout before it is checked.
    bool russianLayout = false;
    // Wrong by one letter of one word (see AnswerDifference).
    bool nearMiss = false;
    // For a wrong answer: what differs from `closestRight`, in the typed answer.
    std::vector<TextSpan> marked;
    QString closestRight; // the right answer the typed one is nearest to; for a right one, the shown answer
};

// How a key is read besides the usual.
struct KeyReading {
    // The key is an English verb of a vocabulary: "to love" is "love", and back.
    bool infinitive = false;
    // The key is an English noun of a vocabulary: "a dog", "an apple" and "the dog" are right
    // for "dog" and "apple". A key that starts with an article keeps it: "a few" is no "few".
    bool article = false;
};

// The right answers of one question, as the material writes them; the first is the one
// shown to the pupil after checking. A typed answer is right when it says the same as
// one of them, read as comparableAnswer() reads it, and besides:
// - Cyrillic look-alike letters in an answer with Latin ones read as Latin;
// - numbers as digits or words, British or American spelling (see WordVariants.h);
// - "'s" after a noun or a name may be "is" ("My name's Anna"), or "has" before "got" or
//   a past participle ("Tom's got a dog"), as well as the possessive.
class AnswerKey {
public:
    AnswerKey() = default;
    explicit AnswerKey(QStringList rightAnswers, KeyReading reading = {});
    // The same, with the key as the material writes it when that is in the compact form of
    // KeyPattern.h: the answers are what `compactForm` stands for.
    AnswerKey(QStringList rightAnswers, QStringList compactForm);

    const QStringList &rightAnswers() const { return m_written; }
    // The key as its author wrote it: shorter than the answers it stands for.
    const QStringList &compactForm() const { return m_compact.isEmpty() ? m_written : m_compact; }
    QString shownAnswer() const { return m_written.value(0); }
    // Whether the right answers are in Latin letters.
    bool isEnglish() const { return m_english; }

    bool accepts(QStringView typed) const;
    AnswerCheck check(QStringView typed) const;

private:
    bool needsCapitalsNote(QStringView typed) const;
    // The "to" or the article the key's reading allows when the typed answer begins with it,
    // folded; empty otherwise.
    QString allowedLead(QStringView typed) const;

    QStringList m_written;
    QStringList m_compact;                   // empty when the answers are written one by one
    std::vector<ComparableKey> m_comparable; // as written
    QStringList m_oneForm;                   // the same with words brought to one form
    QSet<QString> m_names;                   // words the key writes with a capital, folded
    KeyReading m_reading;
    bool m_english = false;                  // the key is in Latin letters
};

// A typed answer with a Cyrillic look-alike or a noun's "'s", read each way it may be meant;
// the first reading is the answer with Latin letters.
QStringList typedReadings(QStringView typed);
