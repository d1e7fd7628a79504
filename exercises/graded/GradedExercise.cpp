/*
 * Takes an exercise from answering to its mark. Both check and showBeforeLeaving end in
 * checkAnswers, which takes the subclass's checkedItems once, scores them, keeps the grade, and
 * puts the verdict and the results on screen. From then on m_checked blocks another check and
 * result gives the kept grade; before that, result works the grade out from the answers so far.
 * Subclasses report changes through answersChanged, which drives the checkAllowed signal.
 */
#include "GradedExercise.h"

#include "CheckResults.h"
#include "ExerciseStyle.h"
#include "SoundPlayer.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

Score scoreOfItems(const std::vector<CheckedItem> &items)
{
    std::vector<bool> right;
    right.reserve(items.size());
    for (const CheckedItem &item : items)
        right.push_back(item.right);
    return scoreOf(right);
}

} // namespace

GradedExercise::GradedExercise(const DrillContext &context, int passThreshold)
    : ExerciseContent(context.contentArea),
      m_sound(context.sound),
      m_passThreshold(passThreshold),
      m_hadNoResult(context.record.KindRes == KindResNotDone || context.record.KindRes == KindResInstructionOnly)
{
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("CheckVerdict"));
    m_verdict->setFont(exerciseStyle::textFont(18, true));
    m_verdict->setWordWrap(true);
    m_verdict->setAlignment(Qt::AlignCenter);
    // Hidden until showVerdict; a hidden widget takes no room in the layout, so the questions have
    // the full height till then.
    m_verdict->hide();

    m_pages = new QStackedWidget(this);
    m_questionArea = new QWidget(m_pages);
    m_questionArea->setObjectName(QStringLiteral("QuestionArea"));
    m_pages->addWidget(m_questionArea);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_verdict);
    layout->addWidget(m_pages, 1);
}

void GradedExercise::check()
{
    if (m_checked)
        return;
    if (m_askedAboutEmpty || allAnswersGiven()) {
        checkAnswers();
        return;
    }
    // Set before the question opens, so the pupil is asked once: after going back, the next check
    // goes straight to checkAnswers, empty items or not.
    m_askedAboutEmpty = true;
    auto *question = new QMessageBox(QMessageBox::Question, QStringLiteral("Проверка"),
                                     QStringLiteral("Не все ответы заполнены. Проверить?"), QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("UnansweredQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *checkNow = question->addButton(QStringLiteral("Проверить"), QMessageBox::AcceptRole);
    checkNow->setObjectName(QStringLiteral("CheckAnyway"));
    QPushButton *goBack = question->addButton(QStringLiteral("Вернуться к ответам"), QMessageBox::RejectRole);
    goBack->setObjectName(QStringLiteral("BackToAnswers"));
    // Escape, and Enter while the default button has its role, go back to the answers; a check
    // isn't undone by anything here.
    question->setDefaultButton(goBack);
    question->setEscapeButton(goBack);
    connect(question, &QMessageBox::finished, this, [this, question, checkNow] {
        if (question->clickedButton() == checkNow)
            checkAnswers();
        else
            setFocus(Qt::OtherFocusReason);
    });
    // open() returns at once; the choice comes through finished, and WA_DeleteOnClose frees the
    // box.
    question->open();
}

// True means that the marks were shown just now. The next call finds m_checked set and returns
// false.
bool GradedExercise::showBeforeLeaving()
{
    if (m_checked || !anyAnswerGiven())
        return false;
    checkAnswers();
    return true;
}

bool GradedExercise::allAnswersGiven() const
{
    // Spaces alone count as no answer; with no items at all the result is true.
    const std::vector<CheckedItem> items = checkedItems();
    return std::all_of(items.begin(), items.end(),
                       [](const CheckedItem &item) { return !item.answer.trimmed().isEmpty(); });
}

void GradedExercise::checkAnswers()
{
    if (m_checked)
        return;
    const std::vector<CheckedItem> items = checkedItems();
    const Score score = scoreOfItems(items);
    m_checkedGrade = gradeByPercentage(score, m_passThreshold);
    // Set before the results are shown, so that an answersChanged during that step can't allow
    // checking again.
    m_checked = true;
    showVerdict(score, m_checkedGrade);
    showChecked(items);
    emit checkAllowed(false);
}

// Four cases in order: the kept grade; a grade from the answers so far, scored out of all the
// items; instruction only, if there was no result before; and nullopt, which stands for no new
// result.
std::optional<DrillResult> GradedExercise::result() const
{
    if (m_checked)
        return DrillResult{m_checkedGrade.kind, m_checkedGrade.mark};
    if (anyAnswerGiven()) {
        const Grade grade = gradeByPercentage(scoreOfItems(checkedItems()), m_passThreshold);
        return DrillResult{grade.kind, grade.mark};
    }
    if (m_hadNoResult)
        return DrillResult{KindResInstructionOnly, 0};
    return std::nullopt;
}

std::vector<AttemptItem> GradedExercise::attemptItems() const
{
    std::vector<AttemptItem> items;
    // An item without accepted forms is logged with its right answer alone, so the list of
    // accepted answers is not empty.
    for (const CheckedItem &item : checkedItems())
        items.push_back(AttemptItem{item.question, item.answer,
                                    item.accepted.isEmpty() ? QStringList{item.rightAnswer} : item.accepted,
                                    item.right, item.compactKey});
    return items;
}

void GradedExercise::showChecked(const std::vector<CheckedItem> &items)
{
    auto *results = new CheckResults(items, m_pages);
    connect(results, &CheckResults::playRequested, this, [this](const QString &path) { m_sound.play(path); });
    m_pages->addWidget(results);
    m_pages->setCurrentWidget(results);
    setFocusProxy(results);
    results->setFocus(Qt::OtherFocusReason);
}

void GradedExercise::answersChanged()
{
    if (!m_checked)
        emit checkAllowed(anyAnswerGiven());
}

void GradedExercise::showEvent(QShowEvent *event)
{
    ExerciseContent::showEvent(event);
    answersChanged(); // the window listens from now on
}

void GradedExercise::showVerdict(Score score, Grade grade)
{
    const bool passed = grade.kind == KindResPercentPassed;
    QString text = QStringLiteral("Верно %1 из %2 — %3%. ").arg(score.right).arg(score.total).arg(grade.mark);
    // The full score comes first; otherwise it could get the text about mistakes.
    if (score.right == score.total)
        text += QStringLiteral("Отлично, всё верно!");
    else if (passed)
        text += QStringLiteral("Молодец, упражнение выполнено! Посмотрите, где были ошибки.");
    else
        text += QStringLiteral("Для зачёта нужно %1%. Посмотрите ошибки и попробуйте ещё раз.").arg(m_passThreshold);
    m_verdict->setText(text);
    const QColor colour = passed ? QColor(0x2E, 0x7D, 0x32) : QColor(0xE6, 0x5C, 0x00);
    m_verdict->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 10px; padding: 6px 10px;")
                                 .arg(colour.name()));
    m_verdict->show();
}
