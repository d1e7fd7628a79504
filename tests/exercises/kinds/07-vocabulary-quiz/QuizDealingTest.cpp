// The dealing of a vocabulary quiz's questions, without its window: each word asked once,
// every other one typed, the options of a chosen one, and what a typed one accepts.

#include "QuizDealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Deals quizzes from small hand-written word lists and checks the questions that come back. A
// question names its word by an index into the cards it was dealt from, and its options are
// indices too, so the tests look words and meanings up in that same vector. Where a deal is to be
// repeatable, MIRVELL_SHUFFLE_SEED is set before the ExerciseShuffle is made and removed at the
// end of the test; the test of typed answers sets no seed and finds its questions by word. The
// last test feeds strings straight to listedMeanings and isRussianVerb.
WordCard card(const char *word, const char *meaning)
{
    WordCard made;
    made.word = QString::fromUtf8(word);
    made.meaning = QString::fromUtf8(meaning);
    return made;
}

// One whole quiz: the cards dealt together, with a name that tells the row apart in failure
// messages.
struct Row {
    const char *what;
    std::vector<WordCard> cards;
};

TEST(QuizDealing, EveryWordIsAskedOnceWithOptionsOfDifferentMeanings)
{
    // Set before the loop makes its shuffles. The environment belongs to the whole process, so the
    // variable is removed again below, or later tests would inherit it.
    qputenv("MIRVELL_SHUFFLE_SEED", "2024");
    const Row rows[] = {
        {"one word", {card("cat", "кошка")}},
        {"two words", {card("cat", "кошка"), card("dog", "собака")}},
        {"more words than options",
         {card("cat", "кошка"), card("dog", "собака"), card("fish", "рыба"), card("bird", "птица"), card("cow", "корова"),
          card("horse", "лошадь")}},
        {"two words of one meaning",
         {card("like", "нравиться, любить"), card("love", "нравиться, любить"), card("hate", "ненавидеть"),
          card("sing", "петь")}},
    };
    for (const Row &row : rows) {
        ExerciseShuffle shuffle;
        const std::vector<QuizQuestion> questions = dealQuizQuestions(row.cards, shuffle);
        ASSERT_EQ(questions.size(), row.cards.size()) << row.what;
        std::set<QString> allMeanings;
        for (const WordCard &each : row.cards)
            allMeanings.insert(each.meaning);
        // Equal translations collapse in the set, so the last row has four cards but three
        // meanings and offers three options, while six different meanings are cut down to
        // QuizOptions.
        const std::size_t offered = std::min(std::size_t(QuizOptions), allMeanings.size());
        std::set<std::size_t> asked;
        for (std::size_t position = 0; position < questions.size(); ++position) {
            const QuizQuestion &question = questions[position];
            asked.insert(question.card);
            // Counting from 0, the odd positions are typed: in a quiz of six these are 1, 3 and 5.
            // A quiz of one word is typed although its position is 0, since there would be no
            // second meaning to choose from.
            EXPECT_EQ(question.typed, position % 2 == 1 || row.cards.size() == 1) << row.what << ", " << position;
            EXPECT_TRUE(std::find(question.options.begin(), question.options.end(), question.card) != question.options.end())
                << row.what << ": the right meaning is offered";
            EXPECT_EQ(question.options.size(), offered) << row.what << ": as many meanings as there are, up to four";
            std::set<QString> meanings;
            for (const std::size_t option : question.options)
                meanings.insert(row.cards[option].meaning);
            // Whole translations are compared here; two that share just one of their meanings are
            // the matter of NoOptionSharesAMeaningWithAnother.
            EXPECT_EQ(meanings.size(), question.options.size()) << row.what << ": no meaning offered twice";
            // The key is checked for chosen questions as well as typed ones, so dealing has to
            // fill it for both.
            EXPECT_TRUE(question.key.accepts(row.cards[question.card].word)) << row.what;
        }
        // There are as many questions as cards, so a word asked twice would leave the set one
        // short.
        EXPECT_EQ(asked.size(), row.cards.size()) << row.what << ": every word once";
    }
    qunsetenv("MIRVELL_SHUFFLE_SEED");
}

