#pragma once

#include "MenuItemLayout.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QStaticText>

#include <cstdint>
#include <functional>
#include <optional>

// An entry of the course menu: a focusable push button that draws all of itself, from
// left to right a title picture, the caption in one or two lines, a short mark text and
// a mark picture. Pressed and disabled entries look like any other; only the keyboard
// focus shows, as a dotted frame.
class TBtnImgItListQX : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(std::int32_t Group READ group WRITE setGroup)
    Q_PROPERTY(std::int32_t Number READ number WRITE setNumber)
    Q_PROPERTY(QImage BitTitle READ bitTitle WRITE setBitTitle)
    Q_PROPERTY(bool BitTitTransparent READ bitTitTransparent WRITE setBitTitTransparent)
    Q_PROPERTY(std::uint32_t BitTitTransColor READ bitTitTransColor WRITE setBitTitTransColor)
    Q_PROPERTY(QImage BitMark READ bitMark WRITE setBitMark)
    Q_PROPERTY(bool BitMarkTransparent READ bitMarkTransparent WRITE setBitMarkTransparent)
    Q_PROPERTY(std::uint32_t BitMarkTransColor READ bitMarkTransColor WRITE setBitMarkTransColor)
    Q_PROPERTY(QString Mark READ mark WRITE setMark)

public:
    using Event = std::function<void(TBtnImgItListQX *sender)>;

    explicit TBtnImgItListQX(QWidget *parent = nullptr);

    // The caption is the button's text: an ampersand is drawn as it is, yet still makes
    // the letter after it the entry's accelerator key. Set it here rather than through
    // setText(), which would not lay it out again.
    QString caption() const { return text(); }
    void setCaption(const QString &caption);

    // The caption's and the mark text's colour; the face and size are the widget's font.
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);

    // Carried for the owner; the entry never reads them.
    std::int32_t group() const { return m_group; }
    void setGroup(std::int32_t group) { m_group = group; }
    std::int32_t number() const { return m_number; }
    void setNumber(std::int32_t number) { m_number = number; }

    // Assigning a picture copies it and repaints. The transparency settings and the mark
    // text are plain stores that show at the next repaint.
    const QImage &bitTitle() const { return m_bitTitle; }
    void setBitTitle(const QImage &picture);
    bool bitTitTransparent() const { return m_bitTitTransparent; }
    void setBitTitTransparent(bool transparent);
    std::uint32_t bitTitTransColor() const { return m_bitTitTransColor; }
    void setBitTitTransColor(std::uint32_t color);

    const QImage &bitMark() const { return m_bitMark; }
    void setBitMark(const QImage &picture);
    bool bitMarkTransparent() const { return m_bitMarkTransparent; }
    void setBitMarkTransparent(bool transparent);
    std::uint32_t bitMarkTransColor() const { return m_bitMarkTransColor; }
    void setBitMarkTransColor(std::uint32_t color);

    QString mark() const { return m_mark; }
    void setMark(const QString &mark);

    // Gives this entry the keyboard focus as the program's own move: OnEnter runs once,
    // now, even when the window is not active yet or the entry already has the focus.
    // The focus-in that follows when the window gets the activation is not a new entering.
    void takeFocus();

    // Event handlers, each called with this entry as sender. An error a handler raises
    // goes to the application's standard error report.
    Event OnClick;
    Event OnEnter; // the focus moved to this entry; not when its window is merely activated again
    Event OnExit;  // lost it
    Event OnMouseEnter; // the pointer moved onto the entry; not when a window above it went away
    Event OnMouseLeave;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Places the pictures and splits the caption for the current size, font and contents.
    // Kept between paints, as an entry is painted far more often than it changes, and
    // made at the next paint after a change, as an entry is set up one property at a time.
    void relayout();
    void invalidateLayout();
    void fire(const Event &handler);
    int fontPointSize() const;
    static QImage prepared(const QImage &picture, bool transparent, std::uint32_t color);

    QColor m_fontColor = Qt::black;
    std::int32_t m_group = 0;
    std::int32_t m_number = 0;
    QImage m_bitTitle;
    bool m_bitTitTransparent = false;
    std::uint32_t m_bitTitTransColor = 0x00FFFFFF;
    QImage m_titleDrawn; // m_bitTitle with its transparent colour left out when that is on
    QImage m_bitMark;
    bool m_bitMarkTransparent = false;
    std::uint32_t m_bitMarkTransColor = 0x00FFFFFF;
    QImage m_markDrawn;
    QString m_mark;
    MenuItemLayout m_layout;
    bool m_layoutValid = false;
    bool m_picturesValid = false; // the drawn pictures follow the pictures and their transparency
    QStaticText m_markText;
    QStaticText m_firstLine;
    QStaticText m_secondLine;
    // The entry held the focus when its window lost the activation (or took it while the
    // window was inactive), so the window's next activation brings the focus back to it.
    bool m_focusReturnsOnActivation = false;
    std::optional<QPoint> m_pointerLeftAt; // where the pointer was when Qt last reported it left
};
