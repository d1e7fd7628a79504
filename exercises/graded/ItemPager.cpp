/*
 * Keeps the current index between 0 and count - 1 and tells listeners when it changes. The
 * buttons, next() and previous() all go through setCurrent(), so a step past either end is simply
 * refused there. The index starts at -1, which makes the first setCurrent(0) a real change that is
 * announced like the others.
 */
#include "ItemPager.h"

#include "ExerciseStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ItemPager::ItemPager(int count, const QString &counting, QWidget *parent)
    : QWidget(parent), m_count(count), m_counting(counting)
{
    m_previous = exerciseStyle::makePanelButton(QStringLiteral("Назад"), QStringLiteral("DrillBack"), this);
    m_following = exerciseStyle::makePanelButton(QStringLiteral("Вперёд"), QStringLiteral("DrillForward"), this);
    m_previous->setObjectName(QStringLiteral("PreviousItem"));
    m_following->setObjectName(QStringLiteral("NextItem"));
    m_following->setLayoutDirection(Qt::RightToLeft); // the arrow after the word
    for (QPushButton *button : {m_previous, m_following})
        button->setMinimumSize(130, 34);
    m_place = new QLabel(this);
    m_place->setObjectName(QStringLiteral("ItemPlace"));
    m_place->setFont(exerciseStyle::textFont(15, true));
    m_place->setAlignment(Qt::AlignCenter);
    exerciseStyle::setInk(m_place, exerciseStyle::accent());

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_previous);
    layout->addWidget(m_place, 1);
    layout->addWidget(m_following);

    connect(m_previous, &QPushButton::clicked, this, &ItemPager::previous);
    connect(m_following, &QPushButton::clicked, this, &ItemPager::next);
}

void ItemPager::setCurrent(int index)
{
    // Choosing the current item again is refused too, so listeners do not rebuild an item already
    // shown.
    if (index < 0 || index >= m_count || index == m_current)
        return;
    m_current = index;
    m_previous->setEnabled(index > 0);
    // With 10 items, index 9 gives 10 < 10, so the forward button goes dead on the last one.
    m_following->setEnabled(index + 1 < m_count);
    showPlace();
    // Emitted last: a listener finds current(), the buttons and the label already up to date.
    emit currentChanged(index);
}

void ItemPager::setNote(const QString &note)
{
    m_note = note;
    showPlace();
}

void ItemPager::showPlace()
{
    QString place = m_counting.arg(m_current + 1).arg(m_count);
    if (!m_note.isEmpty())
        place += QStringLiteral(" · ") + m_note;
    m_place->setText(place);
}
