#include "BtnImgItList.h"

#include "MenuItemLayout.h"

#include "Bitmaps.h"
#include "ErrorReport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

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

void TBtnImgItListQX::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

void TBtnImgItListQX::setBitTitle(const QImage &picture)
{
    m_bitTitle = picture;
    m_titleDrawn = prepared(m_bitTitle, m_bitTitTransparent, m_bitTitTransColor);
    update();
}

void TBtnImgItListQX::setBitTitTransparent(bool transparent)
{
    m_bitTitTransparent = transparent;
    m_titleDrawn = prepared(m_bitTitle, m_bitTitTransparent, m_bitTitTransColor);
}

void TBtnImgItListQX::setBitTitTransColor(std::uint32_t color)
{
    m_bitTitTransColor = color;
    m_titleDrawn = prepared(m_bitTitle, m_bitTitTransparent, m_bitTitTransColor);
}

void TBtnImgItListQX::setBitMark(const QImage &picture)
{
    m_bitMark = picture;
    m_markDrawn = prepared(m_bitMark, m_bitMarkTransparent, m_bitMarkTransColor);
    update();
}

void TBtnImgItListQX::setBitMarkTransparent(bool transparent)
{
    m_bitMarkTransparent = transparent;
    m_markDrawn = prepared(m_bitMark, m_bitMarkTransparent, m_bitMarkTransColor);
}

void TBtnImgItListQX::setBitMarkTransColor(std::uint32_t color)
{
    m_bitMarkTransColor = color;
    m_markDrawn = prepared(m_bitMark, m_bitMarkTransparent, m_bitMarkTransColor);
}

void TBtnImgItListQX::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Always white, whatever the parent or the palette says: the pictures are made for it.
    painter.fillRect(rect(), Qt::white);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const MenuItemLayout layout =
        menuItemLayout(size(), m_bitTitle.size(), m_bitMark.size(), m_mark, text(), fontPointSize(),
                       [&metrics](const QString &part) { return metrics.horizontalAdvance(part); });

    painter.drawImage(layout.title, m_titleDrawn);
    painter.drawImage(layout.mark, m_markDrawn);

    painter.setPen(m_fontColor);
    // Text cells are placed by their top-left corner; drawing at a point keeps an
    // ampersand literal.
    const auto drawCell = [&](QPoint topLeft, const QString &line) {
        if (!line.isEmpty())
            painter.drawText(topLeft + QPoint(0, metrics.ascent()), line);
    };
    drawCell(layout.markText, m_mark);
    drawCell(layout.firstLine, layout.caption.first);
    if (!layout.oneLine)
        drawCell(layout.secondLine, layout.caption.rest);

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

void TBtnImgItListQX::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    update();
    fire(OnEnter);
}

void TBtnImgItListQX::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
    fire(OnExit);
}

void TBtnImgItListQX::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    fire(OnMouseEnter);
}

void TBtnImgItListQX::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    fire(OnMouseLeave);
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
    return platform::withKeyColorLeftOut(picture, platform::rgbOfColor(color));
}
