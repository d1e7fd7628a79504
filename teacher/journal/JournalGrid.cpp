/*
 * Shows the journal model through one sorting and filtering proxy in two table views: the grid
 * itself and a second view of column 0 lying over its left edge. The two share the proxy and the
 * selection model, and signals keep their name width, row heights, vertical scrolling and sort
 * arrow in step. New readings come in through courseRead, which refills the section choice and
 * resets the model, and pupilsRead, which renews single rows. Rows seen in the views are proxy
 * rows, so currentCell maps them back to rows of the journal.
 */
#include "JournalGrid.h"

#include "ClassJournal.h"
#include "JournalHeader.h"
#include "JournalModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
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
    setHorizontalHeader(new JournalHeader(this));
    // The model is set before the names' column and the connections below: setModel makes a new
    // selection model, and both buildNameColumn and the currentChanged connection need that one.
    setModel(m_filter);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // By pixels: scrolled by whole columns, one would hide under the names' column.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(110);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    buildNameColumn();

    connect(m_sections, &QComboBox::currentIndexChanged, this, &JournalGrid::sectionChosen);
    connect(notPassedFilter, &QCheckBox::toggled, m_filter, &JournalFilter::setOnlyNotPassed);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &JournalGrid::currentCellChanged);
}

void JournalGrid::buildNameColumn()
{
    m_names = new QTableView(this);
    m_names->setObjectName(QStringLiteral("JournalNames"));
    m_names->setModel(m_filter);
    // After setModel, which would put a selection model of its own in place of the shared one.
    m_names->setSelectionModel(selectionModel());
    // The keyboard stays in the grid; a click on a name chooses the name's cell there.
    m_names->setFocusPolicy(Qt::NoFocus);
    m_names->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_names->setSelectionMode(QAbstractItemView::SingleSelection);
    m_names->setFrameShape(QFrame::NoFrame);
    m_names->verticalHeader()->hide();
    m_names->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_names->horizontalHeader()->setSectionsClickable(true);
    m_names->horizontalHeader()->setSortIndicatorShown(true);
    m_names->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same scrolling unit in both views, so that a scroll bar value means the same place in
    // each.
    m_names->setVerticalScrollMode(verticalScrollMode());
    viewport()->stackUnder(m_names);
    showOnlyNames();

    connect(m_filter, &QAbstractItemModel::modelReset, this, &JournalGrid::showOnlyNames);
    connect(m_filter, &QAbstractItemModel::columnsInserted, this, &JournalGrid::showOnlyNames);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column != 0)
            return;
        m_names->setColumnWidth(0, width);
        placeNameColumn();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { m_names->setRowHeight(row, height); });
    // Each bar drives the other; setting a value a bar already has emits nothing, so the exchange
    // ends by itself.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_names->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(m_names->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    // One sorting for both: the names' heading sorts the grid, the grid's heading shows in both.
    connect(m_names->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column != 0)
            return;
        // Only a grid already sorted by name upwards turns round; coming from another column, the
        // first click gives ascending names.
        const bool byNameAscending = horizontalHeader()->sortIndicatorSection() == 0
            && horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        sortByColumn(0, byNameAscending ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // Section -1 takes the arrow off the names' heading when another column sorts. Sorting is not
    // enabled in that view, so this moves the arrow and sorts nothing.
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        m_names->horizontalHeader()->setSortIndicator(column == 0 ? 0 : -1, order);
    });
    m_names->show();
}

// Runs again after a reset or new columns, as the names' view would otherwise show the columns it
// has just got.
void JournalGrid::showOnlyNames()
{
    for (int column = 1; column < m_filter->columnCount(); ++column)
        m_names->setColumnHidden(column, true);
    m_names->setColumnWidth(0, columnWidth(0));
    placeNameColumn();
}

void JournalGrid::placeNameColumn()
{
    // The base class can lay out its geometry while the constructor is still running, before the
    // names' view exists.
    if (!m_names)
        return;
    m_names->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_names->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                         viewport()->height() + horizontalHeader()->height());
}

void JournalGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeNameColumn();
}

void JournalGrid::updateGeometries()
{
    // The base class goes first: the names' column is placed by the header and viewport sizes it
    // sets.
    QTableView::updateGeometries();
    placeNameColumn();
}

// Going left, a cell that would lie under the names' column is scrolled out from under it.
QModelIndex JournalGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    const int namesWidth = columnWidth(0);
    // With names 150 wide, a cell at 40 and the bar at 300, the bar goes to 190 and the cell lands
    // at 150, just beside the names.
    if (cursorAction == MoveLeft && current.column() > 0 && visualRect(current).left() < namesWidth)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + visualRect(current).left() - namesWidth);
    return current;
}

// The names' column never scrolls sideways: a name is brought into view up or down only.
void JournalGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() == 0)
        horizontalScrollBar()->setValue(sideways);
}

void JournalGrid::courseRead()
{
    // Refilling the choice would otherwise call sectionChosen on a half-filled list; the section
    // is therefore shown by hand below.
    const QSignalBlocker quiet(m_sections);
    const std::int32_t shown = m_model->shownSection();
    m_sections->clear();
    m_sections->addItem(QStringLiteral("Весь курс: разделы"), JournalModel::WholeCourse);
    for (const JournalSection &section : m_journal.sections())
        m_sections->addItem(section.title, section.section);
    // findData gives -1 for a section the course no longer has, which becomes 0, the entry of the
    // whole course.
    const int index = std::max(0, m_sections->findData(shown));
    m_sections->setCurrentIndex(index);
    m_model->showSection(m_sections->currentData().toInt());
    fitNameColumn();
}

void JournalGrid::pupilsRead(const std::vector<int> &pupils)
{
    m_model->pupilsRead(pupils);
}

void JournalGrid::setOnlyOverdue(bool only)
{
    m_filter->setOnlyOverdue(only);
}

JournalGrid::Cell JournalGrid::currentCell() const
{
    const QModelIndex current = m_filter->mapToSource(currentIndex());
    Cell cell;
    if (!current.isValid())
        return cell;
    cell.pupil = current.row();
    if (current.column() >= 1)
        std::tie(cell.section, cell.exercise) = m_model->nodeOfColumn(current.column());
    return cell;
}

std::int32_t JournalGrid::shownSection() const
{
    return m_model->shownSection();
}

void JournalGrid::sectionChosen(int index)
{
    m_model->showSection(m_sections->itemData(index).toInt());
    fitNameColumn();
    // A model reset drops the current cell without a signal from the selection model, so the
    // change is told here.
    emit currentCellChanged();
}

// As wide as the longest name, measured by the font alone: asking every row's size would
// lay out each name's text.
void JournalGrid::fitNameColumn()
{
    const QFontMetrics metrics = fontMetrics();
    int widest = metrics.horizontalAdvance(m_model->headerData(0, Qt::Horizontal).toString());
    // The model's rows are measured, not the proxy's, so the width does not depend on the filters.
    for (int row = 0; row < m_model->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, 0).data().toString()));
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 16;
    setColumnWidth(0, widest + padding);
    showOnlyNames();
}
