/*
 * Calls one callback for both a view's clicks and its current row's moves, using an event filter
 * to know when a mouse button is down.
 */
#include "RowChoice.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>

RowChoice::RowChoice(QAbstractItemView *view, std::function<void()> chosen)
    : QObject(view), m_view(view), m_chosen(std::move(chosen))
{
    view->viewport()->installEventFilter(this);
    connect(view, &QAbstractItemView::clicked, this, [this] { m_chosen(); });
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &RowChoice::currentMoved);
}

bool RowChoice::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click's second press arrives as this event instead of a plain press.
    case QEvent::MouseButtonDblClick:
        m_pointerDown = true;
        break;
    case QEvent::MouseButtonRelease:
        m_pointerDown = false;
        break;
    default:
        break;
    }
    return false;
}

void RowChoice::currentMoved()
{
    // The selection model is an object of its own, so blocking the view's signals does not silence
    // it; the check has to be made here.
    if (!m_pointerDown && !m_view->signalsBlocked())
        m_chosen();
}
