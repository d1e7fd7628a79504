/*
 * Turns the patterns of one item into the plain answers they stand for and lists them in the
 * label, with their number; the first pattern that cannot be expanded is reported instead of the
 * list.
 */
#include "KeyAnswersView.h"

#include "KeyPattern.h"
#include "RussianPlural.h"

namespace {

constexpr int ShownAnswers = 30;

QString answersWord(qsizetype count)
{
    return russianPlural(count, QStringLiteral("ответ"), QStringLiteral("ответа"), QStringLiteral("ответов"));
}

} // namespace

KeyAnswersView::KeyAnswersView(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void KeyAnswersView::showKey(const QStringList &patterns)
{
    QStringList answers;
    for (const QString &pattern : patterns) {
        if (pattern.trimmed().isEmpty())
            continue;
        const KeyPatternAnswers expanded = expandKeyPattern(pattern);
        if (!expanded.problem.isEmpty()) {
            // Both values go in with one arg() call, so a "%2" inside the pattern is not taken for
            // a placeholder.
            setText(QStringLiteral("В ответе «%1» %2.").arg(pattern, expanded.problem));
            return;
        }
        answers << expanded.answers;
    }
    // Two patterns can expand to the same answer, which is counted once.
    answers.removeDuplicates();
    if (answers.isEmpty()) {
        setText(QStringLiteral("Верных ответов пока нет."));
        return;
    }
    QString text = QStringLiteral("Принимается %1 %2:").arg(answers.size()).arg(answersWord(answers.size()));
    for (qsizetype i = 0; i < std::min<qsizetype>(answers.size(), ShownAnswers); ++i)
        text += QStringLiteral("\n  %1").arg(answers[i]);
    if (answers.size() > ShownAnswers)
        text += QStringLiteral("\n  … и ещё %1").arg(answers.size() - ShownAnswers);
    setText(text);
}
