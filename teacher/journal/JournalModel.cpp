/*
 * Answers the grid from a table of ready-made cells. Choosing a section lays the columns and makes
 * the cells anew inside a model reset; a pupil read again has only that row remade. The columns,
 * their titles and the cells must stay in step, so after the journal is loaded afresh
 * showSection() has to be called, even for the section already shown. The filter at the end sorts
 * and hides rows by asking the same data() through its own roles.
 */
#include "JournalModel.h"

#include "Bitmaps.h"
#include "ResultDateText.h"
#include "ResultMark.h"

#include <QBrush>
#include <QLocale>

namespace {

constexpr int MarkPictureHeight = 16;

QString resultName(std::uint8_t kind, std::int32_t mark)
{
    switch (kind) {
    case KindResViewed: return QStringLiteral("просмотрено");
    case KindResInstructionOnly: return QStringLiteral("инструкция");
    case KindResNotDone: return QString();
    // The other kinds take their text from resultMarkOf(); when it gives nothing, the cell has no
    // mark text.
    default: {
        const std::optional<ResultMark> shown = common::resultMarkOf(kind, mark);
        return shown ? shown->text : QString();
    }
    }
}

} // namespace

QString journalCellText(const JournalCell &cell)
{
    QString text = resultName(cell.kind, cell.mark);
    // If the mark's text is "80", three attempts with a newer last one give "80 [3] *"; with
    // nothing stored the text is "[3] *", without a leading space.
    if (cell.attempts > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("[%1]").arg(cell.attempts);
    if (cell.newerAttempt)
        text += QStringLiteral(" *");
    return text;
}

JournalModel::JournalModel(const ClassJournal &journal, QObject *parent) : QAbstractTableModel(parent), m_journal(journal)
{
    layColumns();
}

void JournalModel::showSection(std::int32_t section)
{
    beginResetModel();
    m_section = section;
    layColumns();
    endResetModel();
}

std::pair<std::int32_t, std::int32_t> JournalModel::nodeOfColumn(int column) const
{
    // Column 0 holds the names and has no node, so column 1 is the first entry of m_columns.
    if (column < 1 || column > static_cast<int>(m_columns.size()))
        return {0, 0};
    return m_columns[static_cast<std::size_t>(column - 1)];
}

void JournalModel::pupilsRead(const std::vector<int> &rows)
{
    for (int row : rows) {
        makeRow(row);
        // The names' column is included, as its text, colour and tooltip change when a pupil
        // becomes readable or stops being so. The filter also sorts and filters the row again on
        // this signal.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void JournalModel::makeCells()
{
    // One cell for each pupil and node column: 25 pupils and 10 columns make 250. Unreadable
    // pupils have theirs too, which keeps the row arithmetic simple.
    m_cells.assign(m_journal.pupils().size() * m_columns.size(), JournalCell{});
    for (int row = 0; row < rowCount(); ++row)
        makeRow(row);
}

void JournalModel::makeRow(int row)
{
    // Cells of an earlier reading may stay behind; data() answers for such a pupil before it looks
    // at them, and the next successful reading replaces them.
    if (!m_journal.pupils()[static_cast<std::size_t>(row)].readable())
        return; // its cells are never asked for
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const auto [section, item] = m_columns[column];
        m_cells[static_cast<std::size_t>(row) * m_columns.size() + column] = m_journal.cell(row, section, item);
    }
}

const JournalCell &JournalModel::cellAt(int row, int column) const
{
    // Static, because a reference to it is returned.
    static const JournalCell none;
    // With 10 node columns, row 2 and column 4 give 2 * 10 + 3 = 23. For column 0 the sum would
    // land on the last cell of the row before, so the column is checked as well as the size.
    const std::size_t at = static_cast<std::size_t>(row) * m_columns.size() + static_cast<std::size_t>(column - 1);
    return column >= 1 && at < m_cells.size() ? m_cells[at] : none;
}

int JournalModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_journal.pupils().size());
}

int JournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size()) + 1;
}

QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const JournalPupil &pupil = m_journal.pupils()[static_cast<std::size_t>(index.row())];
    // Answered before the column is looked at, so any cell of the row can be asked.
    if (role == ReadableRole)
        return pupil.readable();
    if (index.column() == 0)
        return pupilData(pupil, role);
    if (!pupil.readable()) {
        if (role == Qt::BackgroundRole)
            return QBrush(QColor(0xEE, 0xEE, 0xEE));
        if (role == Qt::ToolTipRole)
            return pupil.problem;
        // One below the lowest value of sortingMark(), so unreadable pupils sort apart from those
        // with nothing done.
        if (role == SortRole)
            return -3;
        return {};
    }
    return cellData(index.row(), index.column(), role);
}

