/*
 * Shows a material file as a table and puts the author's changes into the course's documents as
 * they are made. Typed, pasted and cleared cells go through takeTable, which rebuilds the item
 * list from the cells; row commands and imports change the document first and then refill the
 * table with reload. Where there is a key, the right answers live in a second document, matched to
 * the sentences by row number, so row commands act on both. m_filling is set while the code itself
 * writes cells, to keep itemChanged from taking that for the author's edit. A spare row below the
 * last item is where a new one is typed.
 */
#include "ColumnsTable.h"

#include "CoursePath.h"
#include "FileNames.h"
#include "KeyAnswersView.h"
#include "MaterialFile.h"
#include "PictureImport.h"
#include "RussianQt.h"
#include "SoundBench.h"
#include "TableImport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <set>

namespace {

const QColor FaultColour(255, 214, 214);
const QColor ToMakeColour(255, 244, 200);

// The star marks a column that has to be filled in.
QString headerOf(const MaterialColumn &column)
{
    QString name = column.name;
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return column.optional ? name : name + QStringLiteral(" *");
}

QString hostPathOf(const QString &coursePath)
{
    return QFileInfo(platform::hostPath(coursePath)).absoluteFilePath();
}

} // namespace

// Builds the table from the format's columns, with one more for the right answers when there is a
// key file. m_format is looked up through m_files, since the parameter has been moved from, so the
// class has to declare m_files before m_format.
ColumnsTable::ColumnsTable(EditedCourse &course, Files files, SoundBench &sounds, QWidget *parent)
    : MaterialEditor(parent), m_course(course), m_files(std::move(files)), m_sounds(sounds),
      m_format(materialFormat(m_files.format))
{
    m_table = new QTableWidget(this);
    QStringList headers;
    for (const MaterialColumn &column : m_format.columns)
        headers << headerOf(column);
    if (!m_files.keyPath.isEmpty()) {
        // The key column comes right after the format's own: with three of those its index is 3.
        // Code that walks the format's columns therefore never reaches it and handles it apart.
        m_keyColumn = static_cast<int>(headers.size());
        headers << QStringLiteral("Верные переводы *");
    }
    m_table->setColumnCount(static_cast<int>(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->setTabKeyNavigation(true);
    m_table->setAccessibleName(m_format.title);
    // Lets eventFilter see the table's key presses before the table acts on them.
    m_table->installEventFilter(this);
    m_table->setIconSize(QSize(32, 32));
    for (int c = 0; c < static_cast<int>(m_format.columns.size()); ++c)
        m_table->setColumnWidth(c, cellOf(c) == Cell::Text ? 220 : 150);

    const auto button = [this](const QString &text, const QKeySequence &keys, std::function<void()> act) {
        return formButton(this, m_table, text, keys, std::move(act));
    };
    auto *rows = new QHBoxLayout;
    rows->addWidget(button(QStringLiteral("Добавить строку"), QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { insertRow(); }));
    rows->addWidget(button(QStringLiteral("Удалить строку"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { removeRow(); }));
    rows->addWidget(button(QStringLiteral("Выше"), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Up), [this] { moveRow(-1); }));
    rows->addWidget(button(QStringLiteral("Ниже"), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Down), [this] { moveRow(1); }));
    rows->addWidget(button(QStringLiteral("Импорт из файла…"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { importFile(); }));
    rows->addStretch();
    // The buttons for sounds and pictures appear only where the format has columns for them, so a
    // plain text table does not offer their shortcuts.
    const bool hasSounds = std::any_of(m_format.columns.begin(), m_format.columns.end(),
                                    [](const MaterialColumn &column) { return column.holds == ColumnHolds::Sound; });
    const bool hasPictures = std::any_of(m_format.columns.begin(), m_format.columns.end(),
                                      [](const MaterialColumn &column) { return column.holds == ColumnHolds::Picture; });
    auto *media = new QHBoxLayout;
    if (hasSounds) {
        media->addWidget(button(QStringLiteral("▶ Прослушать"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { playSound(); }));
        media->addWidget(button(QStringLiteral("Записать свой голос"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { recordSound(); }));
    }
    if (hasPictures) {
        media->addWidget(button(QStringLiteral("Рисунок из файла…"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { choosePicture(); }));
        media->addWidget(button(QStringLiteral("Рисунок из буфера"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { pastePicture(); }));
    }
    media->addStretch();

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addLayout(rows);
    layout->addLayout(media); // empty where the format has no sounds and no pictures
    if (m_keyColumn >= 0) {
        auto *keyLabel = new QLabel(QStringLiteral("Верные переводы выбранного предложения, по одному в строке "
                                                   "(в сокращённой записи ключа: «I have (got) a cat.»):"),
                                    this);
        keyLabel->setWordWrap(true);
        m_keyEdit = new QPlainTextEdit(this);
        m_keyEdit->setTabChangesFocus(true);
        m_keyEdit->setMaximumHeight(90);
        keyLabel->setBuddy(m_keyEdit);
        m_keyAnswers = new KeyAnswersView(this);
        layout->addWidget(keyLabel);
        layout->addWidget(m_keyEdit);
        layout->addWidget(m_keyAnswers);
        connect(m_keyEdit, &QPlainTextEdit::textChanged, this, &ColumnsTable::takeKeyOfRow);
        connect(m_table, &QTableWidget::currentCellChanged, this, &ColumnsTable::showKeyOfRow);
    }
    layout->addWidget(m_status);
    // itemChanged comes from the code's own changes of text, icon and colour as well as from
    // typing, so m_filling has to tell them apart.
    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            takeTable();
    });
    connect(&m_sounds, &SoundBench::said, this, &ColumnsTable::say);
    // Refilling the table checks the sound files on the disk again, so a cell whose file now
    // exists shows its name instead of the promise to voice it.
    connect(&m_sounds, &SoundBench::recorded, this, [this] { reload(); });
    setFocusProxy(m_table);
    // Comes last, because it ends in showKeyOfRow, which uses the key's editor and answers view
    // made above.
    reload();
}

// A column outside the format, such as the key column or -1 when no cell is chosen, counts as
// text. Callers that write into the format's columns have to check the range themselves, as
// pasteCells does.
ColumnsTable::Cell ColumnsTable::cellOf(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_format.columns.size()))
        return Cell::Text;
    switch (m_format.columns[static_cast<std::size_t>(column)].holds) {
    case ColumnHolds::Sound: return Cell::Sound;
    case ColumnHolds::Picture: return Cell::Picture;
    default: return Cell::Text;
    }
}

// Asked from the course at each use rather than kept in a member, so the table does not depend on
// how long the course holds a document at one address.
MaterialDocument &ColumnsTable::document()
{
    return m_course.materialFile(m_files.coursePath, m_files.format).document;
}

// Null when the sentences have no key; callers test for it before touching the answers.
MaterialDocument *ColumnsTable::key()
{
    return m_files.keyPath.isEmpty() ? nullptr : &m_course.materialFile(m_files.keyPath, FormatName::Key).document;
}

// The rows that stand for items, without the spare one at the bottom.
int ColumnsTable::itemRows() const
{
    return m_table->rowCount() - 1;
}

// Empty when the cell does not exist, as with row or column -1, or when the sound has no name yet.
// A path that is not empty does not mean that the file is there.
QString ColumnsTable::soundHostPath(int row, int column) const
{
    const QTableWidgetItem *cell = m_table->item(row, column);
    const QString name = cell ? cell->data(Qt::UserRole).toString() : QString();
    return name.isEmpty() ? QString() : hostPathOf(materialSibling(m_files.coursePath, name));
}

// Makes new cells for a row; an empty list gives a blank one. The value itself is kept under
// Qt::UserRole, since a sound cell shows other text than its file name, and takeTable reads it
// back from there. The caller sets m_filling first, because placing a cell fires itemChanged.
void ColumnsTable::fillRow(int row, const QStringList &columns)
{
    // Tells the spare row, or one not yet filled in, from an item, so that it does not promise a
    // sound for words that are not there.
    const bool emptyRow = std::all_of(columns.begin(), columns.end(), [](const QString &c) { return c.isEmpty(); });
    for (int c = 0; c < static_cast<int>(m_format.columns.size()); ++c) {
        const QString value = columns.value(c);
        auto *cell = new QTableWidgetItem;
        cell->setData(Qt::UserRole, value);
        switch (cellOf(c)) {
        case Cell::Text:
            cell->setText(value);
            break;
        case Cell::Sound: {
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            const QString host = value.isEmpty() ? QString() : hostPathOf(materialSibling(m_files.coursePath, value));
            // The column's "says" is the index of the text column this sound speaks. It is looked
            // up because sounds of Russian text are made only when the course has translations
            // spoken.
            const bool russian = m_format.columns[static_cast<std::size_t>(m_format.columns[static_cast<std::size_t>(c)].says)].holds
                                 == ColumnHolds::Russian;
            // Three cases: no sound is expected, so the cell is blank; a sound is expected but has
            // no name or no file, so saving will make it; the file exists, so its name is shown as
            // playable.
            if (emptyRow || (value.isEmpty() && russian && !m_files.translationsSpoken))
                cell->setText(QString());
            else if (value.isEmpty() || !QFileInfo::exists(host))
                cell->setText(QStringLiteral("озвучится при сохранении"));
            else
                cell->setText(QStringLiteral("▶ ") + value);
            cell->setToolTip(QStringLiteral("Ctrl+P — прослушать, Ctrl+R — записать свой голос"));
            break;
        }
        case Cell::Picture: {
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            const QString host = value.isEmpty() ? QString() : hostPathOf(materialSibling(m_files.coursePath, value));
            cell->setText(value);
            if (!host.isEmpty())
                cell->setIcon(QIcon(QPixmap(host)));
            cell->setToolTip(QStringLiteral("Ctrl+O — рисунок из файла, Ctrl+Shift+V — из буфера, Delete — убрать"));
            break;
        }
        }
        m_table->setItem(row, c, cell);
    }
    if (m_keyColumn >= 0) {
        MaterialDocument *answers = key();
        // The key may have fewer lines than there are sentences; the rows beyond its end show no
        // answers.
        const QStringList right = answers && row < answers->itemCount() ? answers->item(row) : QStringList();
        // The slashes are for display only. The cell cannot be edited, and the answers are read
        // from the key document, not from this text.
        auto *cell = new QTableWidgetItem(right.join(QStringLiteral("  /  ")));
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        cell->setToolTip(QStringLiteral("Переводы пишутся под таблицей, по одному в строке."));
        m_table->setItem(row, m_keyColumn, cell);
    }
}

// Fills the table from the document and drops whatever the cells held, so changes made in cells
// have to go through takeTable first.
void ColumnsTable::reload()
{
    m_filling = true;
    // Read before the row count changes, since shrinking the table can move the current cell.
    const int current = m_table->currentRow();
    const int currentColumn = m_table->currentColumn();
    MaterialDocument &doc = document();
    m_table->setRowCount(doc.itemCount() + 1);
    for (int row = 0; row < doc.itemCount(); ++row)
        fillRow(row, doc.item(row));
    fillRow(doc.itemCount(), {});
    // A material the course marks read-only is shown but takes no input.
    m_table->setEnabled(m_course.materialFile(m_files.coursePath, m_files.format).readOnly.isEmpty());
    // Keys typed into the table go into a cell: the one chosen before, or the first.
    m_table->setCurrentCell(std::clamp(current, 0, m_table->rowCount() - 1), std::max(currentColumn, 0));
    m_filling = false;
    // Called directly, because currentCellChanged does not fire when the same cell stays current,
    // though its answers may have changed.
    showKeyOfRow();
}

// Rebuilds the items from the cells: text columns from what is shown, sounds and pictures from the
// name under Qt::UserRole. The key is not touched here, so the rows have to keep their numbers.
void ColumnsTable::takeTable()
{
    std::vector<QStringList> items;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList columns;
        bool any = false;
        for (int c = 0; c < static_cast<int>(m_format.columns.size()); ++c) {
            const QTableWidgetItem *cell = m_table->item(row, c);
            QString value = !cell ? QString() : cellOf(c) == Cell::Text ? cell->text().trimmed() : cell->data(Qt::UserRole).toString();
            any = any || (!value.isEmpty() && cellOf(c) == Cell::Text);
            columns << value;
        }
        // An empty row above the spare one is kept, or the rows below it would move up and meet
        // the wrong answers. The spare row becomes an item once it has text: with three items,
        // typing in row 3 makes a fourth, and keepEmptyRowBelow adds row 4.
        if (any || row < itemRows())
            items.push_back(columns);
    }
    // Rows left wholly empty at the end are the place for the next item, not items.
    while (!items.empty() && std::all_of(items.back().begin(), items.back().end(), [](const QString &c) { return c.isEmpty(); }))
        items.pop_back();
    document().setItems(items);
    m_course.materialChanged(m_files.coursePath);
    keepEmptyRowBelow();
    emit edited();
}

// Works both ways: adds a row when the spare one has become an item, and cuts the table when empty
// items at the end were dropped. Other rows are left as they are, so typing does not refill the
// table.
void ColumnsTable::keepEmptyRowBelow()
{
    const int items = document().itemCount();
    if (m_table->rowCount() == items + 1)
        return;
    m_filling = true;
    m_table->setRowCount(items + 1);
    fillRow(items, {});
    m_filling = false;
}

void ColumnsTable::insertRow()
{
    // Below the current row, or first when none is chosen (-1 + 1 is 0). From the spare row under
    // three items, 3 + 1 is brought back to 3, the end of the list.
    const int at = std::clamp(m_table->currentRow() + 1, 0, document().itemCount());
    document().insertItem(at, QStringList(static_cast<qsizetype>(m_format.columns.size()), QString()));
    // The answers get an empty line at the same place, so that those below stay with their
    // sentences. A key that ends before this row needs none.
    if (MaterialDocument *answers = key(); answers && at <= answers->itemCount())
        answers->insertItem(at, {});
    m_course.materialChanged(m_files.coursePath);
    reload();
    // After reload, which puts the cursor back on the old row.
    m_table->setCurrentCell(at, 0);
    emit edited();
}

void ColumnsTable::removeRow()
{
    const int row = m_table->currentRow();
    // The spare row is not an item, so there is nothing to remove.
    if (row < 0 || row >= document().itemCount())
        return;
    document().removeItem(row);
    if (MaterialDocument *answers = key(); answers && row < answers->itemCount()) {
        answers->removeItem(row);
        m_course.materialChanged(m_files.keyPath);
    }
    m_course.materialChanged(m_files.coursePath);
    reload();
    emit edited();
}

void ColumnsTable::moveRow(int by)
{
    const int row = m_table->currentRow();
    const int to = row + by;
    // A move past either end, or of the spare row, does nothing.
    if (row < 0 || row >= document().itemCount() || to < 0 || to >= document().itemCount())
        return;
    document().moveItem(row, to);
    // The answers move with their sentence when the key has lines for both places.
    if (MaterialDocument *answers = key(); answers && row < answers->itemCount() && to < answers->itemCount()) {
        answers->moveItem(row, to);
        m_course.materialChanged(m_files.keyPath);
    }
    m_course.materialChanged(m_files.coursePath);
    reload();
    // The cursor follows the moved row, so pressing the same keys again carries it further.
    m_table->setCurrentCell(to, std::max(m_table->currentColumn(), 0));
    emit edited();
}

// Returning true keeps the key from the table; false lets the table handle it in its usual way,
// for arrows and typing among others.
bool ColumnsTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_table || event->type() != QEvent::KeyPress)
        return MaterialEditor::eventFilter(watched, event);
    // With a cell's editor open the keys go to the editor: here they reach the table itself.
    auto *key = static_cast<QKeyEvent *>(event);
    const Cell cell = cellOf(m_table->currentColumn());
    if (key->matches(QKeySequence::Paste)) {
        const QMimeData *clipboard = QApplication::clipboard()->mimeData();
        // An image on the clipboard comes first in a picture column, since such a clipboard may
        // hold text too.
        if (cell == Cell::Picture && clipboard && clipboard->hasImage()) {
            pastePicture();
            return true;
        }
        const QString text = QApplication::clipboard()->text();
        // Trimmed before the search for line breaks, because one copied cell can end in a line
        // break: "cat" with a break after it is still one value. The text is passed on untrimmed,
        // so a leading tab still skips the first cell.
        if (text.contains(u'\t') || text.trimmed().contains(u'\n')) {
            pasteCells(text);
            return true;
        }
        // One value goes into the chosen cell, as a spreadsheet takes it.
        if (cell == Cell::Text && !text.isEmpty()) {
            pasteCells(text.trimmed());
            return true;
        }
        return false;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
        && key->modifiers() == Qt::NoModifier) {
        if (cell == Cell::Sound) {
            playSound();
            return true;
        }
        if (cell == Cell::Picture) {
            choosePicture();
            return true;
        }
    }
    if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && key->modifiers() == Qt::NoModifier) {
        // Clears the chosen cells' texts and pictures; a sound is made anew instead.
        m_filling = true;
        for (QTableWidgetItem *selected : m_table->selectedItems()) {
            if (cellOf(selected->column()) == Cell::Text || cellOf(selected->column()) == Cell::Picture) {
                selected->setText(QString());
                selected->setData(Qt::UserRole, QString());
                selected->setIcon(QIcon());
            }
        }
        m_filling = false;
        takeTable();
        return true;
    }
    return false;
}

