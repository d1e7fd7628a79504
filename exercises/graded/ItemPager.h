#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Goes through an exercise's items one at a time: «Назад», "Вопрос 3 из 10", «Вперёд».
class ItemPager : public QWidget {
    Q_OBJECT

public:
    // `counting` says where the pupil is, with %1 the item and %2 their number: "Вопрос %1 из %2".
    ItemPager(int count, const QString &counting, QWidget *parent);

    int current() const { return m_current; }
    int count() const { return m_count; }

    void setCurrent(int index);
    void next() { setCurrent(m_current + 1); }
    void previous() { setCurrent(m_current - 1); }

    // A short word after the count: "ответов: 4 из 10".
    void setNote(const QString &note);

signals:
    void currentChanged(int index);

private:
    void showPlace();

    int m_count;
    int m_current = -1;
    QString m_counting;
    QString m_note;
    QLabel *m_place = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_following = nullptr;
};
