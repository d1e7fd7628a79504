#pragma once

#include "GradedExercise.h"

class ItemPager;

// A graded exercise whose items come one at a time, with the pager below them; Page Up
// and Page Down move between the items wherever the keys are, as no item uses them. The
// module builds its items in itemArea() and shows the one the pupil moves to.
class PagedExercise : public GradedExercise {
    Q_OBJECT

public:
    // `counting`: "Вопрос %1 из %2".
    PagedExercise(const DrillContext &context, int passThreshold, int itemCount, const QString &counting);

protected:
    QWidget *itemArea() const { return m_itemArea; }
    int currentItem() const;
    int itemCount() const;

    virtual void showItem(int index) = 0;
    virtual bool isAnswered(int index) const = 0;
    bool anyAnswerGiven() const override;

    // Page Up and Page Down that the item's widgets leave.
    void keyPressEvent(QKeyEvent *event) override;

    // The subclass's constructor ends by showing the first item.
    void start();
    // The current item was answered: the count of answers is brought up to date and, with
    // `moveOn`, the next item comes.
    void itemAnswered(bool moveOn);

private:
    QWidget *m_itemArea = nullptr;
    ItemPager *m_pager = nullptr;
};
