/*
 * Shows words as tiles that wrap like text, to be picked or put in another order by mouse or keys,
 * according to the mode. tileRects works out the geometry anew from the words, the font and the
 * width, and painting, hit tests, drops and height all use it, so they agree. A press sets
 * m_pressed, moving far enough sets m_dragging, and the release ends in moveTile or tileChosen;
 * m_held is the keyboard's counterpart. Indexes count tiles in their present order, so setWords
 * drops a press or lift under way.
 */
#include "WordTiles.h"

#include "ExerciseStyle.h"
#include "FlowPositions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int TileHeight = 42;
constexpr int TilePadding = 16;
constexpr int TileSpacing = 10;
constexpr int LineSpacing = 12;
// Between the row's rim and its tiles: clear of the rim's rounded corners too.
constexpr int Margin = 12;
constexpr qreal RimRadius = 12;
constexpr int EndMarkGap = 4;

QFont tileFont()
{
    return exerciseStyle::textFont(21, true);
}

} // namespace

WordTiles::WordTiles(Mode mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    setFont(tileFont());
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumHeight(TileHeight + 2 * Margin);
    updateFocusPolicy();
}

void WordTiles::setWords(const QStringList &words)
{
    m_words = words;
    m_held = false;
    m_pressed = -1;
    m_dragging = false;
    // Keeps the focus place as near as it can: with focus 4 and three new words it becomes 2, and
    // with no words 0. The inner max keeps the upper bound from falling to -1, which std::clamp
    // doesn't allow.
    m_focused = std::clamp(m_focused, 0, std::max(0, static_cast<int>(m_words.size()) - 1));
    updateFocusPolicy();
    updateGeometry();
    update();
}

void WordTiles::setEndMark(const QString &endMark)
{
    m_endMark = endMark;
    updateGeometry();
    update();
}

void WordTiles::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    update();
}

void WordTiles::setFocusedTile(int index)
{
    if (m_words.isEmpty())
        return;
    m_focused = std::clamp(index, 0, static_cast<int>(m_words.size()) - 1);
    update();
}

QRect WordTiles::tileRect(int index) const
{
    const std::vector<QRect> rects = tileRects(width());
    return index >= 0 && index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(index)] : QRect();
}

// Places the tiles for a given width, in widget coordinates. A word 50 wide gets a tile of 50 + 2
// * 16 = 82.
std::vector<QRect> WordTiles::tileRects(int width) const
{
    const QFontMetrics metrics(font());
    std::vector<QSize> sizes;
    for (const QString &word : m_words)
        sizes.emplace_back(metrics.horizontalAdvance(word) + 2 * TilePadding, TileHeight);
    // The final punctuation goes with the last tile, onto the next line with it if need be.
    std::vector<QSize> boxes = sizes;
    if (!boxes.empty())
        boxes.back().rwidth() += endMarkWidth();
    // The placement knows nothing of the rim: the margins come off the width here and are added
    // back to each position below.
    const FlowPlacement placement = flowPositions(boxes, width - 2 * Margin, TileSpacing, LineSpacing);
    std::vector<QRect> rects;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        rects.emplace_back(placement.positions[i] + QPoint(Margin, Margin), sizes[i]);
    return rects;
}

int WordTiles::endMarkWidth() const
{
    return m_endMark.isEmpty() ? 0 : EndMarkGap + QFontMetrics(font()).horizontalAdvance(m_endMark);
}

QSize WordTiles::sizeHint() const
{
    return QSize(600, heightForWidth(600));
}

// Starts from one row, so an empty widget is 42 + 24 = 66 high. QRect::bottom() is the last pixel
// inside: a tile at top 12 ends at 53, and 53 + 1 - 12 gives 42.
int WordTiles::heightForWidth(int width) const
{
    int bottom = TileHeight;
    for (const QRect &rect : tileRects(width))
        bottom = std::max(bottom, rect.bottom() + 1 - Margin);
    return bottom + 2 * Margin;
}

int WordTiles::tileAt(const QPoint &point) const
{
    const std::vector<QRect> rects = tileRects(width());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point))
            return static_cast<int>(i);
    }
    return -1;
}

