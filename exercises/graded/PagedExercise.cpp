/*
 * Ties a graded exercise to a pager: the pager holds the current index, and its currentChanged
 * signal brings the subclass's showItem(). The subclass builds its widgets first and then calls
 * start(), because showItem() cannot be reached from this base constructor. Counting goes through
 * isAnswered(), so no tally is stored here.
 */
#include "PagedExercise.h"

#include "ItemPager.h"

#include <QKeyEvent>
#include <QVBoxLayout>

PagedExercise::PagedExercise(const DrillContext &context, int passThreshold, int itemCount, const QString &counting)
    : GradedExercise(context, passThreshold)
{
    m_itemArea = new QWidget(questionArea());
    m_itemArea->setObjectName(QStringLiteral("ItemArea"));
    m_pager = new ItemPager(itemCount, counting, questionArea());
    m_pager->setObjectName(QStringLiteral("ItemPager"));
    auto *layout = new QVBoxLayout(questionArea());
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(m_itemArea, 1);
    layout->addWidget(m_pager);
    connect(m_pager, &ItemPager::currentChanged, this, [this](int index) { showItem(index); });
}

int PagedExercise::currentItem() const
{
    return m_pager->current();
}

int PagedExercise::itemCount() const
{
    return m_pager->count();
}

bool PagedExercise::anyAnswerGiven() const
{
    for (int index = 0; index < itemCount(); ++index) {
        if (isAnswered(index))
            return true;
    }
    return false;
}

void PagedExercise::keyPressEvent(QKeyEvent *event)
{
    // The keypad's own modifier is let through, so its Page keys work as well; with Ctrl, Shift or
    // Alt the key goes to the base class.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        GradedExercise::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_PageDown: m_pager->next(); break;
    case Qt::Key_PageUp: m_pager->previous(); break;
    default: GradedExercise::keyPressEvent(event);
    }
}

void PagedExercise::start()
{
    m_pager->setCurrent(0);
    itemAnswered(false);
}

void PagedExercise::itemAnswered(bool moveOn)
{
    int answered = 0;
    // Counted afresh each time, so an answer that was taken back lowers the number too.
    for (int index = 0; index < itemCount(); ++index)
        answered += isAnswered(index) ? 1 : 0;
    m_pager->setNote(answered == itemCount() ? QStringLiteral("всё готово, нажмите «Проверить»")
                                             : QStringLiteral("ответов: %1 из %2").arg(answered).arg(itemCount()));
    answersChanged();
    // Comes after the note and the signal; on the last item next() changes nothing.
    if (moveOn)
        m_pager->next();
}
