#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

// Words as tiles set like a line of text. In the mode Pick a tile is taken by a click,
// Enter or Space (tileChosen); in the mode Arrange the pupil puts the tiles in order:
// drags one with the mouse to another place, or, by keys, picks the tile with the focus
// up with Space or Enter, moves it with ← and →, and puts it down with Space, Enter or
// Escape (Ctrl+← and Ctrl+→ move it at once). ← → Home End move the focus between tiles.
// A double click is one click; a tile dropped outside the row stays where it was.
class WordTiles : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Pick, Arrange };

    WordTiles(Mode mode, QWidget *parent);

    void setWords(const QStringList &words);
    const QStringList &words() const { return m_words; }
    // Painted after the last tile: the sentence's final punctuation.
    void setEndMark(const QString &endMark);
    // Shown while there are no tiles.
    void setPlaceholder(const QString &placeholder);

    int focusedTile() const { return m_focused; }
    void setFocusedTile(int index);
    bool isHoldingTile() const { return m_held; }
    // Where tile `index` is drawn, in the widget's pixels.
    QRect tileRect(int index) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void tileChosen(int index);
    void tileMoved(int from, int to);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::vector<QRect> tileRects(int width) const;
    // The room the final punctuation takes after the last tile.
    int endMarkWidth() const;
    int tileAt(const QPoint &point) const;
    // Where a dragged tile would go if it were let go at `point`: a position in the row
    // as it is without the tile.
    int dropPlace(const QPoint &point) const;
    void moveTile(int from, int to);
    void updateFocusPolicy();

    Mode m_mode;
    QStringList m_words;
    QString m_endMark;
    QString m_placeholder;
    int m_focused = 0;
    bool m_held = false;
    int m_pressed = -1;  // the tile under the pointer's press, until it is let go
    bool m_dragging = false;
    QPoint m_pressPoint;
    QPoint m_pointer;
};