// Lays the pasted rows over the table from the current cell down. The cells are filled first,
// takeTable then makes items of them, the answers go to those items, and reload shows the result.
void ColumnsTable::pasteCells(const QString &text)
{
    const ImportedTable pasted = importPastedTable(text);
    const int top = std::max(m_table->currentRow(), 0);
    const int left = std::max(m_table->currentColumn(), 0);
    m_filling = true;
    // Room for the pasted rows and one spare below. Without the spare, takeTable would take the
    // last pasted row for it and drop that row if it had no text.
    if (m_table->rowCount() < top + static_cast<int>(pasted.rows.size()) + 1)
        m_table->setRowCount(top + static_cast<int>(pasted.rows.size()) + 1);
    std::vector<std::pair<int, QStringList>> keyed; // rows' right answers, pasted beyond the text
    for (std::size_t r = 0; r < pasted.rows.size(); ++r) {
        int column = left;
        const int row = top + static_cast<int>(r);
        qsizetype taken = 0;
        for (const QString &value : pasted.rows[r]) {
            // Values go into text columns only. With text, sound, text, the pasted pair "cat" and
            // "a pet" lands in columns 0 and 2.
            while (column < static_cast<int>(m_format.columns.size()) && cellOf(column) != Cell::Text)
                ++column;
            if (column >= static_cast<int>(m_format.columns.size()))
                break;
            // Rows just added have no cells yet, so they are made before text goes in.
            if (!m_table->item(row, column))
                fillRow(row, {});
            m_table->item(row, column)->setText(value);
            ++column;
            ++taken;
        }
        // What did not fit into the text columns is kept as the row's right answers. With the key
        // column current, nothing is taken as text and the whole row goes to the key.
        if (m_keyColumn >= 0 && taken < pasted.rows[r].size())
            keyed.emplace_back(row, pasted.rows[r].mid(taken));
    }
    m_filling = false;
    takeTable();
    takeKeys(keyed);
    reload();
    say(QStringLiteral("Вставлено строк: %1.").arg(pasted.rows.size()));
}

