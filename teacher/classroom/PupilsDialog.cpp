/*
 * Shows a class's pupils in an editable table and hands each rename, order change, addition and
 * removal to m_roster, which does the storing. After a successful change the table is filled again
 * from the roster, so what is displayed is what was stored. A row is identified by the journal
 * name in its first column, the key that the roster calls take. While reload() fills the table,
 * m_filling is set, which keeps itemEdited() from treating the filling as the teacher's edits.
 * m_changed is set by a successful change and stays set as long as the window exists.
 */
#include "PupilsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

// The widgets come first and reload() last, because filling needs the table for the rows and the
// status line for a failure.
PupilsDialog::PupilsDialog(QString courseFolder, QWidget *parent) : QDialog(parent), m_roster(std::move(courseFolder))
{
    setWindowTitle(QStringLiteral("Ученики класса"));

    // The four columns follow the order of the Column enum; cells are read and written by those
    // numbers, so a new column must be added in both places.
    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Имя в журнале"), QStringLiteral("Имя для ученика"),
                                        QStringLiteral("Строгий порядок"), QStringLiteral("Папка")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Both a finished name edit and a toggled check box arrive through this one signal, and so
    // does each setItem() of a filling.
    connect(m_table, &QTableWidget::itemChanged, this, &PupilsDialog::itemEdited);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *addition = new QGroupBox(QStringLiteral("Новый ученик"), this);
    m_newKey = new QLineEdit(addition);
    m_newName = new QLineEdit(addition);
    m_newName->setPlaceholderText(QStringLiteral("как в журнале, если пусто"));
    m_newStrictOrder = new QCheckBox(QStringLiteral("Строгий порядок работы"), addition);
    m_add = new QPushButton(QStringLiteral("Добавить"), addition);
    auto *form = new QFormLayout(addition);
    form->addRow(QStringLiteral("Имя в журнале:"), m_newKey);
    form->addRow(QStringLiteral("Имя для ученика:"), m_newName);
    form->addRow(m_newStrictOrder, m_add);
    connect(m_add, &QPushButton::clicked, this, &PupilsDialog::addPupil);
    connect(m_newKey, &QLineEdit::returnPressed, this, &PupilsDialog::addPupil);
    connect(m_newName, &QLineEdit::returnPressed, this, &PupilsDialog::addPupil);

    m_remove = new QPushButton(QStringLiteral("Убрать из списка"), this);
    m_remove->setToolTip(QStringLiteral("Ученик пропадёт из списка; его папка с результатами останется на месте."));
    connect(m_remove, &QPushButton::clicked, this, &PupilsDialog::removePupil);
    // The table gets key presses before the dialog does, so Delete is caught by filtering the
    // table's events.
    m_table->installEventFilter(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // The action role leaves the window open after a click, so several pupils can be removed in
    // turn.
    buttons->addButton(m_remove, QDialogButtonBox::ActionRole);
    // Close has the reject role, hence this signal. Rejecting undoes nothing, since the edits are
    // already written.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the new pupil's fields adds; no button of the window is the default.
    for (QPushButton *button : {m_add, m_remove, buttons->button(QDialogButtonBox::Close)})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addWidget(addition);
    layout->addWidget(buttons);
    resize(720, 520);
    reload();
}

void PupilsDialog::reload()
{
    // Taken before the rows are dropped, because the key is read from the current row's item.
    const QString chosen = currentKey();
    const auto pupils = m_roster.pupils();
    m_filling = true;
    m_table->setRowCount(0);
    // An unreadable list leaves the table empty with the reason below it. The flag has to be
    // lowered on this way out too, or later edits would be ignored.
    if (!pupils) {
        m_filling = false;
        say(pupils.error(), true);
        return;
    }
    for (const UserListEntry &pupil : pupils.value()) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto *key = new QTableWidgetItem(pupil.key);
        // Setting the flags replaces the default ones, which include editing. The key stays
        // read-only because the roster finds the pupil by it.
        key->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto *name = new QTableWidgetItem(pupil.name);
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        auto *order = new QTableWidgetItem();
        order->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Only the value 1 shows as strict order; a pupil with another value gets an empty box.
        order->setCheckState(pupil.order == 1 ? Qt::Checked : Qt::Unchecked);
        auto *folder = new QTableWidgetItem(pupil.folder);
        folder->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(row, KeyColumn, key);
        m_table->setItem(row, NameColumn, name);
        m_table->setItem(row, OrderColumn, order);
        m_table->setItem(row, FolderColumn, folder);
    }
    m_filling = false;
    // With nothing chosen before, or the chosen pupil gone, this falls back to the first row.
    selectKey(chosen);
}

