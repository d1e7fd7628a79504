#include "KeyAnswersView.h"

#include "KeyPattern.h"

namespace {

constexpr int ShownAnswers = 30;

QString answersWord(qsizetype count)
{
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return QStringLiteral("ответов");
    if (last == 1)
        return QStringLiteral("ответ");
    if (last >= 2 && last <= 4)
        return QStringLiteral("ответа");
    return QStringLiteral("ответов");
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
            setText(QStringLiteral("В ответе «%1» %2.").arg(pattern, expanded.problem));
            return;
        }
        answers << expanded.answers;
    }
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