// Cells beyond the text's columns, in a table brought for sentences with a key, are the
// sentences' right answers.
void ColumnsTable::takeKeys(const std::vector<std::pair<int, QStringList>> &keyed)
{
    MaterialDocument *answers = key();
    if (!answers || keyed.empty())
        return;
    for (const auto &[row, right] : keyed) {
        QStringList written;
        for (const QString &answer : right) {
            if (!answer.trimmed().isEmpty())
                written << answer.trimmed();
        }
        // Fills the gap up to this row with empty answers: for row 4 and a key of two lines, three
        // are added, so that setItem finds index 4.
        while (answers->itemCount() <= row)
            answers->insertItem(answers->itemCount(), {});
        answers->setItem(row, written);
    }
    m_course.materialChanged(m_files.keyPath);
}

// Adds the file's rows after the existing items, so an import replaces nothing.
void ColumnsTable::importFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Импорт таблицы"),
                                                      lastUsedFolder(QStringLiteral("tables"), QDir::homePath()),
                                                      QStringLiteral("Таблицы (*.csv *.txt *.tsv);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    rememberUsedFolder(QStringLiteral("tables"), file);
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("Файл «%1» не открывается: %2.").arg(file, source.errorString()));
        return;
    }
    const ImportedTable imported = importTable(source.readAll());
    MaterialDocument &doc = document();
    std::vector<std::pair<int, QStringList>> keyed;
    for (const QStringList &row : imported.rows) {
        QStringList columns;
        qsizetype taken = 0;
        // Cells are dealt out to the text columns in order; sound and picture columns stay empty
        // and use none up. A short row gives empty values for the rest.
        for (std::size_t c = 0; c < m_format.columns.size(); ++c)
            columns << (cellOf(static_cast<int>(c)) == Cell::Text ? row.value(taken++) : QString());
        // Must come before insertItem: the item count now is the index this row is about to get.
        if (m_keyColumn >= 0 && taken < row.size())
            keyed.emplace_back(doc.itemCount(), row.mid(taken));
        doc.insertItem(doc.itemCount(), columns);
    }
    m_course.materialChanged(m_files.coursePath);
    // Answers are set after the rows are in the document, and before reload, which shows both.
    takeKeys(keyed);
    reload();
    emit edited();
    // The separator and the encoding were worked out from the bytes, so the message names both and
    // the author can tell a wrong guess.
    const QString separator = imported.separator == u'\t' ? QStringLiteral("табуляция") : QStringLiteral("«%1»").arg(imported.separator);
    say(QStringLiteral("Из «%1» добавлено строк: %2 (кодировка %3, разделитель %4).")
            .arg(QFileInfo(file).fileName())
            .arg(imported.rows.size())
            .arg(imported.encoding, separator));
}

