#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out like the words of a text (see flowPositions): used where answer
// fields stand among the words of a sentence.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent, int spacing = 6, int lineSpacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    // The visible items and their sizes; hidden widgets take no place.
    std::vector<QLayoutItem *> shownItems(std::vector<QSize> &sizes) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
    int m_lineSpacing;
};
