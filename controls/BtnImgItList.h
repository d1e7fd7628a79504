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

    // What the entry shows, besides its font, its colour and the focus frame. A picture
    // with its transparency on is drawn without the pixels of its transparent colour.
    struct Contents {
        QString caption;
        QImage title;
        bool titleTransparent = false;
        std::uint32_t titleTransColor = 0x00FFFFFF;
        QImage mark;
        bool markTransparent = false;
        std::uint32_t markTransColor = 0x00FFFFFF;
        QString markText;
    };

    explicit TBtnImgItListQX(QWidget *parent = nullptr);

    // The font an entry starts with: the windows' plain face at 10 points. An entry whose
    // parent has it already takes it from there, as setting a font costs a good part of
    // making an entry.
    static const QFont &defaultFont();

    // Everything at once, as the course menu sets up and marks its entries: the entry is
    // laid out once for it. Repaints.
    const Contents &contents() const { return m_contents; }
    void setContents(const Contents &contents);

    // The same one property at a time, by the names of the window definitions. The caption
    // is the button's text: an ampersand is drawn as it is, yet still makes the letter after
    // it the entry's accelerator key; set it here rather than through setText(). Assigning
    // a picture copies it and repaints, as a new caption or mark text does; the
    // transparency settings show at the next repaint.
    QString caption() const { return m_contents.caption; }
    void setCaption(const QString &caption);
    const QImage &bitTitle() const { return m_contents.title; }
    void setBitTitle(const QImage &picture);
    bool bitTitTransparent() const { return m_contents.titleTransparent; }
    void setBitTitTransparent(bool transparent);
    std::uint32_t bitTitTransColor() const { return m_contents.titleTransColor; }
    void setBitTitTransColor(std::uint32_t color);
    const QImage &bitMark() const { return m_contents.mark; }
    void setBitMark(const QImage &picture);
    bool bitMarkTransparent() const { return m_contents.markTransparent; }
    void setBitMarkTransparent(bool transparent);
    std::uint32_t bitMarkTransColor() const { return m_contents.markTransColor; }
    void setBitMarkTransColor(std::uint32_t color);
    QString mark() const { return m_contents.markText; }
    void setMark(const QString &mark);

    // The caption's and the mark text's colour; the face and size are the widget's font.
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);

    // Carried for the owner; the entry never reads them.
    std::int32_t group() const { return m_group; }
    void setGroup(std::int32_t group) { m_group = group; }
    std::int32_t number() const { return m_number; }
    void setNumber(std::int32_t number) { m_number = number; }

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
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What a paint draws: the places of the parts, the pictures as they are drawn and the
    // texts laid out for the font.
    struct Look {
        MenuItemLayout layout;
        QImage title;
        QImage mark;
        QStaticText markText;
        QStaticText firstLine;
        QStaticText secondLine;
    };
    enum class Repaint { Now, AtNextPaint };

    // A change of what the look depends on: the look is made again, in one step, when the
    // entry is next drawn. Measuring and laying out a caption costs far more than making
    // the entry, and of a long list only the entries in view are ever drawn; an entry set
    // up one property after another is laid out once.
    void contentsChanged(Repaint repaint);
    void prepareLook();
    void fire(const Event &handler);
    int fontPointSize() const;

    Contents m_contents;
    QColor m_fontColor = Qt::black;
    std::int32_t m_group = 0;
    std::int32_t m_number = 0;
    std::optional<Look> m_look; // empty until the entry is drawn after a change
    // The entry held the focus when its window lost the activation (or took it while the
    // window was inactive), so the window's next activation brings the focus back to it.
    bool m_focusReturnsOnActivation = false;
    std::optional<QPoint> m_pointerLeftAt; // where the pointer was when Qt last reported it left
};
