#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

// The picture button of the course's windows. It never takes the focus (a window that
// lets the keys choose between its buttons marks the chosen one, see setKeyboardMark) and
// has no background: each picture is drawn without the colour of its own top-right pixel, so
// the window shows through around the button's shape. The picture follows the pointer
// (hover), the left mouse button (pressed, released) and the enabled state, and the
// button takes the size of the picture it shows.
class TBtnImgTransD1QX : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage Bitmap READ bitmap WRITE setBitmap)
    Q_PROPERTY(QImage BitmapUp READ bitmapUp WRITE setBitmapUp)
    Q_PROPERTY(QImage BitmapOver READ bitmapOver WRITE setBitmapOver)
    Q_PROPERTY(QImage BitmapDown READ bitmapDown WRITE setBitmapDown)
    Q_PROPERTY(QImage BitmapDisabled READ bitmapDisabled WRITE setBitmapDisabled)
    Q_PROPERTY(QImage BitmapCurrent READ bitmapCurrent)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ showHint WRITE setShowHint)

public:
    using Event = std::function<void(TBtnImgTransD1QX *sender)>;
    using MouseEvent = std::function<void(TBtnImgTransD1QX *sender, Qt::MouseButton button,
                                          Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TBtnImgTransD1QX(QWidget *parent = nullptr);

    // The normal picture; assigning it also makes it the current one and sizes the button.
    const QImage &bitmap() const { return m_normal.picture; }
    void setBitmap(const QImage &picture);
    // The other pictures change neither the size nor the current picture.
    const QImage &bitmapUp() const { return m_up.picture; }
    void setBitmapUp(const QImage &picture);
    const QImage &bitmapOver() const { return m_over.picture; }
    void setBitmapOver(const QImage &picture);
    const QImage &bitmapDown() const { return m_down.picture; }
    void setBitmapDown(const QImage &picture);
    const QImage &bitmapDisabled() const { return m_disabled.picture; }
    void setBitmapDisabled(const QImage &picture);
    // The picture of the last enter, leave or press, or the normal one before any.
    const QImage &bitmapCurrent() const;

    // The tooltip; "\r\n" in it breaks the line.
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show);

    // The keyboard's mark: a window whose keys choose between its buttons marks the chosen
    // one, which then shows its hover picture as if the pointer were on it.
    bool hasKeyboardMark() const { return m_keyboardMark; }
    void setKeyboardMark(bool marked);

    // Event handlers, each called with this button as sender; only the left mouse
    // button on an enabled button reaches them. An error a handler raises goes to the
    // application's standard error report.
    Event OnClick;
    MouseEvent OnMouseDown; // before the pressed picture shows
    MouseEvent OnMouseUp;   // after the click, before the released picture shows

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A picture as given and as drawn, without its own top-right colour.
    struct Picture {
        QImage picture;
        QImage drawn;
        bool isEmpty() const { return picture.width() == 0; }
    };
    // What a release put on screen without making it the current picture.
    enum class ReleaseLook { None, Released, Normal };
    // The button's state: the paint shows what follows from it (shownPicture()).
    struct State {
        Picture current;                            // a copy of the picture of the last enter, leave or press
        ReleaseLook releaseLook = ReleaseLook::None; // until the next enter, leave or press
        bool clickStarted = false;                  // a left press inside that a release may complete
        bool pointerInside = false;
    };

    static Picture preparedPicture(const QImage &picture);
    const Picture &shownPicture() const;
    void pressed(QMouseEvent *event, bool startsClick);
    void makeCurrent(const Picture &picture);
    void pointerEntered();
    void pointerLeft();
    bool isUnderPointer() const;
    void updateToolTip();

    // The pictures, in the order the button declares them.
    Picture m_over;
    Picture m_down;
    Picture m_up;
    Picture m_normal;
    Picture m_disabled;
    State m_state;
    QString m_hint;
    bool m_showHint = true;
    bool m_keyboardMark = false;
};
