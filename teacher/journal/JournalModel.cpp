/*
 * Lays the journal out as a table of ready-made cells, answers the views from it, and filters and
 * sorts its rows. layColumns lists the nodes shown, the course's sections or one section's
 * exercises, and makeCells fills m_cells to match; the three column lists run in step, so they and
 * the cells must change together. Column 0 is the pupil and has no cell, so table column n stands
 * for entry n - 1 of the lists. When some pupils are read again, pupilsRead renews their rows
 * without a reset. Names, notes and heading due dates are not kept here but asked of the journal.
 */
#include "JournalModel.h"

#include "Bitmaps.h"
#include "ResultDateText.h"
#include "ResultMark.h"
#include "ResultTexts.h"

#include <QBrush>
#include <QLocale>

namespace {

constexpr int MarkPictureHeight = 16;
const QString ViewedPicture = QStringLiteral("BitMap\\Vieving.bmp");
const QColor UnreadableFill(0xEE, 0xEE, 0xEE);
const QColor OverdueFill(0xFF, 0xE0, 0xB2);

// Empty for nothing done, so that the cell shows at most its attempts and signs. Kinds without a
// word of their own take the text common::resultMarkOf gives, or stay empty when it gives none.
QString resultName(std::uint8_t kind, std::int32_t mark)
{
    switch (kind) {
    case KindResViewed: return QStringLiteral("просмотрено");
    case KindResInstructionOnly: return QStringLiteral("инструкция");
    case KindResNotDone: return QString();
    default: {
        const std::optional<ResultMark> shown = common::resultMarkOf(kind, mark);
        return shown ? shown->text : QString();
    }
    }
}

QString sectionName(const SectionState &state)
{
    if (!state.completed)
        return {};
    return state.percentage ? QString::number(*state.percentage) + u'%' : QStringLiteral("выполнен");
}

QString dayText(QDate day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

bool isOverdue(const JournalCell &cell)
{
    // The due state is the section's, so an exercise already passed in an overdue section has to
    // be left out here.
    return cell.due == DueState::Overdue && !isPassedCell(cell);
}

// What the row says instead of results, or beside them for the copy's.
QString rowWord(const JournalPupil &pupil)
{
    // An unreadable pupil gets a word in any case, as it is all that the result columns of that
    // row show.
    const QString word = progressStateWord(pupil.state);
    if (pupil.readable())
        return word;
    return word.isEmpty() ? QStringLiteral("не читается") : word;
}

// The cell's section against its due date; empty without one.
QString dueTip(const JournalCell &cell)
{
    const QString due = dayText(cell.dueDate);
    switch (cell.due) {
    case DueState::None:
        break;
    case DueState::Pending:
        return QStringLiteral("Срок сдачи раздела: %1.").arg(due);
    case DueState::InTime:
        return QStringLiteral("Раздел выполнен в срок (%1).").arg(due);
    case DueState::Late:
        // The last day is named only where the cell holds a section state with a valid one; a cell
        // without it gets the shorter text.
        if (cell.section && cell.section->lastDay.isValid())
            return QStringLiteral("Раздел выполнен после срока %1: последнее упражнение сдано %2.")
                .arg(due, dayText(cell.section->lastDay));
        return QStringLiteral("Раздел выполнен после срока %1.").arg(due);
    case DueState::Overdue:
        return QStringLiteral("! Срок сдачи раздела %1 прошёл, а раздел не выполнен.").arg(due);
    }
    return {};
}

QString problemTip(const JournalPupil &pupil)
{
    return pupil.remedy.isEmpty() ? pupil.problem : pupil.problem + u'\n' + pupil.remedy;
}

QString cellTip(const JournalCell &cell)
{
    QString tip;
    if (cell.section) {
        const SectionState &state = *cell.section;
        if (state.completed && state.percentage)
            tip = QStringLiteral("Раздел выполнен: %1% (оценка %2).").arg(*state.percentage).arg(state.schoolMark());
        else if (state.completed)
            tip = QStringLiteral("Раздел выполнен; оценок в нём нет, только просмотр.");
        else
            tip = QStringLiteral("Раздел не выполнен: сдано %1 из %2.").arg(state.passed).arg(state.exercises);
    } else {
        tip = cell.kind == KindResNotDone
                  ? QStringLiteral("Не выполнялось.")
                  : reportResultText(cell.kind, cell.mark) + QStringLiteral(". Сохранено:")
                        + common::resultDateText(cell.date, QLocale::system());
    }
    tip += QStringLiteral("\nПопыток: %1").arg(cell.attempts);
    if (cell.newerAttempt)
        tip += QStringLiteral("\n* Последняя попытка новее сохранённого результата.");
    const QString due = dueTip(cell);
    if (!due.isEmpty())
        tip += u'\n' + due;
    return tip;
}

} // namespace

QString journalCellText(const JournalCell &cell)
{
    // A completed section with 80%, three attempts and a newer one reads "80% [3] *"; with nothing
    // to tell, the text stays empty. The lambda puts a space only between parts.
    QString text = cell.section ? sectionName(*cell.section) : resultName(cell.kind, cell.mark);
    const auto add = [&](const QString &part) { text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + part; };
    if (cell.attempts > 0)
        add(QStringLiteral("[%1]").arg(cell.attempts));
    if (cell.newerAttempt)
        add(QStringLiteral("*"));
    if (isOverdue(cell))
        add(QStringLiteral("!"));
    return text;
}

JournalModel::JournalModel(const ClassJournal &journal, QObject *parent) : QAbstractTableModel(parent), m_journal(journal)
{
    layColumns();
}

void JournalModel::showSection(std::int32_t section)
{
    // The section, the column lists and the cells change inside the reset, so no view asks for new
    // cells by old columns.
    beginResetModel();
    m_section = section;
    layColumns();
    endResetModel();
}

std::pair<std::int32_t, std::int32_t> JournalModel::nodeOfColumn(int column) const
{
    if (column < 1 || column > static_cast<int>(m_columns.size()))
        return {0, 0};
    return m_columns[static_cast<std::size_t>(column - 1)];
}

void JournalModel::pupilsRead(const std::vector<int> &rows)
{
    for (int row : rows) {
        makeRow(row);
        // The whole row is announced, column 0 included, since the name's cell also shows the
        // pupil's state and note; the proxy then sorts and filters the row again.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    // The due dates may have changed with them.
    if (columnCount() > 1)
        emit headerDataChanged(Qt::Horizontal, 1, columnCount() - 1);
}

void JournalModel::makeCells()
{
    // One flat list, row after row: with 5 result columns, row 2 and table column 4 lie at 2 * 5 +
    // 3 = 13.
    m_cells.assign(m_journal.pupils().size() * m_columns.size(), JournalCell{});
    for (int row = 0; row < rowCount(); ++row)
        makeRow(row);
}

void JournalModel::makeRow(int row)
{
    if (!m_journal.pupils()[static_cast<std::size_t>(row)].readable())
        return; // its cells are never asked for
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const auto [section, item] = m_columns[column];
        m_cells[static_cast<std::size_t>(row) * m_columns.size() + column] = m_journal.cell(row, section, item);
    }
}

const JournalCell &JournalModel::cellAt(int row, int column) const
{
    static const JournalCell none;
    // For column 0 the subtraction wraps round, and below the first row the sum would name the
    // last cell of the row above; the test of column keeps that out.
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
    if (role == ReadableRole)
        return pupil.readable();
    if (index.column() == 0)
        return pupilData(index.row(), role);
    // Answered here, before cellData, because makeRow does not fill the cells of such a row.
    if (!pupil.readable()) {
        switch (role) {
        case Qt::DisplayRole:
            return rowWord(pupil);
        case Qt::BackgroundRole:
            return QBrush(UnreadableFill);
        case Qt::ToolTipRole:
            return problemTip(pupil);
        case SortRole:
            // Below the -2 of nothing done and the -1 of the instruction alone, so unreadable rows
            // stand together at one end when a column of results is sorted.
            return -3;
        default:
            return {};
        }
    }
    return cellData(index.row(), index.column(), role);
}

QVariant JournalModel::pupilData(int row, int role) const
{
    const JournalPupil &pupil = m_journal.pupils()[static_cast<std::size_t>(row)];
    switch (role) {
    case Qt::DisplayRole: {
        const QString word = rowWord(pupil);
        return word.isEmpty() ? pupil.name : pupil.name + QStringLiteral(" — ") + word;
    }
    case SortRole:
        return pupil.name;
    case Qt::ToolTipRole: {
        if (!pupil.readable())
            return problemTip(pupil);
        QStringList tip;
        if (!pupil.note.isEmpty())
            tip << pupil.note;
        if (!pupil.log.problems.isEmpty())
            tip << QStringLiteral("Журнал ответов: пропущены повреждённые строки:\n") + pupil.log.problems.join(u'\n');
        // In a section's view the row stands for the section.
        if (m_section != WholeCourse && !m_columns.empty()) {
            // Item 0 is the section as a whole, which has no cell in m_cells while its exercises
            // are shown, so the journal is asked for it.
            if (const QString due = dueTip(m_journal.cell(row, m_section, 0)); !due.isEmpty())
                tip << due;
        }
        return tip.isEmpty() ? QVariant() : QVariant(tip.join(u'\n'));
    }
    case Qt::ForegroundRole:
        // Red for an unreadable pupil and for a readable one with a note, which the tooltip gives.
        return pupil.readable() && pupil.note.isEmpty() ? QVariant() : QVariant(QBrush(QColor(0xC6, 0x28, 0x28)));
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
        if (cell.section) {
            if (!cell.section->completed)
                return {};
            if (!cell.section->percentage)
                return markPicture(ViewedPicture);
            const std::optional<ResultMark> shown = common::resultMarkOf(KindResPercentPassed, *cell.section->percentage);
            return markPicture(shown->picture);
        }
        if (cell.kind == KindResNotDone)
            return {};
        const std::optional<ResultMark> shown = common::resultMarkOf(cell.kind, cell.mark);
        return shown ? QVariant(markPicture(shown->picture)) : QVariant();
    }
    case Qt::BackgroundRole: {
        // Passed wins over the rest, and an unfinished section has no colour of its own. The
        // overdue fill goes only to cells left without a colour: a failed exercise stays red
        // though its section is overdue.
        const QColor colour = isPassedCell(cell) ? journalCellColour(KindResViewed, 0)
                              : cell.section     ? QColor()
                                                 : journalCellColour(cell.kind, cell.mark);
        if (!colour.isValid() && isOverdue(cell))
            return QBrush(OverdueFill);
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::ToolTipRole:
        return cellTip(cell);
    case SortRole:
        return sortingMarkOf(cell);
    case PassedRole:
        return isPassedCell(cell);
    case AttemptsRole:
        return cell.attempts;
    case NewerAttemptRole:
        return cell.newerAttempt;
    case DueRole:
        return static_cast<int>(cell.due);
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool named = section >= 1 && section <= static_cast<int>(m_columnTitles.size());
    // Wraps round for section 0, so it may be used as an index only where named holds.
    const std::size_t at = static_cast<std::size_t>(section - 1);
    switch (role) {
    case Qt::DisplayRole:
        if (section == 0)
            return QStringLiteral("Ученик");
        // The title is put in last, so that a place marker such as "%1" within it is left as it
        // stands.
        return named ? QStringLiteral("%1. %2").arg(m_columnNumbers[at]).arg(m_columnTitles[at]) : QVariant();
    case Qt::ToolTipRole: {
        if (section == 0)
            return QStringLiteral("Ученик");
        if (!named)
            return {};
        const auto [sectionNumber, item] = m_columns[at];
        QString tip = item == 0 ? QStringLiteral("Раздел %1. %2").arg(sectionNumber).arg(m_columnTitles[at])
                                : QStringLiteral("Упражнение %1. %2").arg(item).arg(m_columnTitles[at]);
        // Asked of the journal at the moment of showing, which is why pupilsRead announces the
        // headings too.
        if (const QDate due = m_journal.dueDate(sectionNumber); due.isValid())
            tip += QStringLiteral("\nСрок сдачи раздела: %1").arg(dayText(due));
        return tip;
    }
    case HeadingNumberRole:
        return named ? QVariant(m_columnNumbers[at]) : QVariant();
    case HeadingTitleRole:
        return section == 0 ? QStringLiteral("Ученик") : named ? QVariant(m_columnTitles[at]) : QVariant();
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

void JournalModel::layColumns()
{
    m_columns.clear();
    m_columnTitles.clear();
    m_columnNumbers.clear();
    for (const JournalSection &section : m_journal.sections()) {
        // The whole course gives one column for a section, with item 0 for the section itself; a
        // chosen section gives one for an exercise. A section the course does not have matches
        // nothing and leaves only the names' column.
        if (m_section == WholeCourse) {
            m_columns.emplace_back(section.section, 0);
            m_columnTitles.push_back(section.title);
            m_columnNumbers.push_back(section.section);
        } else if (section.section == m_section) {
            for (const JournalExercise &exercise : section.exercises) {
                m_columns.emplace_back(section.section, exercise.exercise);
                m_columnTitles.push_back(exercise.title);
                m_columnNumbers.push_back(exercise.exercise);
            }
        }
    }
    makeCells();
}

QPixmap JournalModel::markPicture(const QString &coursePath) const
{
    // Kept by path, since cellData asks for a picture whenever a cell is drawn. A picture that
    // cannot be loaded is kept as an empty pixmap, so the loading is tried once.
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
    m_pictures.insert(coursePath, pixmap);
    return pixmap;
}

JournalFilter::JournalFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    // This role gives names as text and results as whole numbers, so 9 comes before 80, and locale
    // and case matter for names only.
    setSortRole(JournalModel::SortRole);
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void JournalFilter::setOnlyNotPassed(bool only)
{
    // The switch is set first, as invalidateFilter can call filterAcceptsRow at once.
    m_onlyNotPassed = only;
    invalidateFilter();
}

void JournalFilter::setOnlyOverdue(bool only)
{
    m_onlyOverdue = only;
    invalidateFilter();
}

bool JournalFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_onlyNotPassed && !m_onlyOverdue)
        return true;
    const QAbstractItemModel *model = sourceModel();
    // Unreadable pupils pass both filters, since their result columns hold no results to judge by.
    if (!model->index(sourceRow, 0, sourceParent).data(JournalModel::ReadableRole).toBool())
        return true;
    // One cell of a kind is enough. A row with a failed exercise and nothing overdue stays under
    // the first filter and goes under the second; with both on, it needs one of each, though not
    // in the same cell. A row without result columns fails either filter.
    bool notPassed = false;
    bool overdue = false;
    for (int column = 1; column < model->columnCount(sourceParent); ++column) {
        const QModelIndex cell = model->index(sourceRow, column, sourceParent);
        notPassed = notPassed || !cell.data(JournalModel::PassedRole).toBool();
        // Only the due state counts here, unlike in isOverdue, so a passed exercise of an overdue
        // section still keeps its pupil in the list.
        overdue = overdue || cell.data(JournalModel::DueRole).toInt() == static_cast<int>(DueState::Overdue);
    }
    return (!m_onlyNotPassed || notPassed) && (!m_onlyOverdue || overdue);
}
