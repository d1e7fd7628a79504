#include "ExerciseKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <limits>

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool takesTabFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
           && !widget->focusProxy();
}

// How far `to` lies from `from` in the arrow's direction, the sideways distance counting
// double so that ↓ in a grid goes down its column; -1 when it does not lie that way.
int distanceTowards(int key, const QPoint &from, const QPoint &to)
{
    const QPoint step = to - from;
    int along = 0;
    int across = 0;
    switch (key) {
    case Qt::Key_Down: along = step.y(); across = step.x(); break;
    case Qt::Key_Up: along = -step.y(); across = step.x(); break;
    case Qt::Key_Right: along = step.x(); across = step.y(); break;
    case Qt::Key_Left: along = -step.x(); across = step.y(); break;
    default: return -1;
    }
    if (along <= 0)
        return -1;
    return along + 2 * std::abs(across);
}

} // namespace

ExerciseKeys::ExerciseKeys(QWidget *window, QWidget *content)
    : QObject(window), m_window(window), m_content(content)
{
    qApp->installEventFilter(this);
}

ExerciseKeys::~ExerciseKeys()
{
    qApp->removeEventFilter(this);
}

bool ExerciseKeys::isInWindow(const QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->window() == m_window;
}

bool ExerciseKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (m_delivering)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (!isArrow(key) || !isInWindow(watched))
            return false;
        // Delivered as usual, only with the arrow known to moveFocusByArrow().
        m_delivering = true;
        m_arrowKey = key;
        QCoreApplication::sendEvent(watched, event);
        m_arrowKey = 0;
        m_delivering = false;
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // Qt delivers the second press of a double click as this event: a button takes it
        // as a second press, which would tick and untick, or take two words.
        return qobject_cast<QAbstractButton *>(watched) && isInWindow(watched);
    case QEvent::MouseButtonRelease:
        // After the click has done its work: the window may be gone by then.
        if (qobject_cast<QAbstractButton *>(watched) && isInWindow(watched))
            QTimer::singleShot(0, this, &ExerciseKeys::giveFocusToContent);
        return false;
    default:
        return false;
    }
}

void ExerciseKeys::giveFocusToContent()
{
    const QWidget *focus = QApplication::focusWidget();
    if (m_content->isVisible() && (!focus || !m_content->isAncestorOf(focus)))
        m_content->setFocus(Qt::OtherFocusReason);
}

bool ExerciseKeys::moveFocusByArrow()
{
    if (m_arrowKey == 0)
        return false;
    QWidget *from = QApplication::focusWidget();
    if (!from || !m_content->isAncestorOf(from))
        return true; // the bar's buttons are left by Tab alone
    const QPoint centre = from->mapTo(m_window, from->rect().center());
    QWidget *nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (QWidget *candidate = m_window->nextInFocusChain(); candidate != m_window;
         candidate = candidate->nextInFocusChain()) {
        if (candidate == from || !m_content->isAncestorOf(candidate) || !takesTabFocus(candidate))
            continue;
        const int distance =
            distanceTowards(m_arrowKey, centre, candidate->mapTo(m_window, candidate->rect().center()));
        if (distance >= 0 && distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    if (nearest)
        nearest->setFocus(Qt::TabFocusReason);
    return true;
}

void ExerciseKeys::enterNotTaken()
{
    auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (button && button->isCheckable() && !qobject_cast<QPushButton *>(button) && m_content->isAncestorOf(button))
        button->click();
}