bool PupilsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the list takes the chosen pupil off it, as the button does (a name being
    // edited has an editor of its own, which gets the keys).
    if (watched == m_table && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removePupil();
        return true;
    }
    // Keys other than Delete go on to the table, so that arrows, F2 and Space keep working there.
    return QDialog::eventFilter(watched, event);
}

// An empty string means that no row is current; removePupil() relies on this to tell that there is
// nothing to remove.
QString PupilsDialog::currentKey() const
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *key = row >= 0 ? m_table->item(row, KeyColumn) : nullptr;
    return key ? key->text() : QString();
}

// Compares the keys exactly, case included. It needs a key item in every row, which reload()
// provides before calling it.
void PupilsDialog::selectKey(const QString &key)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, KeyColumn)->text() == key) {
            m_table->setCurrentCell(row, KeyColumn);
            return;
        }
    }
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, KeyColumn);
}

void PupilsDialog::say(const QString &text, bool failure)
{
    // The empty style sheet takes away the red left by an earlier failure.
    m_status->setStyleSheet(failure ? QStringLiteral("color: #B00020;") : QString());
    m_status->setText(text);
}

void PupilsDialog::addPupil()
{
    const auto added = m_roster.add({m_newKey->text(), m_newName->text(), m_newStrictOrder->isChecked()});
    // The fields keep their text after a refusal, so the teacher can correct it and add again.
    if (!added) {
        say(added.error(), true);
        return;
    }
    m_changed = true;
    m_newKey->clear();
    m_newName->clear();
    m_newStrictOrder->setChecked(false);
    reload();
    // reload() has just chosen the previous pupil again, so the new one is chosen after it, by the
    // key the roster returned.
    selectKey(added.value().key);
    say(QStringLiteral("Ученик «%1» добавлен; его папка: %2.").arg(added.value().key, m_roster.hostFolder(added.value().folder)),
        false);
    m_newKey->setFocus();
}

void PupilsDialog::removePupil()
{
    // Copied out as text, because the row it comes from is gone after reload() and the message
    // still needs the name.
    const QString key = currentKey();
    if (key.isEmpty()) {
        say(QStringLiteral("Выберите в списке ученика, которого нужно убрать."), true);
        return;
    }
    const auto folder = m_roster.remove(key);
    if (!folder) {
        say(folder.error(), true);
        // The list is read again after a refusal as well. A successful reading writes nothing to
        // the status line, so the reason stays visible.
        reload();
        return;
    }
    m_changed = true;
    reload();
    say(QStringLiteral("Ученик «%1» убран из списка. Его папка с результатами осталась на месте: %2").arg(key, folder.value()),
        false);
}

// Writes one edited cell to the roster at once. The new reading is queued instead of called
// directly, because reload() deletes the table's items, including the one whose signal is still
// being handled here.
void PupilsDialog::itemEdited(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const QString key = m_table->item(item->row(), KeyColumn)->text();
    // Starts as a success merely to have a value; both branches that go on replace it with the
    // roster's answer.
    common::Outcome outcome(std::monostate{});
    QString done;
    if (item->column() == NameColumn) {
        outcome = m_roster.rename(key, item->text());
        done = QStringLiteral("Ученик «%1» теперь видит имя «%2».").arg(key, item->text().trimmed());
    } else if (item->column() == OrderColumn) {
        // The box has already been toggled when the signal comes, so its state is the setting
        // wanted, not the old one.
        const bool strict = item->checkState() == Qt::Checked;
        outcome = m_roster.setStrictOrder(key, strict);
        done = strict ? QStringLiteral("Ученик «%1» работает в строгом порядке.").arg(key)
                      : QStringLiteral("Ученик «%1» выбирает упражнения свободно.").arg(key);
    } else {
        return;
    }
    // Shown as the list now holds it, whether the change was written or refused.
    QMetaObject::invokeMethod(this, &PupilsDialog::reload, Qt::QueuedConnection);
    if (!outcome) {
        say(outcome.error(), true);
        return;
    }
    m_changed = true;
    say(done, false);
}
