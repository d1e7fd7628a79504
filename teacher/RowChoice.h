#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;

// When the teacher chooses a row of a view: every click on a row, the current row
// clicked again included, and every move of the current row by the keyboard. A press
// that moves the current row counts once, at its click; a row set by the program while
// the view's signals are blocked does not count.
class RowChoice : public QObject {
    Q_OBJECT

public:
    RowChoice(QAbstractItemView *view, std::function<void()> chosen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentMoved();

    QAbstractItemView *m_view;
    std::function<void()> m_chosen;
    bool m_pointerDown = false;
};