// Gives -1 when the format has no sounds; soundHostPath then returns an empty path, which the
// callers report.
int ColumnsTable::soundColumn() const
{
    // The sound chosen, else the one that says the text chosen, else the first.
    const int current = m_table->currentColumn();
    if (cellOf(current) == Cell::Sound)
        return current;
    int first = -1;
    for (std::size_t c = 0; c < m_format.columns.size(); ++c) {
        if (m_format.columns[c].holds != ColumnHolds::Sound)
            continue;
        // With a word in column 0 and its sound in column 1, a cursor on the word finds the sound,
        // because that sound's "says" is 0.
        if (m_format.columns[c].says == current)
            return static_cast<int>(c);
        if (first < 0)
            first = static_cast<int>(c);
    }
    return first;
}

void ColumnsTable::playSound()
{
    const int row = m_table->currentRow();
    const QString host = soundHostPath(row, soundColumn());
    if (host.isEmpty()) {
        say(QStringLiteral("Этого звука ещё нет: он будет озвучен при сохранении, или запишите свой голос."));
        return;
    }
    m_sounds.play(host);
}

void ColumnsTable::recordSound()
{
    const int row = m_table->currentRow();
    // The spare row has no item yet, so there is nothing to attach a sound to.
    if (row < 0 || row >= document().itemCount()) {
        say(QStringLiteral("Сначала выберите строку, которую нужно записать."));
        return;
    }
    const int column = soundColumn();
    // Skipped while a recording runs, so that pressing the button again goes straight to
    // toggleRecording and does not rename or refill anything midway.
    if (!m_sounds.isRecording() && soundHostPath(row, column).isEmpty()) {
        // The sound gets its name before the author's voice goes into it.
        m_course.nameSounds(m_files.coursePath, m_files.translationsSpoken);
        m_course.materialChanged(m_files.coursePath);
        // Needed before the path is asked for again: soundHostPath reads the name from the cell,
        // not from the document.
        reload();
        emit edited();
    }
    const QString host = soundHostPath(row, column);
    // Still empty when the format has no sound column or naming gave this cell no name.
    if (host.isEmpty()) {
        say(QStringLiteral("У этой строки нет звука, который можно записать."));
        return;
    }
    m_sounds.toggleRecording(host);
}