// A typed answer is right in every word whose translation lists what the prompt says, with
// "to" where the prompt is a Russian verb and with an article where it is not.
TEST(QuizDealing, ATypedAnswerTakesEveryWordWhoseTranslationListsThePrompt)
{
    // The cards overlap on purpose: "любить" stands alone and in a list, "ёжик" is also spelt
    // "Ежик", and "ключ" appears both bare and with a remark in brackets.
    const std::vector<WordCard> cards{card("love", "любить"),          card("like", "нравиться, любить"),
                                      card("dog", "собака"),           card("wash", "мыться"),
                                      card("apple", "яблоко"),         card("hedgehog", "ёжик"),
                                      card("hedgehogs", "Ежик; ёжики"), card("key", "ключ (от двери, замка)"),
                                      card("spring", "родник, ключ")};
    struct Asked {
        const char *word; // the card asked
        QStringList right;
        QStringList wrong;
    };
    // Acceptance need not be mutual: the prompt "любить" is listed by both "love" and "like", but
    // the prompt "нравиться, любить" asks for both meanings, and "love" lists just one of them.
    const Asked rows[] = {
        {"love", {"love", "like", "to like", "To love."}, {"a love", "hate"}},
        {"like", {"like", "to like"}, {"love", "to love"}},
        {"dog", {"dog", "a dog", "the dog", "A dog."}, {"to dog", "the a dog", "cat"}},
        {"wash", {"to wash"}, {"a wash", "the wash"}},
        {"apple", {"an apple", "the apple"}, {"apples"}},
        {"hedgehog", {"hedgehog", "hedgehogs", "a hedgehog"}, {}},
        {"key", {"key", "a key"}, {"spring"}},
        {"spring", {"spring"}, {"key"}},
    };
    ExerciseShuffle shuffle;
    const std::vector<QuizQuestion> questions = dealQuizQuestions(cards, shuffle);
    for (const Asked &row : rows) {
        // The questions come shuffled, so the one for this row is found through its card index.
        const auto question = std::find_if(questions.begin(), questions.end(), [&](const QuizQuestion &asked) {
            return cards[asked.card].word == QLatin1String(row.word);
        });
        ASSERT_NE(question, questions.end()) << row.word;
        for (const QString &typed : row.right)
            EXPECT_TRUE(question->key.accepts(typed)) << row.word << ": " << qPrintable(typed);
        for (const QString &typed : row.wrong)
            EXPECT_FALSE(question->key.accepts(typed)) << row.word << ": " << qPrintable(typed);
    }
}

// Offered beside the word's own translation, one that shares a meaning with it would be a
// right answer marked wrong: it is never offered, nor two that share one.
TEST(QuizDealing, NoOptionSharesAMeaningWithAnother)
{
    // "like" shares a meaning with "love" and another with "enjoy", which share none with each
    // other. Even with "like" among the options, "dog", "cat" and "bird" are left to make up four.
    const std::vector<WordCard> cards{card("love", "любить"), card("like", "нравиться, любить"),
                                      card("enjoy", "нравиться"), card("dog", "собака"), card("cat", "кошка"),
                                      card("bird", "птица")};
    for (const char *seed : {"1", "2", "3", "4", "5"}) {
        qputenv("MIRVELL_SHUFFLE_SEED", seed);
        ExerciseShuffle shuffle;
        for (const QuizQuestion &question : dealQuizQuestions(cards, shuffle)) {
            EXPECT_EQ(question.options.size(), std::size_t(QuizOptions)) << seed;
            for (const std::size_t one : question.options) {
                for (const std::size_t other : question.options) {
                    // An option shares all its meanings with itself, so it is not compared with
                    // itself.
                    if (one == other)
                        continue;
                    for (const QString &meaning : listedMeanings(cards[one].meaning))
                        EXPECT_FALSE(listedMeanings(cards[other].meaning).contains(meaning))
                            << qPrintable(cards[one].word) << " beside " << qPrintable(cards[other].word);
                }
            }
        }
    }
    qunsetenv("MIRVELL_SHUFFLE_SEED");
}

TEST(QuizDealing, ATranslationListsItsMeaningsAndKnowsAVerb)
{
    EXPECT_EQ(listedMeanings(QStringLiteral("нравиться, любить")), QStringList({"нравиться", "любить"}));
    // Both separators split, spaces and capitals go, and the second "облако" is dropped while the
    // order of first appearance stays.
    EXPECT_EQ(listedMeanings(QStringLiteral(" Облако ;туча, облако ")), QStringList({"облако", "туча"}));
    // A comma inside brackets does not split, so the remark stays with its meaning.
    EXPECT_EQ(listedMeanings(QStringLiteral("ключ (от двери, замка)")), QStringList({"ключ (от двери, замка)"}));
    EXPECT_EQ(listedMeanings(QStringLiteral("Ёжик")), QStringList({"ежик"}));
    // Empty pieces are dropped, so separators alone give an empty list, not a list of empty
    // strings.
    EXPECT_EQ(listedMeanings(QStringLiteral(", ;")), QStringList());

    EXPECT_TRUE(isRussianVerb(QStringLiteral("мыться")));
    // The remark in brackets does not hide the verb's ending.
    EXPECT_TRUE(isRussianVerb(QStringLiteral("любить (кого-то)")));
    EXPECT_TRUE(isRussianVerb(QStringLiteral("беречь")));
    EXPECT_FALSE(isRussianVerb(QStringLiteral("собака")));
    EXPECT_FALSE(isRussianVerb(QStringLiteral("кошка, кот")));
}

} // namespace
