/*
 * Paints a view's cell in two steps: the style draws everything but the text, then the painter
 * adds the text at a fixed margin. The size hint keeps the base class's width and replaces its
 * height with the one given at construction.
 */
#include "PlainCellDelegate.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int TextMargin = 2;

QPalette::ColorGroup colourGroupOf(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

} // namespace

PlainCellDelegate::PlainCellDelegate(int rowHeight, QObject *parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight)
{
}

void PlainCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Taken before the clear below, which would otherwise lose it.
    const QString text = cell.text;
    // The style draws the background, selection and focus; the text is drawn here, as the
    // style's own text margins would cut the course's result texts short.
    cell.text.clear();
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const QPalette::ColorRole role = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // The view goes on to other cells with the same painter, so the clip, font and pen set here
    // must not outlast this one.
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(colourGroupOf(cell.state), role));
    // Only the left edge moves in; the clip cuts long text at the right.
    painter->drawText(cell.rect.adjusted(TextMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text);
    painter->restore();
}

QSize PlainCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
}