void ColumnsTable::choosePicture()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Рисунок"),
                                                      lastUsedFolder(QStringLiteral("pictures"), QDir::homePath()),
                                                      QStringLiteral("Рисунки (*.png *.jpg *.jpeg *.bmp)"));
    if (file.isEmpty())
        return;
    rememberUsedFolder(QStringLiteral("pictures"), file);
    // A file that cannot be read as a picture gives a null image, which savePictureForCourse
    // answers with a message.
    takePicture(QImage(file));
}

void ColumnsTable::pastePicture()
{
    const QImage picture = QApplication::clipboard()->image();
    if (picture.isNull()) {
        say(QStringLiteral("В буфере обмена нет рисунка."));
        return;
    }
    takePicture(picture);
}

// Saves the picture next to the material file and stores just its file name in the cell. The name
// is made from the text of the row's first column, so a row without Latin letters or digits there
// gets "file".
void ColumnsTable::takePicture(const QImage &picture)
{
    int row = m_table->currentRow();
    int column = -1;
    // The loop runs to the end, so with several picture columns the last one is used, wherever the
    // cursor stands.
    for (std::size_t c = 0; c < m_format.columns.size(); ++c) {
        if (m_format.columns[c].holds == ColumnHolds::Picture)
            column = static_cast<int>(c);
    }
    if (row < 0 || column < 0)
        return;
    const QString words = m_table->item(row, 0) ? m_table->item(row, 0)->text() : QString();
    const auto saved = savePictureForCourse(picture, m_files.pictureSize,
                                            QFileInfo(hostPathOf(m_files.coursePath)).absolutePath(), words);
    // The cell is changed after the file is written, so a failed save leaves the old picture in
    // place.
    if (!saved) {
        say(saved.error());
        return;
    }
    m_filling = true;
    if (!m_table->item(row, column))
        fillRow(row, {});
    m_table->item(row, column)->setData(Qt::UserRole, saved.value());
    m_filling = false;
    takeTable();
    // Only the name was put into the cell; reload draws the text and the icon from it.
    reload();
    say(QStringLiteral("Рисунок сохранён как «%1».").arg(saved.value()));
}

