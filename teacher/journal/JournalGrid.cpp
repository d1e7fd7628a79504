/*
 * Joins the journal's model, its sorting filter and the window's two controls into one table view.
 * A choice of section goes to the model, the check box to the filter, and a change of the current
 * cell out as a signal. Rows on the screen are the filter's, while callers get and give rows of
 * the journal.
 */
#include "JournalGrid.h"

#include "ClassJournal.h"
#include "JournalModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <tuple>

JournalGrid::JournalGrid(const ClassJournal &journal, QComboBox *sectionChoice, QCheckBox *notPassedFilter,
                         QWidget *parent)
    : QTableView(parent), m_journal(journal), m_sections(sectionChoice)
{
    m_model = new JournalModel(m_journal, this);
    m_filter = new JournalFilter(this);
    m_filter->setSourceModel(m_model);

    setObjectName(QStringLiteral("JournalGrid"));
    setModel(m_filter);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(110);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);

    connect(m_sections, &QComboBox::currentIndexChanged, this, &JournalGrid::sectionChosen);
    connect(notPassedFilter, &QCheckBox::toggled, m_filter, &JournalFilter::setOnlyNotPassed);
    // Must follow setModel(), which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &JournalGrid::currentCellChanged);
}

void JournalGrid::courseRead()
{
    // Clearing and filling the box would otherwise run sectionChosen() in the middle of the work.
    const QSignalBlocker quiet(m_sections);
    const std::int32_t shown = m_model->shownSection();
    m_sections->clear();
    m_sections->addItem(QStringLiteral("Весь курс: разделы"), JournalModel::WholeCourse);
    for (const JournalSection &section : m_journal.sections())
        m_sections->addItem(section.title, section.section);
    // findData() gives -1 for a section the course no longer has, which becomes 0, the whole
    // course.
    const int index = std::max(0, m_sections->findData(shown));
    m_sections->setCurrentIndex(index);
    // Called by hand, as the box's signals are blocked; it is needed even for the same section,
    // since the pupils and exercises may differ.
    m_model->showSection(m_sections->currentData().toInt());
    fitNameColumn();
}

void JournalGrid::pupilsRead(const std::vector<int> &pupils)
{
    m_model->pupilsRead(pupils);
}

JournalGrid::Cell JournalGrid::currentCell() const
{
    // Sorting and filtering move rows: the top row of the view may be pupil 7 of the journal.
    const QModelIndex current = m_filter->mapToSource(currentIndex());
    Cell cell;
    if (!current.isValid())
        return cell;
    cell.pupil = current.row();
    if (current.column() >= 1)
        std::tie(cell.section, cell.exercise) = m_model->nodeOfColumn(current.column());
    return cell;
}

void JournalGrid::sectionChosen(int index)
{
    m_model->showSection(m_sections->itemData(index).toInt());
    fitNameColumn();
    // Resetting the model drops the current cell without a currentChanged signal, so listeners are
    // told here.
    emit currentCellChanged();
}

// As wide as the longest name, measured by the font alone: asking every row's size would
// lay out each name's text.
void JournalGrid::fitNameColumn()
{
    const QFontMetrics metrics = fontMetrics();
    int widest = metrics.horizontalAdvance(m_model->headerData(0, Qt::Horizontal).toString());
    // Goes through the model and not the filter, so the width also suits names that are hidden
    // now.
    for (int row = 0; row < m_model->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, 0).data().toString()));
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 16;
    setColumnWidth(0, widest + padding);
}
