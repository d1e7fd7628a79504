/*
 * Reads lines of English sentences into exercises whose words the pupil puts in order. A first
 * pass splits a line's first column into its right orders, checks them against the first one and
 * keeps the sentences without faults. The second pass gathers, from the kept sentences, words
 * written with a capital away from the start, and the third cuts the tiles. The tiles have to wait
 * for the whole file, since a name that opens one sentence may show its capital inside a later
 * one.
 */
#include "ScrambledSentences.h"

#include "MaterialFile.h"
#include "MaterialText.h"
#include "MaterialFormat.h"

#include <QSet>

#include <algorithm>

namespace {

bool isEndMark(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u'\u2026';
}

// A sentence's words and its final punctuation.
void splitSentence(const QString &text, QStringList &words, QString &endMark)
{
    // Marks and spaces are peeled off together, so "Where are you ?" gives three words and "?",
    // and "Wait . . ." gives the end mark "...". A text of marks alone leaves no words.
    qsizetype end = text.size();
    while (end > 0 && (isEndMark(text[end - 1]) || text[end - 1].isSpace()))
        --end;
    endMark = text.sliced(end).trimmed().remove(u' ');
    words = text.first(end).simplified().split(u' ', Qt::SkipEmptyParts);
}

// Whether a sentence's first word keeps its capital on its tile: "I" and its contractions,
// a word in capitals ("TV"), a name that the file writes with a capital inside a sentence.
bool keepsItsCapital(const QString &word, const QSet<QString> &capitalInside)
{
    if (word == u"I" || word.startsWith(QStringLiteral("I'")) || word.startsWith(QStringLiteral("I\u2019")))
        return true;
    // Two letters are needed because a lone capital proves nothing: "A" at the start becomes the
    // tile "a". Digits and signs are not counted, so they do not stop a word from being all
    // capitals.
    qsizetype letters = 0;
    bool allCapitals = true;
    for (const QChar c : word) {
        if (c.isLetter()) {
            ++letters;
            allCapitals = allCapitals && c.isUpper();
        }
    }
    return (letters >= 2 && allCapitals) || capitalInside.contains(word);
}

QString tileOfFirst(const QString &word, const QSet<QString> &capitalInside)
{
    if (word.isEmpty() || !word[0].isUpper() || keepsItsCapital(word, capitalInside))
        return word;
    QString tile = word;
    tile[0] = tile[0].toLower();
    return tile;
}

} // namespace

SentenceExercise readScrambledSentences(QByteArrayView bytes, const QString &shownName, MaterialFaults &faults)
{
    const MaterialFormat &format = materialFormat(FormatName::Sentences);
    const std::size_t faultsBefore = faults.size();
    SentenceExercise exercise;
    bool anySentence = false;
    for (const MaterialLine &line : readMaterialLines(bytes, shownName, format, faults)) {
        // Set before the faulty lines are skipped: a file whose lines were all refused is not also
        // reported as having no sentences.
        anySentence = true;
        if (line.faulty)
            continue;
        bool faulty = false;
        // Reports a fault of the first column and lets the checks go on, so one line can yield
        // several messages; the flag keeps the sentence out at the end.
        const auto problem = [&](const QString &what) {
            faults.atLine(shownName, line.number, 0, what);
            faulty = true;
        };
        ScrambledSentence sentence;
        sentence.line = line.number;
        sentence.hint = line.columns.value(1);
        sentence.sound = line.columns.value(2);
        const QStringList orders = line.columns[0].split(u'|');
        splitSentence(orders.front(), sentence.words, sentence.endMark);
        if (sentence.words.size() < format.limits.wordsMinimum)
            problem(QStringLiteral("в предложении должно быть хотя бы %1 слова").arg(format.limits.wordsMinimum));
        if (sentence.words.size() > format.limits.wordsLimit)
            problem(QStringLiteral("слов в предложении: %1, а допускается не больше %2")
                        .arg(sentence.words.size())
                        .arg(format.limits.wordsLimit));
        // Sorted without regard to case, orders of the same words become equal lists, repeated
        // words included: "What is your" and "Is what your" both give is, what, your.
        QStringList sortedWords = sentence.words;
        sortedWords.sort(Qt::CaseInsensitive);
        for (qsizetype i = 1; i < orders.size(); ++i) {
            QStringList words;
            QString endMark;
            splitSentence(orders[i], words, endMark);
            QStringList sorted = words;
            sorted.sort(Qt::CaseInsensitive);
            const bool sameWords = std::equal(sorted.begin(), sorted.end(), sortedWords.begin(), sortedWords.end(),
                                              [](const QString &a, const QString &b) {
                                                  return a.compare(b, Qt::CaseInsensitive) == 0;
                                              });
            if (!sameWords || endMark != sentence.endMark) {
                problem(QStringLiteral("порядок «%1» составлен не из тех же слов, что «%2»")
                            .arg(orders[i].trimmed(), orders.front().trimmed()));
                continue;
            }
            // An order spelled exactly like the first adds nothing to the right answers.
            if (words != sentence.words)
                sentence.otherOrders.push_back(words);
        }
        if (!faulty)
            exercise.sentences.push_back(std::move(sentence));
    }
    // The words the file writes with a capital inside a sentence, in any of its orders.
    QSet<QString> capitalInside;
    for (const ScrambledSentence &sentence : exercise.sentences) {
        // The other orders count too: a name that opens the first order may stand inside another.
        std::vector<QStringList> orders{sentence.words};
        orders.insert(orders.end(), sentence.otherOrders.begin(), sentence.otherOrders.end());
        for (const QStringList &order : orders) {
            // Starts at 1, because the capital of an order's first word may come from its place
            // alone.
            for (qsizetype i = 1; i < order.size(); ++i) {
                if (!order[i].isEmpty() && order[i][0].isUpper())
                    capitalInside.insert(order[i]);
            }
        }
    }
    for (ScrambledSentence &sentence : exercise.sentences) {
        sentence.tiles = sentence.words;
        if (!sentence.tiles.isEmpty())
            sentence.tiles[0] = tileOfFirst(sentence.tiles[0], capitalInside);
    }
    // With a fault already told by the line reader, this second message would only hide the cause.
    if (!anySentence && faults.size() == faultsBefore)
        faults.add({shownName, 0, -1, QStringLiteral("В файле «%1» нет ни одного предложения.").arg(shownName)});
    return exercise;
}

common::Expected<SentenceExercise> readScrambledSentences(QByteArrayView bytes, const QString &shownName)
{
    MaterialFaults faults;
    // The reading fills `faults` while the argument is evaluated, before firstOr() looks at them.
    return faults.firstOr(readScrambledSentences(bytes, shownName, faults));
}