void ColumnsTable::showKeyOfRow()
{
    // There is no editor when the sentences have no key, and reload calls this in that case too.
    if (!m_keyEdit)
        return;
    const int row = m_table->currentRow();
    MaterialDocument *answers = key();
    const QStringList right = answers && row >= 0 && row < answers->itemCount() ? answers->item(row) : QStringList();
    // Without this, filling the editor would fire textChanged and takeKeyOfRow would write the
    // answers back as an edit.
    const QSignalBlocker quiet(m_keyEdit);
    m_keyEdit->setPlainText(right.join(u'\n'));
    // The spare row has no sentence, so answers cannot be typed for it.
    m_keyEdit->setEnabled(row >= 0 && row < document().itemCount());
    m_keyAnswers->showKey(right);
}

// Runs at each change in the editor: nonblank lines become the row's answers, so an empty line
// between two of them is not stored.
void ColumnsTable::takeKeyOfRow()
{
    const int row = m_table->currentRow();
    MaterialDocument *answers = key();
    if (!answers || row < 0 || row >= document().itemCount())
        return;
    QStringList right;
    for (const QString &line : m_keyEdit->toPlainText().split(u'\n')) {
        if (!line.trimmed().isEmpty())
            right << line.trimmed();
    }
    while (answers->itemCount() <= row)
        answers->insertItem(answers->itemCount(), {});
    answers->setItem(row, right);
    m_course.materialChanged(m_files.keyPath);
    m_keyAnswers->showKey(right);
    // Changes the one cell instead of calling reload, which would refill the editor through
    // showKeyOfRow, lose the cursor's place and drop the empty line just begun.
    m_filling = true;
    if (QTableWidgetItem *cell = m_table->item(row, m_keyColumn))
        cell->setText(right.join(QStringLiteral("  /  ")));
    m_filling = false;
    emit edited();
}