QVariant JournalModel::pupilData(const JournalPupil &pupil, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return pupil.readable() ? pupil.name : pupil.name + QStringLiteral(" — не читается");
    case SortRole:
        return pupil.name;
    case Qt::ToolTipRole: {
        if (!pupil.readable())
            return pupil.problem;
        // Damaged lines of the answer log do not make a pupil unreadable; they are only told of
        // here.
        if (!pupil.log.problems.isEmpty())
            return QStringLiteral("Журнал ответов: пропущены повреждённые строки:\n") + pupil.log.problems.join(u'\n');
        return {};
    }
    case Qt::ForegroundRole:
        return pupil.readable() ? QVariant() : QVariant(QBrush(QColor(0xC6, 0x28, 0x28)));
    case PassedRole:
        return true;
    default:
        return {};
    }
}

QVariant JournalModel::cellData(int row, int column, int role) const
{
    const JournalCell &cell = cellAt(row, column);
    switch (role) {
    case Qt::DisplayRole:
        return journalCellText(cell);
    case Qt::DecorationRole: {
        if (cell.kind == KindResNotDone)
            return {};
        const std::optional<ResultMark> shown = common::resultMarkOf(cell.kind, cell.mark);
        return shown ? QVariant(markPicture(shown->picture)) : QVariant();
    }
    case Qt::BackgroundRole: {
        const QColor colour = journalCellColour(cell.kind, cell.mark);
        // An invalid colour means no background of the cell's own, which leaves the view's usual
        // one.
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::ToolTipRole: {
        QString tip = cell.kind == KindResNotDone
                          ? QStringLiteral("Не выполнялось.")
                          : QStringLiteral("Сохранено:") + common::resultDateText(cell.date, QLocale::system());
        tip += QStringLiteral("\nПопыток: %1").arg(cell.attempts);
        if (cell.newerAttempt)
            tip += QStringLiteral("\n* Последняя попытка новее сохранённого результата.");
        return tip;
    }
    case SortRole:
        return sortingMark(cell.kind, cell.mark);
    case PassedRole:
        return isPassedResult(cell.kind, cell.mark);
    case AttemptsRole:
        return cell.attempts;
    case NewerAttemptRole:
        return cell.newerAttempt;
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The tooltip repeats the title, so that one cut short in the heading can be read in full.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QStringLiteral("Ученик");
    if (section > static_cast<int>(m_columnTitles.size()))
        return {};
    return m_columnTitles[static_cast<std::size_t>(section - 1)];
}

void JournalModel::layColumns()
{
    m_columns.clear();
    m_columnTitles.clear();
    for (const JournalSection &section : m_journal.sections()) {
        if (m_section == WholeCourse) {
            // Item 0 stands for the section itself, which is how ClassJournal::cell() takes it.
            m_columns.emplace_back(section.section, 0);
            m_columnTitles.push_back(section.title);
        } else if (section.section == m_section) {
            for (const JournalExercise &exercise : section.exercises) {
                m_columns.emplace_back(section.section, exercise.exercise);
                m_columnTitles.push_back(exercise.title);
            }
        }
    }
    // Cells are found by the number of columns, so the old ones mean nothing once the columns
    // change.
    makeCells();
}

QPixmap JournalModel::markPicture(const QString &coursePath) const
{
    const auto found = m_pictures.constFind(coursePath);
    if (found != m_pictures.constEnd())
        return *found;
    QPixmap pixmap;
    const QImage picture = platform::loadWindowPicture(coursePath);
    if (!picture.isNull()) {
        // Drawn on its key colour, the colour of its lower left corner, like the menu's marks.
        const QImage keyed = platform::keyedPicture(picture, picture.pixel(0, picture.height() - 1));
        pixmap = QPixmap::fromImage(keyed.scaledToHeight(MarkPictureHeight, Qt::SmoothTransformation));
    }
    // A picture that could not be loaded is kept as an empty pixmap, so it is not tried again at
    // every repaint.
    m_pictures.insert(coursePath, pixmap);
    return pixmap;
}

JournalFilter::JournalFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(JournalModel::SortRole);
    // This and the case setting matter for the names only; the other columns give whole numbers,
    // which are compared as numbers.
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void JournalFilter::setOnlyNotPassed(bool only)
{
    m_onlyNotPassed = only;
    invalidateFilter();
}

bool JournalFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_onlyNotPassed)
        return true;
    const QAbstractItemModel *model = sourceModel();
    // Asked first because the loop below would drop the pupil when no node columns are shown.
    if (!model->index(sourceRow, 0, sourceParent).data(JournalModel::ReadableRole).toBool())
        return true;
    for (int column = 1; column < model->columnCount(sourceParent); ++column) {
        // A cell with nothing done is not passed either, so a single one keeps the pupil in view.
        if (!model->index(sourceRow, column, sourceParent).data(JournalModel::PassedRole).toBool())
            return true;
    }
    return false;
}
