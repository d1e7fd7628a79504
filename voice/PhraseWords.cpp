/*
 * Splits a phrase at each character that is not a letter, a number or an apostrophe inside a word:
 * "Rock 'n' roll" gives rock, n, roll.
 */
#include "PhraseWords.h"

QStringList phraseWords(const QString &phrase)
{
    QStringList words;
    QString word;
    const auto endWord = [&] {
        while (word.endsWith(u'\''))
            word.chop(1);
        if (!word.isEmpty())
            words.push_back(word);
        word.clear();
    };
    for (QChar c : phrase.toLower()) {
        if (c == u'\u2019' || c == u'\u02bc')
            c = u'\'';
        if (c.isLetterOrNumber() || (c == u'\'' && !word.isEmpty()))
            word.append(c);
        else
            endWord();
    }
    endWord();
    return words;
}
