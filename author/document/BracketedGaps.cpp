/*
 * Turns a text with gaps and its answers into one typed text, and back. Both ways rest on the
 * order of the gaps: answers are matched to gaps by one count that runs through the whole text,
 * not by paragraph. Going back, the text is read character by character, and the first fault ends
 * the reading.
 */
#include "BracketedGaps.h"

#include <QRegularExpression>

namespace {

// The pattern is compiled once and shared. A longer run of underscores is still a single gap:
// "_____" matches once.
const QRegularExpression &gapMark()
{
    static const QRegularExpression mark(QStringLiteral("_{3,}"));
    return mark;
}

} // namespace

QString bracketedGaps(const MaterialDocument &text, const MaterialDocument &answers)
{
    QStringList lines;
    int gap = 0;
    for (int i = 0; i < text.itemCount(); ++i) {
        // Splitting gives one piece more than there are gaps, so a gap stands before each piece
        // but the first. "Good ___, Tom!" with the answer "morning" becomes "Good [morning],
        // Tom!".
        const QStringList pieces = text.item(i).value(0).split(gapMark());
        QString line = pieces.front();
        for (qsizetype piece = 1; piece < pieces.size(); ++piece, ++gap) {
            // A gap beyond the end of the answers is written as "[]", which unbracketGaps refuses
            // until an answer is typed in.
            const QStringList right = gap < answers.itemCount() ? answers.item(gap) : QStringList();
            line += u'[' + right.join(u'|') + u']' + pieces[piece];
        }
        lines << line;
    }
    return lines.join(u'\n');
}

common::Expected<GapFiles> unbracketGaps(const QString &typed, BracketFault *fault)
{
    using Result = common::Expected<GapFiles>;
    GapFiles files;
    const QStringList lines = typed.split(u'\n');
    for (int number = 0; number < lines.size(); ++number) {
        const QString &line = lines[number];
        const auto refuse = [&](qsizetype position, const QString &what) {
            if (fault)
                *fault = {number, static_cast<int>(position), what};
            return Result::failure(QStringLiteral("Строка %1, знак %2: %3.").arg(number + 1).arg(position + 1).arg(what));
        };
        // Blank lines give no paragraph, yet they are still counted, so a fault names the line the
        // author sees.
        if (line.trimmed().isEmpty())
            continue;
        if (const auto underscores = gapMark().match(line); underscores.hasMatch())
            return refuse(underscores.capturedStart(),
                          QStringLiteral("пропуск пишется ответом в скобках, например «[goes|is going]», а не чертой"));
        QString paragraph;
        QStringList answers;
        QString answer;
        qsizetype opened = -1; // where the gap's bracket opened
        int depth = 0;         // of brackets inside the gap
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (opened < 0) {
                if (c == u']')
                    return refuse(i, QStringLiteral("скобка «]» закрывает пропуск, который не открыт"));
                if (c == u'[') {
                    opened = i;
                    answers.clear();
                    answer.clear();
                    continue;
                }
                paragraph += c;
                continue;
            }
            // Only a mark at depth 0 ends an answer. In "[seven (o'clock)|7]" the round brackets
            // raise the depth to 1 and bring it back, so the "|" then parts "seven (o'clock)" from
            // "7".
            if ((c == u']' && depth == 0) || (c == u'|' && depth == 0)) {
                if (answer.trimmed().isEmpty())
                    return refuse(i, answers.isEmpty() && c == u']' ? QStringLiteral("в скобках пропуска нет ответа")
                                                                    : QStringLiteral("в пропуске пустой ответ"));
                answers << answer.trimmed();
                answer.clear();
                if (c == u']') {
                    paragraph += QStringLiteral("___");
                    files.answers.push_back(answers);
                    opened = -1;
                }
                continue;
            }
            if (c == u'[' || c == u'(')
                ++depth;
            else if (c == u']' || c == u')')
                --depth;
            // Only ")" can get here, as in "[a)]": a "]" at depth 0 has already closed the gap
            // above.
            if (depth < 0)
                return refuse(i, QStringLiteral("скобка «%1» лишняя").arg(c));
            answer += c;
        }
        // A gap has to close on the line where it opened; the fault points at its opening bracket.
        if (opened >= 0)
            return refuse(opened, QStringLiteral("скобка «[» пропуска не закрыта"));
        files.paragraphs.push_back({paragraph.trimmed()});
    }
    return files;
}
