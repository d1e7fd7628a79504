/*
 * Watches the events of the whole application for windows being hidden and passes the activation
 * on. The filter only observes: it returns false throughout, so the events still reach their
 * receivers.
 */
#include "ActivationKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// Tooltips, menus and the like come and go without ever having had the activation.
bool isDialogOrWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

ActivationKeeper::ActivationKeeper(QWidget *home) : QObject(home), m_home(home)
{
    qApp->installEventFilter(this);
}

ActivationKeeper::~ActivationKeeper()
{
    qApp->removeEventFilter(this);
}

bool ActivationKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto *closed = static_cast<QWidget *>(watched);
    // m_home is a QPointer and turns null once the home window is destroyed.
    if (!m_home || closed == m_home || !closed->isWindow() || !isDialogOrWindow(closed) || !m_home->isVisible())
        return false;
    // The window being hidden may still be reported as the modal one.
    QWidget *next = QApplication::activeModalWidget();
    if (!next || next == closed)
        next = m_home;
    next->activateWindow();
    return false;
}

} // namespace platform
