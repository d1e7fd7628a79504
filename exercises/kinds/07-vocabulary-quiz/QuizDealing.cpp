/*
 * Turns a card list into shuffled quiz questions. Each card gives one question, which carries both
 * the accepted typed words and the offered meanings, whichever way it will be asked. Cards are
 * referred to by index, so the caller must keep the same list in the same order.
 */
#include "QuizDealing.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Compares the whole text, ignoring case: «Дом» equals «дом», but «дом, здание» does not.
bool sameMeaning(const WordCard &one, const WordCard &other)
{
    return one.meaning.compare(other.meaning, Qt::CaseInsensitive) == 0;
}

} // namespace

bool isRussianVerb(const QString &meaning)
{
    static const QRegularExpression infinitive(QStringLiteral("(ть|ти|чь)(ся|сь)?$"));
    const QString first = meaning.section(QRegularExpression(QStringLiteral("[,;(]")), 0, 0).trimmed();
    return infinitive.match(first.toLower()).hasMatch();
}

std::vector<QuizQuestion> dealQuizQuestions(const std::vector<WordCard> &cards, ExerciseShuffle &shuffle)
{
    std::vector<QuizQuestion> questions;
    const std::vector<int> order = shuffle.order(static_cast<int>(cards.size()));
    for (std::size_t position = 0; position < order.size(); ++position) {
        QuizQuestion question;
        question.card = static_cast<std::size_t>(order[position]);
        const WordCard &card = cards[question.card];
        // Every other word is typed; a vocabulary of one word has nothing to choose from.
        question.typed = position % 2 == 1 || cards.size() < 2;
        QStringList words{card.word};
        std::vector<std::size_t> others;
        for (std::size_t other = 0; other < cards.size(); ++other) {
            if (other == question.card)
                continue;
            // A card with the same meaning becomes an accepted answer and never a wrong option.
            if (sameMeaning(cards[other], card))
                words << cards[other].word;
            else
                others.push_back(other);
        }
        question.key = AnswerKey(words, KeyReading{isRussianVerb(card.meaning)});
        shuffle.shuffle(others);
        // The right card goes in first, so the limit of QuizOptions cannot push it out; the
        // shuffle below then hides its place.
        question.options.push_back(question.card);
        for (std::size_t other : others) {
            const bool meaningOffered =
                std::any_of(question.options.begin(), question.options.end(),
                            [&](std::size_t offered) { return sameMeaning(cards[offered], cards[other]); });
            if (question.options.size() < static_cast<std::size_t>(QuizOptions) && !meaningOffered)
                question.options.push_back(other);
        }
        shuffle.shuffle(question.options);
        questions.push_back(std::move(question));
    }
    return questions;
}