void ColumnsTable::showFaults(const std::vector<MaterialFault> &faults)
{
    // What each cell is to show: its fault's message, or nothing. A sound that saving makes
    // is no fault of the author's: its cell says so, in another colour.
    std::map<std::pair<int, int>, QString> marked;
    std::set<std::pair<int, int>> toMake;
    QStringList messages;
    for (const MaterialFault &fault : faults) {
        const bool inText = faultIn(fault, m_files.coursePath);
        const bool inKey = !m_files.keyPath.isEmpty() && faultIn(fault, m_files.keyPath);
        // Faults of other files are left out, both from the cells and from the status line.
        if (!inText && !inKey)
            continue;
        if (inText && m_course.isSoundToMake(fault)) {
            if (const int row = document().itemAtLine(fault.line); row >= 0)
                toMake.insert({row, fault.column});
            continue;
        }
        messages << fault.message;
        const MaterialDocument *doc = inText ? &document() : key();
        // A fault with no line, or on a line that is not an item, appears in the status line but
        // marks no cell.
        const int row = fault.line > 0 ? doc->itemAtLine(fault.line) : -1;
        if (row < 0)
            continue;
        // A fault in the key marks the key column; one in the text marks its own column, or the
        // whole row when it names none.
        const int first = inKey ? m_keyColumn : fault.column >= 0 ? fault.column : 0;
        const int last = inKey ? m_keyColumn : fault.column >= 0 ? fault.column : m_table->columnCount() - 1;
        // emplace keeps what is already there, so of several faults in one cell the first gives
        // the tooltip; the status line lists them all.
        for (int c = first; c <= last; ++c)
            marked.emplace(std::pair{row, c}, fault.message);
    }
    m_status->setText(messages.join(u'\n'));
    m_status->setStyleSheet(messages.isEmpty() ? QString() : QStringLiteral("color: #a00000;"));
    // While a cell is typed into, the cells are marked at the next check, once it is done.
    if (isEditingIn(m_table))
        return;
    // Setting a background or tooltip fires itemChanged as well, and would send the table through
    // takeTable for a mere colour.
    m_filling = true;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int c = 0; c < m_table->columnCount(); ++c) {
            QTableWidgetItem *cell = m_table->item(row, c);
            if (!cell)
                continue;
            const auto fault = marked.find({row, c});
            const QBrush background = fault != marked.end()      ? QBrush(FaultColour)
                                      : toMake.count({row, c}) ? QBrush(ToMakeColour)
                                                               : QBrush();
            // Compared first, so a check that finds nothing new leaves the cells unchanged and
            // unpainted.
            if (cell->background() != background)
                cell->setBackground(background);
            // Sound and picture cells keep the tooltips fillRow gave them, which list their keys.
            if (cellOf(c) == Cell::Text) {
                const QString tip = fault == marked.end() ? QString() : fault->second;
                if (cell->toolTip() != tip)
                    cell->setToolTip(tip);
            }
        }
    }
    m_filling = false;
}

