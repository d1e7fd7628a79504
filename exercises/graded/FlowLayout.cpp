/*
 * Adapts flowPositions to Qt's layout interface. Qt asks heightForWidth how high the lines become
 * at a given width, then setGeometry places the items. Both take their sizes from shownItems and
 * the same spacings, so the promised height and the actual placing agree.
 */
#include "FlowLayout.h"

#include "FlowPositions.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int spacing, int lineSpacing)
    : QLayout(parent), m_spacing(spacing), m_lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // QLayout does not delete the items of its subclasses, so they are taken out and deleted here.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, which is how Qt's loops over a layout find its end.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // The item leaves the list undeleted, and the caller owns it from then on.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // The largest single item sets the minimum, as each may stand on a line of its own; the height
    // of several lines comes from heightForWidth.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Appends to sizes in step with the returned items, so sizes must come in empty for the indices to
// match.
std::vector<QLayoutItem *> FlowLayout::shownItems(std::vector<QSize> &sizes) const
{
    std::vector<QLayoutItem *> shown;
    for (QLayoutItem *item : m_items) {
        if (item->widget() && item->widget()->isHidden())
            continue;
        shown.push_back(item);
        sizes.push_back(item->sizeHint());
    }
    return shown;
}

int FlowLayout::heightForWidth(int width) const
{
    std::vector<QSize> sizes;
    shownItems(sizes);
    const QMargins margins = contentsMargins();
    return flowPositions(sizes, width - margins.left() - margins.right(), m_spacing, m_lineSpacing).height
           + margins.top() + margins.bottom();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    std::vector<QSize> sizes;
    const std::vector<QLayoutItem *> shown = shownItems(sizes);
    // Positions are counted from the area inside the margins, so its corner is added to each
    // below.
    const QRect area = rect.marginsRemoved(contentsMargins());
    const FlowPlacement placement = flowPositions(sizes, area.width(), m_spacing, m_lineSpacing);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->setGeometry(QRect(area.topLeft() + placement.positions[i], sizes[i]));
}
