#include "BtnImgItList.h"

#include "MenuItemLayout.h"

#include "Bitmaps.h"
#include "ErrorReport.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <utility>

TBtnImgItListQX::TBtnImgItListQX(QWidget *parent) : QAbstractButton(parent)
{
    QFont plain(QStringLiteral("Sans Serif"));
    plain.setStyleHint(QFont::SansSerif);
    plain.setPointSize(10);
    setFont(plain);
    setFocusPolicy(Qt::StrongFocus);
    resize(150, 35);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(OnClick); });
}

void TBtnImgItListQX::setCaption(const QString &caption)
{
    setText(caption);
    invalidateLayout();
}

void TBtnImgItListQX::setMark(const QString &mark)
{
    m_mark = mark;
    invalidateLayout();
}

void TBtnImgItListQX::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

void TBtnImgItListQX::setBitTitle(const QImage &picture)
{
    m_bitTitle = picture;
    m_picturesValid = false;
    invalidateLayout();
}

void TBtnImgItListQX::setBitTitTransparent(bool transparent)
{
    m_bitTitTransparent = transparent;
    m_picturesValid = false;
}

void TBtnImgItListQX::setBitTitTransColor(std::uint32_t color)
{
    m_bitTitTransColor = color;
    m_picturesValid = false;
}

void TBtnImgItListQX::setBitMark(const QImage &picture)
{
    m_bitMark = picture;
    m_picturesValid = false;
    invalidateLayout();
}

void TBtnImgItListQX::setBitMarkTransparent(bool transparent)
{
    m_bitMarkTransparent = transparent;
    m_picturesValid = false;
}

void TBtnImgItListQX::setBitMarkTransColor(std::uint32_t color)
{
    m_bitMarkTransColor = color;
    m_picturesValid = false;
}

void TBtnImgItListQX::paintEvent(QPaintEvent *)
{
    if (!m_layoutValid)
        relayout();
    if (!m_picturesValid) {
        m_titleDrawn = prepared(m_bitTitle, m_bitTitTransparent, m_bitTitTransColor);
        m_markDrawn = prepared(m_bitMark, m_bitMarkTransparent, m_bitMarkTransColor);
        m_picturesValid = true;
    }
    QPainter painter(this);
    // Always white, whatever the parent or the palette says: the pictures are made for it.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(m_layout.title, m_titleDrawn);
    painter.drawImage(m_layout.mark, m_markDrawn);

    painter.setFont(font());
    painter.setPen(m_fontColor);
    painter.drawStaticText(m_layout.markText, m_markText);
    painter.drawStaticText(m_layout.firstLine, m_firstLine);
    if (!m_layout.oneLine)
        painter.drawStaticText(m_layout.secondLine, m_secondLine);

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
    invalidateLayout();
}

void TBtnImgItListQX::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        invalidateLayout();
    QAbstractButton::changeEvent(event);
}

void TBtnImgItListQX::invalidateLayout()
{
    m_layoutValid = false;
    update();
}

void TBtnImgItListQX::relayout()
{
    m_layoutValid = true;
    const QFontMetrics metrics(font());
    m_layout = menuItemLayout(size(), m_bitTitle.size(), m_bitMark.size(), m_mark, text(), fontPointSize(),
                              [&metrics](const QString &part) { return metrics.horizontalAdvance(part); });
    // Plain text, so that an ampersand or a '<' in a caption is drawn as it is.
    const auto prepare = [this](QStaticText &line, const QString &text) {
        line.setText(text);
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font());
    };
    prepare(m_markText, m_mark);
    prepare(m_firstLine, m_layout.caption.first);
    prepare(m_secondLine, m_layout.caption.rest);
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

QImage TBtnImgItListQX::prepared(const QImage &picture, bool transparent, std::uint32_t color)
{
    if (!transparent)
        return picture;
    // The entries of a list share a handful of pictures: each is prepared once.
    static QHash<QPair<qint64, QRgb>, QImage> preparedPictures;
    const QRgb key = common::rgbOfColor(color);
    const QPair<qint64, QRgb> id{picture.cacheKey(), key};
    if (const auto found = preparedPictures.constFind(id); found != preparedPictures.constEnd())
        return *found;
    if (preparedPictures.size() >= 256)
        preparedPictures.clear();
    return preparedPictures.insert(id, common::withKeyColorLeftOut(picture, key)).value();
}
