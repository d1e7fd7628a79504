#pragma once

#include <QStyledItemDelegate>

// Draws the viewer's list rows and grid cells as the course's windows show them: one line
// of text two pixels from the cell's left edge, cut at its right edge rather than
// shortened with an ellipsis, in rows of one fixed height whatever the font's own.
class PlainCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    PlainCellDelegate(int rowHeight, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_rowHeight;
};
