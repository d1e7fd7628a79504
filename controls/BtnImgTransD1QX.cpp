#include "BtnImgTransD1QX.h"

#include "Bitmaps.h"
#include "ErrorReport.h"
#include "KeyColor.h"
#include "LineBreaks.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TBtnImgTransD1QX::TBtnImgTransD1QX(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(50, 50);
}

void TBtnImgTransD1QX::setBitmap(const QImage &picture)
{
    m_normal = preparedPicture(picture);
    makeCurrent(m_normal);
}

void TBtnImgTransD1QX::setBitmapUp(const QImage &picture)
{
    m_up = preparedPicture(picture);
    update();
}

void TBtnImgTransD1QX::setBitmapOver(const QImage &picture)
{
    m_over = preparedPicture(picture);
    update();
}

void TBtnImgTransD1QX::setBitmapDown(const QImage &picture)
{
    m_down = preparedPicture(picture);
    update();
}

void TBtnImgTransD1QX::setBitmapDisabled(const QImage &picture)
{
    m_disabled = preparedPicture(picture);
    if (!isEnabled() && !m_disabled.isEmpty())
        resize(m_disabled.picture.size());
    update();
}

const QImage &TBtnImgTransD1QX::bitmapCurrent() const
{
    return m_state.current.isEmpty() ? m_normal.picture : m_state.current.picture;
}

void TBtnImgTransD1QX::setKeyboardMark(bool marked)
{
    m_keyboardMark = marked;
    if (!isEnabled() || m_state.pointerInside)
        return;
    const Picture &look = marked ? m_over : m_normal;
    if (!look.isEmpty())
        makeCurrent(look);
}

void TBtnImgTransD1QX::setHint(const QString &hint)
{
    m_hint = hint;
    updateToolTip();
}

void TBtnImgTransD1QX::setShowHint(bool show)
{
    m_showHint = show;
    updateToolTip();
}

// The disabled picture while disabled, else what a release put on screen, else the
// current picture (the normal one before any other was made current).
const TBtnImgTransD1QX::Picture &TBtnImgTransD1QX::shownPicture() const
{
    if (!isEnabled() && !m_disabled.isEmpty())
        return m_disabled;
    switch (m_state.releaseLook) {
    case ReleaseLook::Released:
        return m_up;
    case ReleaseLook::Normal:
        return m_normal;
    case ReleaseLook::None:
        break;
    }
    return m_state.current.isEmpty() ? m_normal : m_state.current;
}

void TBtnImgTransD1QX::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // on a screen that shows the course larger
    painter.drawImage(0, 0, shownPicture().drawn);
}

void TBtnImgTransD1QX::mousePressEvent(QMouseEvent *event)
{
    pressed(event, /*startsClick=*/true);
}

void TBtnImgTransD1QX::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const bool clicked = std::exchange(m_state.clickStarted, false) && rect().contains(at);

    const QPointer<TBtnImgTransD1QX> alive(this);
    if (clicked) {
        update(); // the current picture, normally the pressed one, stays while the handler runs
        if (const Event handler = OnClick; handler && isEnabled()) {
            platform::runEventHandler([&] { handler(this); });
            if (!alive)
                return;
        }
    }
    if (!isEnabled())
        return;
    if (const MouseEvent handler = OnMouseUp) {
        platform::runEventHandler([&] { handler(this, event->button(), event->modifiers(), at.x(), at.y()); });
        if (!alive)
            return;
    }

    // Where the pointer is now, not where it was released: a handler may have shown a
    // modal window in between.
    const bool useReleased = !m_up.isEmpty() && isUnderPointer();
    const Picture &look = useReleased ? m_up : m_normal;
    if (look.isEmpty())
        return;
    m_state.releaseLook = useReleased ? ReleaseLook::Released : ReleaseLook::Normal;
    resize(look.picture.size());
    update();
}

void TBtnImgTransD1QX::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event alone: it is a press
    // like any other, except that it does not start a click.
    pressed(event, /*startsClick=*/false);
}

void TBtnImgTransD1QX::mouseMoveEvent(QMouseEvent *event)
{
    // While a button is held the pointer is captured and Qt reports no enter or leave;
    // the button follows the pointer over its edge itself.
    if (event->buttons() == Qt::NoButton)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside && !m_state.pointerInside)
        pointerEntered();
    else if (!inside && m_state.pointerInside)
        pointerLeft();
}

void TBtnImgTransD1QX::enterEvent(QEnterEvent *)
{
    if (!m_state.pointerInside)
        pointerEntered();
}

void TBtnImgTransD1QX::leaveEvent(QEvent *)
{
    if (m_state.pointerInside)
        pointerLeft();
}

void TBtnImgTransD1QX::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled() && !m_disabled.isEmpty())
        resize(m_disabled.picture.size());
    QWidget::changeEvent(event);
}

void TBtnImgTransD1QX::pressed(QMouseEvent *event, bool startsClick)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_state.clickStarted = startsClick;

    const QPointer<TBtnImgTransD1QX> alive(this);
    if (const MouseEvent handler = OnMouseDown) {
        const QPoint at = event->position().toPoint();
        platform::runEventHandler([&] { handler(this, event->button(), event->modifiers(), at.x(), at.y()); });
        if (!alive)
            return;
    }
    if (!m_down.isEmpty())
        makeCurrent(m_down);
}

TBtnImgTransD1QX::Picture TBtnImgTransD1QX::preparedPicture(const QImage &picture)
{
    return {picture, platform::keyedPicture(picture, common::topRightColor(picture))};
}

void TBtnImgTransD1QX::makeCurrent(const Picture &picture)
{
    m_state.current = picture;
    m_state.releaseLook = ReleaseLook::None;
    if (!picture.isEmpty())
        resize(picture.picture.size());
    update();
}

void TBtnImgTransD1QX::pointerEntered()
{
    m_state.pointerInside = true;
    if (isEnabled() && !m_over.isEmpty())
        makeCurrent(m_over);
}

void TBtnImgTransD1QX::pointerLeft()
{
    m_state.pointerInside = false;
    // A button the keys have chosen keeps showing it when the pointer leaves.
    const Picture &look = m_keyboardMark && !m_over.isEmpty() ? m_over : m_normal;
    if (isEnabled() && !look.isEmpty())
        makeCurrent(look);
}

bool TBtnImgTransD1QX::isUnderPointer() const
{
    // The topmost widget there, disabled ones included, so a window on top hides the button.
    return QApplication::widgetAt(QCursor::pos()) == this;
}

void TBtnImgTransD1QX::updateToolTip()
{
    setToolTip(m_showHint ? common::withQtLineBreaks(m_hint) : QString());
}
