#pragma once

#include "ModelDictionary.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Where a word's pronunciation came from.
enum class PronunciationSource {
    Model,   // the model's own dictionary
    Course,  // the course's pronunciation file
    Guessed, // made from espeak-ng's phonemes of the written word
    Missing, // none could be made: the word cannot be heard
};

struct WordPronunciation {
    QStringList phones; // each one a pronunciation in the model's phones, "M AE TH S"
    PronunciationSource source = PronunciationSource::Missing;
};

// A line of the course's pronunciation file: the words as shown and as said, where the said
// words are English words or espeak-ng's phonemes between double square brackets.
struct CourseSpelling {
    QString shown;
    QString said;
};

// Whether a word taken from the model's dictionary or guessed also gets espeak-ng's British
// pronunciation.
enum class BritishPronunciation { Added, Left };

// Gives every word of a phrase a pronunciation: the model's dictionary first, then what the
// course's pronunciation file says, then a guess from espeak-ng's phonemes. Thread-safe.
class Lexicon {
public:
    Lexicon(std::shared_ptr<const ModelDictionary> dictionary, const std::vector<CourseSpelling> &course,
            BritishPronunciation british = BritishPronunciation::Left);

    // `word` as phraseWords() gives it.
    WordPronunciation pronounce(const QString &word) const;

private:
    QStringList phonesSaidAs(const QString &said) const;

    std::shared_ptr<const ModelDictionary> m_dictionary;
    QHash<QString, QString> m_courseSaid; // a shown word and how the course says it
    bool m_britishToo = false;
};
