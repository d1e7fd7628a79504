#include "BtnImgItList.h"

#include "MenuItemLayout.h"

#include "Bitmaps.h"
#include "CourseFonts.h"
#include "ErrorReport.h"
#include "KeyColor.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <utility>

TBtnImgItListQX::TBtnImgItListQX(QWidget *parent) : QAbstractButton(parent)
{
    if (!parent || parent->font() != defaultFont())
        setFont(defaultFont());
    setFocusPolicy(Qt::StrongFocus);
    resize(150, 35);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(OnClick); });
}

const QFont &TBtnImgItListQX::defaultFont()
{
    // Made once and never destroyed: a font may not outlive the application object.
    static const QFont *const font = [] {
        auto *plain = new QFont(common::plainFont());
        plain->setPointSize(10);
        return plain;
    }();
    return *font;
}

void TBtnImgItListQX::setContents(const Contents &contents)
{
    m_contents = contents;
    setText(contents.caption);
    contentsChanged(Repaint::Now);
}

void TBtnImgItListQX::setCaption(const QString &caption)
{
    m_contents.caption = caption;
    setText(caption);
    contentsChanged(Repaint::Now);
}

void TBtnImgItListQX::setMark(const QString &mark)
{
    m_contents.markText = mark;
    contentsChanged(Repaint::Now);
}

void TBtnImgItListQX::setBitTitle(const QImage &picture)
{
    m_contents.title = picture;
    contentsChanged(Repaint::Now);
}

void TBtnImgItListQX::setBitTitTransparent(bool transparent)
{
    m_contents.titleTransparent = transparent;
    contentsChanged(Repaint::AtNextPaint);
}

void TBtnImgItListQX::setBitTitTransColor(std::uint32_t color)
{
    m_contents.titleTransColor = color;
    contentsChanged(Repaint::AtNextPaint);
}

void TBtnImgItListQX::setBitMark(const QImage &picture)
{
    m_contents.mark = picture;
    contentsChanged(Repaint::Now);
}

void TBtnImgItListQX::setBitMarkTransparent(bool transparent)
{
    m_contents.markTransparent = transparent;
    contentsChanged(Repaint::AtNextPaint);
}

void TBtnImgItListQX::setBitMarkTransColor(std::uint32_t color)
{
    m_contents.markTransColor = color;
    contentsChanged(Repaint::AtNextPaint);
}

void TBtnImgItListQX::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

bool TBtnImgItListQX::event(QEvent *event)
{
    // The look is made before the paint event is handled, so that the paint only reads it.
    if (event->type() == QEvent::Paint && !m_look)
        prepareLook();
    return QAbstractButton::event(event);
}

void TBtnImgItListQX::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Always white, whatever the parent or the palette says: the pictures are made for it.
    painter.fillRect(rect(), Qt::white);
    Q_ASSERT(m_look); // made as the paint event arrived
    if (m_look) {
        const Look &look = *m_look;
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // on a screen that shows the course larger
        painter.drawImage(look.layout.title, look.title);
        painter.drawImage(look.layout.mark, look.mark);
        painter.setFont(font());
        painter.setPen(m_fontColor);
        painter.drawStaticText(look.layout.markText, look.markText);
        painter.drawStaticText(look.layout.firstLine, look.firstLine);
        if (!look.layout.oneLine)
            painter.drawStaticText(look.layout.secondLine, look.secondLine);
    }
    if (hasFocus()) {
        QPen dotted(Qt::black, 1);
        dotted.setCosmetic(true);
        dotted.setDashPattern({1.0, 1.0});
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TBtnImgItListQX::keyPressEvent(QKeyEvent *event)
{
    // Enter clicks the entry that has the focus, as it does a focused push button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

namespace {

// The focus comes back, or goes away for a while, with the activation of the window.
bool followsActivation(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

} // namespace

void TBtnImgItListQX::takeFocus()
{
    if (isActiveWindow() && !hasFocus()) {
        setFocus(Qt::OtherFocusReason); // the focus-in enters the entry
        return;
    }
    setFocus(Qt::OtherFocusReason);
    m_focusReturnsOnActivation = !isActiveWindow();
    fire(OnEnter);
}

void TBtnImgItListQX::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    update();
    const bool returning = std::exchange(m_focusReturnsOnActivation, false) && followsActivation(event);
    if (!returning)
        fire(OnEnter);
}

void TBtnImgItListQX::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    m_focusReturnsOnActivation = followsActivation(event);
    update();
    fire(OnExit);
}

void TBtnImgItListQX::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // Qt also reports the pointer entering when a window above it closes or stops
    // blocking this one; then the pointer is still where it left the entry.
    const bool pointerStayed = m_pointerLeftAt == QCursor::pos();
    m_pointerLeftAt.reset();
    if (!pointerStayed)
        fire(OnMouseEnter);
}

void TBtnImgItListQX::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_pointerLeftAt = QCursor::pos();
    fire(OnMouseLeave);
}

void TBtnImgItListQX::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    contentsChanged(Repaint::Now);
}

void TBtnImgItListQX::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        contentsChanged(Repaint::Now);
    QAbstractButton::changeEvent(event);
}

void TBtnImgItListQX::contentsChanged(Repaint repaint)
{
    m_look.reset();
    if (repaint == Repaint::Now)
        update();
}

void TBtnImgItListQX::prepareLook()
{
    const QFontMetrics metrics(font());
    Look look;
    look.layout = menuItemLayout(size(), m_contents.title.size(), m_contents.mark.size(), m_contents.markText,
                                 m_contents.caption, fontPointSize(),
                                 [&metrics](const QString &part) { return metrics.horizontalAdvance(part); });
    // The entries of a list share a handful of pictures, each prepared once by the cache.
    const auto drawn = [](const QImage &picture, bool transparent, std::uint32_t color) {
        return transparent ? platform::keyedPicture(picture, common::rgbOfColor(color)) : picture;
    };
    look.title = drawn(m_contents.title, m_contents.titleTransparent, m_contents.titleTransColor);
    look.mark = drawn(m_contents.mark, m_contents.markTransparent, m_contents.markTransColor);
    // Plain text, so that an ampersand or a '<' in a caption is drawn as it is.
    const auto prepare = [this](QStaticText &line, const QString &text) {
        line.setText(text);
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font());
    };
    prepare(look.markText, m_contents.markText);
    prepare(look.firstLine, look.layout.caption.first);
    prepare(look.secondLine, look.layout.shownRest);
    setToolTip(look.layout.cut ? m_contents.caption : QString());
    m_look = std::move(look);
}

void TBtnImgItListQX::fire(const Event &handler)
{
    // A copy: the handler may replace the slot or free this entry's owner's lists.
    const Event call = handler;
    if (call)
        platform::runEventHandler([&] { call(this); });
}

int TBtnImgItListQX::fontPointSize() const
{
    if (font().pointSize() > 0)
        return font().pointSize();
    return qRound(font().pixelSize() * 72.0 / logicalDpiY());
}
