#pragma once

#include <QTableView>

#include <cstdint>
#include <vector>

class ClassJournal;
class JournalFilter;
class JournalModel;
class QCheckBox;
class QComboBox;

// The class journal as a grid: the pupils down, the chosen section's exercises (or the
// course's sections) across, sorted by a click on a column's heading. The names' column
// stays in place while the grid scrolls sideways: a view of that column alone lies over
// the grid's own, sharing its rows, its selection and its sorting. The choice of the
// section and the box that leaves out what is passed stand in the window's top row,
// among its own buttons; the grid fills the one with the course's sections and follows
// both.
class JournalGrid : public QTableView {
    Q_OBJECT

public:
    // What a cell stands for: the pupil (row of the journal) and the node of its column.
    // No pupil when no cell is current; no exercise in the names' column or in a section
    // of the whole course.
    struct Cell {
        int pupil = -1;
        std::int32_t section = 0;
        std::int32_t exercise = 0;

        bool isExercise() const { return pupil >= 0 && exercise != 0; }
    };

    JournalGrid(const ClassJournal &journal, QComboBox *sectionChoice, QCheckBox *notPassedFilter,
                QWidget *parent = nullptr);

    // The journal has read the course afresh: its sections to choose from, the section
    // shown before still shown when the course still has it.
    void courseRead();
    // The journal has read these pupils (rows of the journal) again.
    void pupilsRead(const std::vector<int> &pupils);
    // Leaves only the pupils with a section shown not done by its due date.
    void setOnlyOverdue(bool only);
    Cell currentCell() const;
    // The section shown; 0 for the whole course.
    std::int32_t shownSection() const;
    QTableView *nameColumn() const { return m_names; }

signals:
    // Another cell is current, or the current one stands for another node, as another
    // section is shown.
    void currentCellChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    void sectionChosen(int index);
    void fitNameColumn();
    void buildNameColumn();
    void showOnlyNames();
    void placeNameColumn();

    const ClassJournal &m_journal;
    JournalModel *m_model = nullptr;
    JournalFilter *m_filter = nullptr;
    QComboBox *m_sections = nullptr;
    QTableView *m_names = nullptr;
};
