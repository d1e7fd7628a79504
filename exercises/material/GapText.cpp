/*
 * Joins a text with gaps and its key file into paragraphs cut at their gaps and one list of gaps
 * with their right answers. The key is read first, and the gaps then take its lines in turn
 * through the whole text. Both counts must agree: too few answers are reported at the paragraph
 * with the first unanswered gap, too many at the first spare answer.
 */
#include "GapText.h"

#include "KeyLines.h"
#include "MaterialFile.h"
#include "MaterialText.h"
#include "MaterialFormat.h"

#include <QRegularExpression>

common::Expected<GapText> readGapText(QByteArrayView text, const QString &textName, QByteArrayView answers,
                                        const QString &answersName)
{
    using Result = common::Expected<GapText>;
    const FormatLimits &limits = materialFormat(FormatName::GapText).limits;
    const auto lines = decodeMaterialText(text, textName);
    if (!lines)
        return Result::failure(lines.error());
    const auto keys = readKeyLines(answers, answersName);
    if (!keys)
        return Result::failure(keys.error());

    // A run of underscores is one gap however long it is, and two underscores remain plain text.
    static const QRegularExpression gapMark(QStringLiteral("_{3,}"));
    GapText gapText;
    qsizetype words = 0;
    for (const MaterialTextLine &line : lines.value()) {
        QString paragraph = line.text.trimmed();
        if (paragraph.isEmpty() || paragraph.startsWith(u'#'))
            continue;
        paragraph.replace(u'\t', u' ');
        GapParagraph read{line.number, paragraph.split(gapMark)};
        // Counted over the whole text, and a gap standing alone counts as a word: "I ___ up at
        // seven." adds 5. Tabs are already spaces here, so they part words too.
        words += paragraph.split(u' ', Qt::SkipEmptyParts).size();
        if (words > limits.wordsLimit)
            return Result::failure(materialLineProblem(
                textName, line.number,
                QStringLiteral("текст длиннее %1 слов: разделите его на несколько упражнений").arg(limits.wordsLimit)));
        // Starts at 1 because n pieces have n - 1 gaps between them: "I ___ up" gives "I " and "
        // up", so one turn; a paragraph without gaps gives none.
        for (qsizetype gap = 1; gap < read.pieces.size(); ++gap) {
            // Not restarted for a paragraph: after two gaps in the first, the next paragraph's
            // first gap takes the third key line.
            const std::size_t index = gapText.gaps.size();
            if (index >= static_cast<std::size_t>(limits.gapsLimit))
                return Result::failure(materialLineProblem(
                    textName, line.number, QStringLiteral("пропусков больше %1: разделите текст на два упражнения")
                                               .arg(limits.gapsLimit)));
            if (index >= keys.value().size())
                return Result::failure(materialLineProblem(
                    textName, line.number,
                    QStringLiteral("для пропуска %1 нет ответа: пропусков в тексте больше, чем строк в файле "
                                   "ответов «%2» (%3)")
                        .arg(index + 1)
                        .arg(answersName)
                        .arg(keys.value().size())));
            const KeyLine &key = keys.value()[index];
            gapText.gaps.push_back({line.number, key.line, key.key});
        }
        gapText.paragraphs.push_back(std::move(read));
    }
    if (gapText.gaps.empty())
        return Result::failure(
            QStringLiteral("В тексте «%1» нет ни одного пропуска: пропуск пишется тремя знаками подчёркивания «___».")
                .arg(textName));
    // With 3 gaps and 5 answers this names the line of the fourth answer, the first one without a
    // gap.
    if (keys.value().size() > gapText.gaps.size())
        return Result::failure(materialLineProblem(answersName, keys.value()[gapText.gaps.size()].line,
                                                   QStringLiteral("лишний ответ: пропусков в тексте «%1» только %2")
                                                       .arg(textName)
                                                       .arg(gapText.gaps.size())));
    return gapText;
}

