#include "QuizDealing.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool sharesAMeaning(const QStringList &one, const QStringList &other)
{
    return std::any_of(one.begin(), one.end(), [&](const QString &meaning) { return other.contains(meaning); });
}

bool listsEveryMeaningOf(const QStringList &translation, const QStringList &prompt)
{
    return !prompt.isEmpty() && std::all_of(prompt.begin(), prompt.end(), [&](const QString &meaning) {
        return translation.contains(meaning);
    });
}

} // namespace

QStringList listedMeanings(const QString &translation)
{
    QStringList meanings;
    QString meaning;
    int depth = 0; // a comma inside brackets explains a meaning and parts no two
    const auto endMeaning = [&] {
        meaning = meaning.simplified().toCaseFolded().replace(u'ё', u'е');
        if (!meaning.isEmpty() && !meanings.contains(meaning))
            meanings << meaning;
        meaning.clear();
    };
    for (const QChar c : translation) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        if (depth == 0 && (c == u',' || c == u';'))
            endMeaning();
        else
            meaning += c;
    }
    endMeaning();
    return meanings;
}

bool isRussianVerb(const QString &meaning)
{
    static const QRegularExpression infinitive(QStringLiteral("(ть|ти|чь)(ся|сь)?$"));
    const QString first = meaning.section(QRegularExpression(QStringLiteral("[,;(]")), 0, 0).trimmed();
    return infinitive.match(first.toLower()).hasMatch();
}

std::vector<QuizQuestion> dealQuizQuestions(const std::vector<WordCard> &cards, ExerciseShuffle &shuffle)
{
    std::vector<QStringList> meanings;
    for (const WordCard &card : cards)
        meanings.push_back(listedMeanings(card.meaning));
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
            if (listsEveryMeaningOf(meanings[other], meanings[question.card]))
                words << cards[other].word;
            // A meaning that is also the word's own would be a right answer marked wrong.
            if (!sharesAMeaning(meanings[other], meanings[question.card]))
                others.push_back(other);
        }
        // A meaning that is not a verb's is taken for a noun's; an adjective typed with an
        // article is right too, which costs less than a noun without one marked wrong.
        const bool verb = isRussianVerb(card.meaning);
        question.key = AnswerKey(words, KeyReading{.infinitive = verb, .article = !verb});
        shuffle.shuffle(others);
        question.options.push_back(question.card);
        for (std::size_t other : others) {
            const bool meaningOffered =
                std::any_of(question.options.begin(), question.options.end(),
                            [&](std::size_t offered) { return sharesAMeaning(meanings[offered], meanings[other]); });
            if (question.options.size() < static_cast<std::size_t>(QuizOptions) && !meaningOffered)
                question.options.push_back(other);
        }
        shuffle.shuffle(question.options);
        questions.push_back(std::move(question));
    }
    return questions;
}
