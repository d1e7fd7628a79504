// Every word of a phrase gets a pronunciation: the model's dictionary, then the course's
// pronunciation file, then a guess from espeak-ng's phonemes.

#include "Lexicon.h"
#include "SpeechModel.h"

#include <gtest/gtest.h>

namespace {

// The tests build a Lexicon from the installed model's dictionary, or from one that cannot be
// found, and compare the source and phones that pronounce returns for single words. Those that
// need real entries assert first that the dictionary is not empty, since a missing model would
// otherwise turn Model results into guesses.
std::shared_ptr<const ModelDictionary> installedDictionary()
{
    // Without an installed model the path is an empty string, and the callers' emptiness check
    // then reports the missing package.
    const std::optional<SpeechModel> model = SpeechModel::installed();
    return ModelDictionary::of(model ? model->dictionary : QString());
}

} // namespace

TEST(Lexicon, GivesEveryWordAPronunciationInOrderOfTrust)
{
    const auto dictionary = installedDictionary();
    ASSERT_FALSE(dictionary->empty()) << "the English model (pocketsphinx-en-us) is not installed";
    const std::vector<CourseSpelling> course{
        {QStringLiteral("maffs"), QStringLiteral("maths")},         // said as a word the model lacks
        {QStringLiteral("zorble"), QStringLiteral("[[z'O:b@L]]")},  // said in espeak-ng's phonemes
        {QStringLiteral("Mirvell"), QStringLiteral("marvel")},      // said as a word the model has
        {QStringLiteral("I read it yesterday"), QStringLiteral("I [[r'Ed]] it yesterday")}, // word by word
        {QStringLiteral("mother"), QStringLiteral("mutter")},       // the model's own comes first
        {QStringLiteral("the zibbly one"), QStringLiteral("[[D@zIblIw'0n]]")}, // not word by word: not used
    };
    const Lexicon lexicon(dictionary, course);
    // The source tells where the word was found, not how its phones were made: "maffs" is Course
    // although "maths" itself must be guessed. "read" stays Model, with the course phrase settling
    // that R EH D comes first. "mirvell" also shows that the course's capital letter does not
    // matter.
    const struct {
        const char *name;
        QString word;
        PronunciationSource source;
        QString firstPhones;
    } cases[] = {
        {"in the model's dictionary", QStringLiteral("mother"), PronunciationSource::Model, QStringLiteral("M AH DH ER")},
        {"with its other pronunciations", QStringLiteral("the"), PronunciationSource::Model, QStringLiteral("DH AH")},
        {"contraction in the dictionary", QStringLiteral("that's"), PronunciationSource::Model, QStringLiteral("DH AE T S")},
        {"course spelling by a guessed word", QStringLiteral("maffs"), PronunciationSource::Course, QStringLiteral("M AE TH S")},
        {"course spelling in phonemes", QStringLiteral("zorble"), PronunciationSource::Course, QStringLiteral("Z AO B AH L")},
        {"course spelling by a known word", QStringLiteral("mirvell"), PronunciationSource::Course, QStringLiteral("M AA R V AH L")},
        {"word of a course phrase", QStringLiteral("read"), PronunciationSource::Model, QStringLiteral("R EH D")},
        {"a word the model lacks", QStringLiteral("maths"), PronunciationSource::Guessed, QStringLiteral("M AE TH S")},
        {"a made-up word", QStringLiteral("blorptastic"), PronunciationSource::Guessed, QStringLiteral("B L AO R P T EY S T IH K")},
        {"a number", QStringLiteral("42"), PronunciationSource::Guessed, QStringLiteral("F AO R T IY T UW")},
        {"a line not said word by word is not taken", QStringLiteral("zibbly"), PronunciationSource::Guessed, QStringLiteral("Z IH B L IY")},
    };
    for (const auto &row : cases) {
        const WordPronunciation pronunciation = lexicon.pronounce(row.word);
        EXPECT_EQ(pronunciation.source, row.source) << row.name;
        // value(0) gives an empty string for an empty list, so a word without phones fails its row
        // instead of reading out of range.
        EXPECT_EQ(pronunciation.phones.value(0).toStdString(), row.firstPhones.toStdString()) << row.name;
    }
    // The rows look at the first pronunciation only, so this checks that the alternatives are kept
    // too.
    EXPECT_GT(lexicon.pronounce(QStringLiteral("the")).phones.size(), 1);
}

TEST(Lexicon, WithoutTheModelsDictionaryGuessesEveryWord)
{
    // The path does not exist and there are no course spellings, which leaves guessing as the only
    // source even for a common word.
    const Lexicon lexicon(ModelDictionary::of(QStringLiteral("/nonexistent/cmudict.dict")), {});
    const WordPronunciation mother = lexicon.pronounce(QStringLiteral("mother"));
    EXPECT_EQ(mother.source, PronunciationSource::Guessed);
    EXPECT_EQ(mother.phones, QStringList{QStringLiteral("M AH DH ER")});
}

TEST(Lexicon, AddsTheBritishPronunciationWhereAskedTo)
{
    const auto dictionary = installedDictionary();
    ASSERT_FALSE(dictionary->empty()) << "the English model (pocketsphinx-en-us) is not installed";
    const Lexicon american(dictionary, {});
    const Lexicon british(dictionary, {}, BritishPronunciation::Added);
    const QStringList modelOnly = american.pronounce(QStringLiteral("over")).phones;
    const QStringList withBritish = british.pronounce(QStringLiteral("over")).phones;
    // If the model already listed OW V AH, the British guess would be a repeat and the next
    // comparison could not show it being added.
    EXPECT_FALSE(modelOnly.contains(QStringLiteral("OW V AH")));
    // The British form goes last, so the model's first pronunciation keeps its place.
    EXPECT_EQ(withBritish, modelOnly + QStringList{QStringLiteral("OW V AH")});
    // Where the British guess is one of the model's pronunciations, it is not repeated.
    EXPECT_EQ(british.pronounce(QStringLiteral("this")).phones, american.pronounce(QStringLiteral("this")).phones);
    EXPECT_EQ(british.pronounce(QStringLiteral("maths")).source, PronunciationSource::Guessed);
}
