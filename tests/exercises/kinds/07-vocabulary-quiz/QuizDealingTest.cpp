// The dealing of a vocabulary quiz's questions, without its window: each word asked once,
// every other one typed, the options of a chosen one, and what a typed one accepts.

#include "QuizDealing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Fills in the two fields dealing needs and leaves the rest at their defaults. The literals are
// read as UTF-8, which the Russian meanings depend on.
WordCard card(const char *word, const char *meaning)
{
    WordCard made;
    made.word = QString::fromUtf8(word);
    made.meaning = QString::fromUtf8(meaning);
    return made;
}

struct Row {
    const char *what;
    std::vector<WordCard> cards;
};

// Each row is dealt afresh and checked question by question. Options and asked words are indexes
// into the row's cards, so the checks go back through the cards to reach the words and meanings.
TEST(QuizDealing, EveryWordIsAskedOnceWithOptionsOfDifferentMeanings)
{
    // Set before the shuffles are made, so that the order is the same on every run, and removed at
    // the end so that later tests are not tied to it.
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
        // The number offered follows distinct meanings, not cards: like and love share one, so
        // that row's four cards give three options. Six cards of six meanings are cut to
        // QuizOptions.
        const std::size_t offered = std::min(std::size_t(QuizOptions), allMeanings.size());
        std::set<std::size_t> asked;
        for (std::size_t position = 0; position < questions.size(); ++position) {
            const QuizQuestion &question = questions[position];
            asked.insert(question.card);
            // Positions count from 0, so the first question is chosen, the second typed, and so
            // on. A lone word is the exception: it is typed although it stands at position 0.
            EXPECT_EQ(question.typed, position % 2 == 1 || row.cards.size() == 1) << row.what << ", " << position;
            // Checked for typed questions too, so options are dealt whichever way the question is
            // answered.
            EXPECT_TRUE(std::find(question.options.begin(), question.options.end(), question.card) != question.options.end())
                << row.what << ": the right meaning is offered";
            EXPECT_EQ(question.options.size(), offered) << row.what << ": as many meanings as there are, up to four";
            std::set<QString> meanings;
            for (const std::size_t option : question.options)
                meanings.insert(row.cards[option].meaning);
            // A set drops repeats, so equal sizes mean that no two options share a meaning.
            // Offering both like and love would give two right answers.
            EXPECT_EQ(meanings.size(), question.options.size()) << row.what << ": no meaning offered twice";
            EXPECT_TRUE(question.key.accepts(row.cards[question.card].word)) << row.what;
        }
        // There are as many questions as cards, so as many different indexes means that no card is
        // repeated or left out.
        EXPECT_EQ(asked.size(), row.cards.size()) << row.what << ": every word once";
    }
    qunsetenv("MIRVELL_SHUFFLE_SEED");
}

// A typed answer is right in any word of the same meaning, and with "to" where the meaning
// is a Russian verb.
TEST(QuizDealing, ATypedAnswerTakesEveryWordOfItsMeaning)
{
    const std::vector<WordCard> cards{card("like", "нравиться, любить"), card("love", "нравиться, любить"),
                                      card("dog", "собака"), card("wash", "мыться")};
    ExerciseShuffle shuffle;
    // No seed is set here and the order may vary, so the checks are picked by the word each
    // question asks about, not by its position.
    for (const QuizQuestion &question : dealQuizQuestions(cards, shuffle)) {
        const QString word = cards[question.card].word;
        if (word == u"like" || word == u"love") {
            EXPECT_TRUE(question.key.accepts(u"like")) << qPrintable(word);
            // Both allowances at once: asked about like, the key takes the other word of that
            // meaning, and with "to" before it.
            EXPECT_TRUE(question.key.accepts(u"to love")) << qPrintable(word);
        }
        if (word == u"dog") {
            // The meaning собака is a noun, so "to" is not dropped from the answer and the
            // otherwise right word is refused.
            EXPECT_FALSE(question.key.accepts(u"to dog"));
            EXPECT_FALSE(question.key.accepts(u"cat"));
        }
        if (word == u"wash") {
            EXPECT_TRUE(question.key.accepts(u"to wash"));
        }
    }
    EXPECT_TRUE(isRussianVerb(QStringLiteral("мыться")));
    // A note in brackets after the verb must not hide it; the neighbouring cases cover the endings
    // -ться and -чь.
    EXPECT_TRUE(isRussianVerb(QStringLiteral("любить (кого-то)")));
    EXPECT_TRUE(isRussianVerb(QStringLiteral("беречь")));
    EXPECT_FALSE(isRussianVerb(QStringLiteral("собака")));
    EXPECT_FALSE(isRussianVerb(QStringLiteral("кошка, кот")));
}

} // namespace
