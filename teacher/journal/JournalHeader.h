#pragma once

#include <QHeaderView>

// The journal's column headings: each the exercise's (or section's) number and as much of
// its title as the column's width holds (fittedHeading); the model's tooltip gives the
// whole title.
class JournalHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit JournalHeader(QWidget *parent = nullptr);

    // The text a column's heading shows at its width now.
    QString shownText(int logicalIndex) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
};