// Counts the tiles before the point and leaves out the dragged one, so the result is the index it
// will have after the move. With A B C, A dropped between the middles of B and C gives 1, and
// moving 0 to 1 makes B A C.
int WordTiles::dropPlace(const QPoint &point) const
{
    // The place before the first other tile whose middle lies after the point, reading
    // line by line.
    const std::vector<QRect> rects = tileRects(width());
    int place = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (static_cast<int>(i) == m_pressed)
            continue;
        const QRect &rect = rects[i];
        // Half the line spacing, 6, goes to each neighbouring line, so a point between two lines
        // still belongs to one of them.
        const bool lineAbove = point.y() > rect.bottom() + LineSpacing / 2;
        const bool sameLineBefore = point.y() >= rect.top() - LineSpacing / 2 && point.x() > rect.center().x();
        if (lineAbove || sameLineBefore)
            ++place;
    }
    return place;
}

// Needs at least one tile, as std::clamp must not get an upper bound of -1; the key and mouse
// handlers see to that. A move that changes nothing emits nothing.
void WordTiles::moveTile(int from, int to)
{
    const int count = static_cast<int>(m_words.size());
    to = std::clamp(to, 0, count - 1);
    if (from < 0 || from >= count || from == to)
        return;
    m_words.move(from, to);
    m_focused = to;
    update();
    emit tileMoved(from, to);
}

void WordTiles::updateFocusPolicy()
{
    // A row without tiles has nothing to do by keys.
    setFocusPolicy(m_words.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void WordTiles::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool keysHere = hasFocus();
    // The row's rim: dashed, and solid in the focus colour while the row has the keys.
    const QPen rowRim =
        keysHere ? QPen(exerciseStyle::sun(), 3) : QPen(exerciseStyle::accent().lighter(170), 2, Qt::DashLine);
    const qreal inset = rowRim.widthF() / 2;
    painter.setPen(rowRim);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), RimRadius, RimRadius);

    const std::vector<QRect> rects = tileRects(width());
    if (m_words.isEmpty()) {
        painter.setPen(exerciseStyle::softInk());
        painter.setFont(exerciseStyle::textFont(16));
        painter.drawText(rect().adjusted(14, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                         m_placeholder);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool lifted = (m_held && index == m_focused) || (m_dragging && index == m_pressed);
        QColor fill = exerciseStyle::highlight();
        QColor rim = exerciseStyle::accent().lighter(140);
        int rimWidth = 2;
        if (lifted) {
            fill = exerciseStyle::sun().lighter(130);
            rim = exerciseStyle::sun().darker(120);
            rimWidth = 3;
        } else if (keysHere && index == m_focused) {
            rim = exerciseStyle::sun();
            rimWidth = 4;
        }
        QRect tile = rects[i];
        if (m_dragging && index == m_pressed)
            painter.setOpacity(0.35); // its old place; the tile itself follows the pointer
        painter.setPen(QPen(rim, rimWidth));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(tile).adjusted(1, 1, -1, -1), 10, 10);
        painter.setPen(exerciseStyle::ink());
        painter.setFont(font());
        painter.drawText(tile, Qt::AlignCenter, m_words[index]);
        // The opacity would otherwise carry on to the following tiles.
        painter.setOpacity(1.0);
    }
    if (!m_endMark.isEmpty() && !rects.empty()) {
        const QRect &last = rects.back();
        painter.setPen(exerciseStyle::ink());
        painter.setFont(font());
        painter.drawText(QRect(last.right() + 1 + EndMarkGap, last.top(), endMarkWidth(), last.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, m_endMark);
    }
    if (m_dragging && m_pressed >= 0) {
        // Where the tile would go, and the tile under the pointer.
        const int place = dropPlace(m_pointer);
        // dropPlace numbers the tiles without the dragged one, so the caret is looked up in a list
        // that lacks it too.
        std::vector<QRect> others;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (static_cast<int>(i) != m_pressed)
                others.push_back(rects[i]);
        }
        // The caret is 4 wide in the middle of a gap of 10: before a tile at 100 it covers 93 to
        // 96, the gap being 90 to 99. With no other tile it stands at the row's start.
        QRect caret;
        if (others.empty())
            caret = QRect(Margin, Margin, 4, TileHeight);
        else if (place < static_cast<int>(others.size()))
            caret = QRect(others[static_cast<std::size_t>(place)].left() - TileSpacing / 2 - 2,
                          others[static_cast<std::size_t>(place)].top(), 4, TileHeight);
        else
            caret = QRect(others.back().right() + TileSpacing / 2 - 1, others.back().top(), 4, TileHeight);
        painter.fillRect(caret, exerciseStyle::sun().darker(115));
        QRect moving = rects[static_cast<std::size_t>(m_pressed)];
        moving.moveCenter(m_pointer);
        painter.setPen(QPen(exerciseStyle::sun().darker(120), 3));
        painter.setBrush(exerciseStyle::sun().lighter(130));
        painter.drawRoundedRect(QRectF(moving).adjusted(1, 1, -1, -1), 10, 10);
        painter.setPen(exerciseStyle::ink());
        painter.drawText(moving, Qt::AlignCenter, m_words[m_pressed]);
    }
}

