#include "GapText.h"

#include "KeyLines.h"
#include "MaterialFile.h"
#include "MaterialText.h"
#include "PassThreshold.h"

#include <QRegularExpression>

common::Expected<GapText> readGapText(QByteArrayView text, const QString &textName, QByteArrayView answers,
                                        const QString &answersName)
{
    using Result = common::Expected<GapText>;
    const auto threshold = readPassThreshold(text, textName);
    if (!threshold)
        return Result::failure(threshold.error());
    const auto lines = decodeMaterialText(text, textName);
    if (!lines)
        return Result::failure(lines.error());
    const auto keys = readKeyLines(answers, answersName);
    if (!keys)
        return Result::failure(keys.error());

    static const QRegularExpression gapMark(QStringLiteral("_{3,}"));
    GapText gapText;
    gapText.passThreshold = threshold.value();
    qsizetype words = 0;
    for (const MaterialTextLine &line : lines.value()) {
        QString paragraph = line.text.trimmed();
        if (paragraph.isEmpty() || paragraph.startsWith(u'#'))
            continue;
        paragraph.replace(u'\t', u' ');
        GapParagraph read{line.number, paragraph.split(gapMark)};
        words += paragraph.split(u' ', Qt::SkipEmptyParts).size();
        if (words > GapTextWordLimit)
            return Result::failure(materialLineProblem(
                textName, line.number,
                QStringLiteral("текст длиннее %1 слов: разделите его на несколько упражнений").arg(GapTextWordLimit)));
        for (qsizetype gap = 1; gap < read.pieces.size(); ++gap) {
            const std::size_t index = gapText.gaps.size();
            if (index >= GapLimit)
                return Result::failure(materialLineProblem(
                    textName, line.number, QStringLiteral("пропусков больше %1: разделите текст на два упражнения")
                                               .arg(GapLimit)));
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
    if (keys.value().size() > gapText.gaps.size())
        return Result::failure(materialLineProblem(answersName, keys.value()[gapText.gaps.size()].line,
                                                   QStringLiteral("лишний ответ: пропусков в тексте «%1» только %2")
                                                       .arg(textName)
                                                       .arg(gapText.gaps.size())));
    return gapText;
}

common::Expected<GapText> readGapTextFiles(const QString &textPath, const QString &answersPath)
{
    using Result = common::Expected<GapText>;
    const auto text = readMaterialFile(textPath);
    if (!text)
        return Result::failure(text.error());
    const auto answers = readKeyFile(answersPath);
    if (!answers)
        return Result::failure(answers.error());
    return readGapText(text.value(), textPath, answers.value(), answersPath);
}