// Returns false when the path is neither the material nor its key, so that the caller can tell it
// was not handled here. When the line holds no item, the cursor stays where it is, but the table
// or editor still takes the focus.
bool ColumnsTable::reveal(const QString &coursePath, int line, int column)
{
    // Paths are compared regardless of slash direction and letter case: "Unit1/a.txt" and
    // "UNIT1\A.TXT" are the same.
    const auto same = [](QString path) { return path.replace(u'/', u'\\').toCaseFolded(); };
    const bool inKey = !m_files.keyPath.isEmpty() && same(coursePath) == same(m_files.keyPath);
    if (same(coursePath) != same(m_files.coursePath) && !inKey)
        return false;
    const MaterialDocument *doc = inKey ? key() : &document();
    const int row = doc->itemAtLine(line);
    // Done before the focus moves: changing the row loads its answers into the editor through
    // currentCellChanged.
    if (row >= 0)
        m_table->setCurrentCell(row, inKey ? m_keyColumn : std::max(column, 0));
    if (inKey && m_keyEdit)
        m_keyEdit->setFocus();
    else
        m_table->setFocus();
    return true;
}

void ColumnsTable::say(const QString &text)
{
    m_status->setText(text);
    // Clears the red that showFaults may have left, so an ordinary message does not look like a
    // fault.
    m_status->setStyleSheet(QString());
}