void WordTiles::keyPressEvent(QKeyEvent *event)
{
    const int count = static_cast<int>(m_words.size());
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Arrows, Home and End move the tile itself while it is lifted or Ctrl is down; in Pick mode
    // they only move the focus.
    const bool moves = m_mode == Mode::Arrange && (m_held || event->modifiers().testFlag(Qt::ControlModifier));
    switch (event->key()) {
    case Qt::Key_Left:
        moves ? moveTile(m_focused, m_focused - 1) : setFocusedTile(m_focused - 1);
        return;
    case Qt::Key_Right:
        moves ? moveTile(m_focused, m_focused + 1) : setFocusedTile(m_focused + 1);
        return;
    case Qt::Key_Home:
        moves ? moveTile(m_focused, 0) : setFocusedTile(0);
        return;
    case Qt::Key_End:
        moves ? moveTile(m_focused, count - 1) : setFocusedTile(count - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_mode == Mode::Pick) {
            emit tileChosen(m_focused);
        } else {
            m_held = !m_held;
            update();
        }
        return;
    case Qt::Key_Escape:
        // Escape puts a lifted tile down where it is, without undoing its moves; with nothing
        // lifted it goes on to the base class.
        if (m_held) {
            m_held = false;
            update();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void WordTiles::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press between tiles gives -1, which makes the move handler do nothing and the release
    // handler pass the event on.
    m_pressed = tileAt(event->position().toPoint());
    m_pressPoint = event->position().toPoint();
    m_pointer = m_pressPoint;
    m_dragging = false;
    if (m_pressed >= 0) {
        m_held = false;
        m_focused = m_pressed;
        update();
    }
}

void WordTiles::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mode != Mode::Arrange || m_pressed < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    m_pointer = event->position().toPoint();
    // Below the platform's drag distance a shaky click stays a click. Once begun, a drag isn't
    // ended by the pointer coming back.
    if (!m_dragging && (m_pointer - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    update();
}

void WordTiles::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Copied and cleared before any signal, since a slot may call setWords and change the row.
    const int pressed = m_pressed;
    const bool dragged = m_dragging;
    const bool dropped = dragged && rect().contains(event->position().toPoint());
    m_pressed = -1;
    m_dragging = false;
    // A drop outside the widget leaves the order alone. In Pick mode the release must be on the
    // pressed tile, so sliding off cancels the choice.
    if (dropped) {
        moveTile(pressed, dropPlace(event->position().toPoint()));
    } else if (m_mode == Mode::Pick && tileAt(event->position().toPoint()) == pressed) {
        emit tileChosen(pressed);
    }
    update();
}

// QWidget's own handler would pass this to mousePressEvent. Here m_pressed stays -1 after the
// first release, so the release that follows picks nothing.
void WordTiles::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: the first click has taken its word already, and
    // the next word has slid under the pointer since.
    event->accept();
}

void WordTiles::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void WordTiles::focusOutEvent(QFocusEvent *event)
{
    // A lifted tile doesn't outlast the focus, or arrows would move it when the keys come back.
    m_held = false;
    QWidget::focusOutEvent(event);
    update();
}
