/*
 * Pairs the gaps of a text with the lines of a separate answer file purely by position: the first
 * gap takes the first key, and so on through all paragraphs. Each paragraph is split at its gaps
 * and kept only if every gap got a usable key. Gaps of refused paragraphs are numbered too, so the
 * later ones still meet their own keys.
 */
#include "GapText.h"

#include "KeyLines.h"
#include "MaterialFormat.h"
#include "MaterialText.h"

#include <QRegularExpression>

GapText readGapText(QByteArrayView text, const QString &textName, QByteArrayView answers, const QString &answersName,
                    MaterialFaults &faults)
{
    const FormatLimits &limits = materialFormat(FormatName::GapText).limits;
    const std::vector<MaterialTextLine> lines = decodeMaterialText(text, textName, faults);
    const std::vector<KeyLine> keys = readKeyLines(answers, answersName, faults);

    // Three or more underscores in a row make one gap, so "_____" is a single gap and "__" is
    // plain text.
    static const QRegularExpression gapMark(QStringLiteral("_{3,}"));
    GapText gapText;
    std::size_t gaps = 0; // of the text, a gap of a refused paragraph too
    qsizetype words = 0;
    bool tooLong = false;
    for (const MaterialTextLine &line : lines) {
        QString paragraph = line.text.trimmed();
        if (paragraph.isEmpty() || paragraph.startsWith(u'#'))
            continue;
        // Tabs become blanks so that the word count below, which splits at blanks, sees them as
        // separators.
        paragraph.replace(u'\t', u' ');
        // There is one piece more than there are gaps: "Go ___ now" gives "Go " and " now". A gap
        // at the very start gives an empty first piece.
        GapParagraph read{line.number, paragraph.split(gapMark)};
        words += paragraph.split(u' ', Qt::SkipEmptyParts).size();
        if (words > limits.wordsLimit && !tooLong) {
            faults.atLine(textName, line.number,
                          QStringLiteral("текст длиннее %1 слов: разделите его на несколько упражнений").arg(limits.wordsLimit));
            tooLong = true;
        }
        // An undecodable line is refused from the start, but its gaps are still counted.
        bool answered = !line.undecodable;
        std::vector<Gap> paragraphGaps;
        for (qsizetype gap = 1; gap < read.pieces.size(); ++gap) {
            const std::size_t index = gaps++;
            // Comparing for equality reports the excess once, at the first gap over the limit; the
            // check against the keys below works the same way.
            if (index == static_cast<std::size_t>(limits.gapsLimit))
                faults.atLine(textName, line.number,
                              QStringLiteral("пропусков больше %1: разделите текст на два упражнения").arg(limits.gapsLimit));
            if (index == keys.size())
                faults.atLine(textName, line.number,
                              QStringLiteral("для пропуска %1 нет ответа: пропусков в тексте больше, чем строк в файле "
                                             "ответов «%2» (%3)")
                                  .arg(index + 1)
                                  .arg(answersName)
                                  .arg(keys.size()));
            if (index >= keys.size() || index >= static_cast<std::size_t>(limits.gapsLimit) || keys[index].faulty) {
                answered = false;
                continue;
            }
            // Held apart until the whole paragraph is accepted, so that the gaps in the result
            // match its pieces one for one.
            paragraphGaps.push_back({line.number, keys[index].line, keys[index].key});
        }
        // A paragraph is shown with all its gaps answered, or not at all.
        if (answered) {
            gapText.paragraphs.push_back(std::move(read));
            gapText.gaps.insert(gapText.gaps.end(), paragraphGaps.begin(), paragraphGaps.end());
        }
    }
    if (gaps == 0)
        faults.add({textName, 0, -1,
                    QStringLiteral("В тексте «%1» нет ни одного пропуска: пропуск пишется тремя знаками подчёркивания «___».")
                        .arg(textName)});
    else if (keys.size() > gaps)
        faults.atLine(answersName, keys[gaps].line,
                      QStringLiteral("лишний ответ: пропусков в тексте «%1» только %2").arg(textName).arg(gaps));
    return gapText;
}

common::Expected<GapText> readGapText(QByteArrayView text, const QString &textName, QByteArrayView answers,
                                        const QString &answersName)
{
    MaterialFaults faults;
    return faults.firstOr(readGapText(text, textName, answers, answersName, faults));
}
