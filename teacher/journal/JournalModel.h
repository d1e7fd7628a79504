#pragma once

#include "ClassJournal.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QSortFilterProxyModel>

#include <utility>
#include <vector>

// The class journal as a table: pupils down; across, the exercises of one section, or the
// sections of the course. Column 0 is the pupil's name; every other cell the pupil's
// stored result with its mark picture and colour, the number of attempts, "*" when the
// last attempt is newer than the stored result, and "!" when its section is not done by
// its due date. A pupil whose progress cannot be shown says why in every cell («нет
// доступа», «повреждён»), the reason and what to do in the tooltip.
class JournalModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        SortRole = Qt::UserRole + 1, // the name, or the mark as a number
        PassedRole,                  // the cell's result is passed
        AttemptsRole,
        NewerAttemptRole,
        ReadableRole, // the pupil's results could be read
        DueRole,      // the cell's section against its due date (DueState)
        HeadingNumberRole, // of a column's heading: the exercise's or section's number
        HeadingTitleRole,  // and its whole title
    };
    static constexpr std::int32_t WholeCourse = 0;

    explicit JournalModel(const ClassJournal &journal, QObject *parent = nullptr);

    // A section's exercises across, or with WholeCourse its sections.
    void showSection(std::int32_t section);
    std::int32_t shownSection() const { return m_section; }
    // The node of a cell's column (from 1): (section, exercise), or (section, 0) for a
    // section of the whole course.
    std::pair<std::int32_t, std::int32_t> nodeOfColumn(int column) const;
    // The journal has read these pupils again.
    void pupilsRead(const std::vector<int> &rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void layColumns();
    // The cells are made when the pupils or the columns change, not at every look at them.
    void makeCells();
    void makeRow(int row);
    const JournalCell &cellAt(int row, int column) const;
    QVariant pupilData(int row, int role) const;
    QVariant cellData(int row, int column, int role) const;
    QPixmap markPicture(const QString &coursePath) const;

    const ClassJournal &m_journal;
    std::int32_t m_section = WholeCourse;
    std::vector<std::pair<std::int32_t, std::int32_t>> m_columns; // from column 1
    std::vector<QString> m_columnTitles;
    std::vector<std::int32_t> m_columnNumbers;
    std::vector<JournalCell> m_cells; // row by row, from column 1
    mutable QHash<QString, QPixmap> m_pictures;
};

// The journal's table sorted by name or by mark (the column's sort role) and, when asked,
// only the pupils with something not passed or not done in the columns shown, or only
// those with a section shown not done by its due date (both when both are asked). A pupil
// whose results cannot be read always stays in view.
class JournalFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit JournalFilter(QObject *parent = nullptr);

    void setOnlyNotPassed(bool only);
    bool onlyNotPassed() const { return m_onlyNotPassed; }
    void setOnlyOverdue(bool only);
    bool onlyOverdue() const { return m_onlyOverdue; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_onlyNotPassed = false;
    bool m_onlyOverdue = false;
};

// The text of a cell: the mark (a section's state), the number of attempts in brackets, "*"
// for a newer attempt, "!" when it is not done by its due date.
QString journalCellText(const JournalCell &cell);
