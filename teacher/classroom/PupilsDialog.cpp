/*
 * Shows the class list as a table and carries out the teacher's changes through the roster. The
 * table is only a view of the file: after a written change reload fills it again, and the status
 * line tells the result. Keys are read back from the table's first column to tell the roster which
 * pupil is meant. Names and the strict order mark are edited in the cells, while keys, additions,
 * removals and returns go through buttons, some with a dialog or a shortcut key. m_changed records
 * that at least one change was written.
 */
#include "PupilsDialog.h"

#include "PupilNameMatch.h"
#include "PupilReturnDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Asks before the pupil leaves the list; Enter and Escape keep the pupil.
bool removalConfirmed(QWidget *parent, const QString &key, const QString &folder)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Убрать ученика"),
                    QStringLiteral("Убрать ученика «%1» из списка?\n\nЕго папка %2 со всеми результатами останется на месте, "
                                   "и ученика можно будет вернуть кнопкой «Вернуть ученика…».")
                        .arg(key, folder),
                    QMessageBox::NoButton, parent);
    QPushButton *remove = box.addButton(QStringLiteral("Убрать"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // exec does not return a standard button code for buttons added this way, so the pressed
    // button itself is compared.
    return box.clickedButton() == remove;
}

// The key the teacher corrects the pupil's to; none when the question was cancelled.
std::optional<QString> correctedKey(QWidget *parent, const QString &key, const QString &folder)
{
    QInputDialog ask(parent);
    ask.setWindowTitle(QStringLiteral("Имя в журнале"));
    ask.setLabelText(QStringLiteral("Имя в журнале для ученика «%1».\nПапка %2 и все результаты в ней останутся у ученика.")
                         .arg(key, folder));
    ask.setTextValue(key);
    ask.setOkButtonText(QStringLiteral("Исправить"));
    ask.setCancelButtonText(QStringLiteral("Отмена"));
    if (ask.exec() != QDialog::Accepted)
        return std::nullopt;
    return ask.textValue();
}

} // namespace

PupilsDialog::PupilsDialog(QString courseFolder, QWidget *parent) : QDialog(parent), m_roster(std::move(courseFolder))
{
    setWindowTitle(QStringLiteral("Ученики класса"));

    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Имя в журнале"), QStringLiteral("Имя для ученика"),
                                        QStringLiteral("Строгий порядок"), QStringLiteral("Папка")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table, &QTableWidget::itemChanged, this, &PupilsDialog::itemEdited);
    // Key cells are not editable, so the table opens no editor on a double click there and the key
    // is asked for in a dialog, which can tell what stays with the pupil.
    connect(m_table, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem *item) {
        if (item->column() == KeyColumn)
            changeKey();
    });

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

    m_changeKey = new QPushButton(QStringLiteral("Исправить имя в журнале…"), this);
    m_changeKey->setToolTip(QStringLiteral("Папка ученика и все его результаты останутся прежними."));
    connect(m_changeKey, &QPushButton::clicked, this, &PupilsDialog::changeKey);
    m_bringBack = new QPushButton(QStringLiteral("Вернуть ученика…"), this);
    m_bringBack->setToolTip(QStringLiteral("Вернуть в список ученика, убранного из него, с его папкой и результатами."));
    connect(m_bringBack, &QPushButton::clicked, this, &PupilsDialog::bringBack);
    m_remove = new QPushButton(QStringLiteral("Убрать из списка"), this);
    m_remove->setToolTip(QStringLiteral("Ученик пропадёт из списка; его папка с результатами останется на месте."));
    connect(m_remove, &QPushButton::clicked, this, &PupilsDialog::removePupil);
    // The filter sees the table's keys before the table does, which is what lets Delete and F2 be
    // taken over.
    m_table->installEventFilter(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    for (QPushButton *action : {m_changeKey, m_bringBack, m_remove})
        buttons->addButton(action, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the new pupil's fields adds; no button of the window is the default.
    for (QPushButton *button : {m_add, m_changeKey, m_bringBack, m_remove, buttons->button(QDialogButtonBox::Close)})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addWidget(addition);
    layout->addWidget(buttons);
    resize(760, 520);
    // tellSimilarKeys reads the keys from the table, so the table has to be filled first. If the
    // list could not be read the table is empty, no pairs are found, and the error from reload
    // stays in the line.
    reload();
    tellSimilarKeys();
}

// Rebuilds every row from the file and puts the choice back by key, as row numbers may have
// shifted. The chosen key, row and column are taken before the rows are cleared, since clearing
// loses them. On a read failure the table is left empty and the error shown.
void PupilsDialog::reload()
{
    const QString chosen = currentKey();
    const int chosenRow = m_table->currentRow();
    const int chosenColumn = std::max(m_table->currentColumn(), 0);
    const auto pupils = m_roster.pupils();
    // While this is set itemEdited ignores the table's signals; otherwise cells filled in here
    // could be taken for the teacher's edits and written back to the list.
    m_filling = true;
    m_table->setRowCount(0);
    if (!pupils) {
        m_filling = false;
        say(pupils.error(), true);
        return;
    }
    int rowOfChosen = -1;
    for (const UserListEntry &pupil : pupils.value()) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto *key = new QTableWidgetItem(pupil.key);
        // No editable flag: the key is what the roster finds the pupil by, and a correction goes
        // through changeKey.
        key->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto *name = new QTableWidgetItem(pupil.name);
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        auto *order = new QTableWidgetItem();
        order->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        order->setCheckState(pupil.order == 1 ? Qt::Checked : Qt::Unchecked);
        auto *folder = new QTableWidgetItem(pupil.folder);
        folder->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        m_table->setItem(row, KeyColumn, key);
        m_table->setItem(row, NameColumn, name);
        m_table->setItem(row, OrderColumn, order);
        m_table->setItem(row, FolderColumn, folder);
        if (pupil.key == chosen)
            rowOfChosen = row;
    }
    m_filling = false;
    // A pupil gone from the list leaves the choice where the pupil was: on the next one,
    // or on the one before at the end, never back at the top.
    if (rowOfChosen < 0 && chosenRow >= 0)
        rowOfChosen = std::min(chosenRow, m_table->rowCount() - 1);
    // With five pupils and the last, row 4, removed, four rows remain and min(4, 3) chooses row 3;
    // with row 1 removed, row 1 now holds the next pupil. On the first filling nothing was chosen,
    // so the row is -1 and becomes 0.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(std::max(rowOfChosen, 0), chosenColumn);
}

bool PupilsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the list takes the chosen pupil off it, as the button does; F2 on a name in
    // the journal corrects it (a name being edited has an editor of its own, which gets the
    // keys).
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            removePupil();
            // Returning true stops the event here, so the table does nothing of its own with the
            // key.
            return true;
        }
        if (key == Qt::Key_F2 && m_table->currentColumn() == KeyColumn) {
            changeKey();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString PupilsDialog::currentKey() const
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *key = row >= 0 ? m_table->item(row, KeyColumn) : nullptr;
    return key ? key->text() : QString();
}

QString PupilsDialog::currentFolder() const
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *folder = row >= 0 ? m_table->item(row, FolderColumn) : nullptr;
    return folder ? folder->text() : QString();
}

void PupilsDialog::selectKey(const QString &key)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, KeyColumn)->text() == key) {
            m_table->setCurrentCell(row, KeyColumn);
            return;
        }
    }
}

void PupilsDialog::say(const QString &text, bool failure)
{
    // An empty style sheet takes the red of an earlier failure away again.
    m_status->setStyleSheet(failure ? QStringLiteral("color: #B00020;") : QString());
    m_status->setText(text);
}

void PupilsDialog::tellSimilarKeys()
{
    QStringList pairs;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // Comparing each row only with those above it names a pair once: three matching keys in
        // rows 0, 1 and 2 give 0 with 1, 0 with 2 and 1 with 2, the earlier key first.
        for (int earlier = 0; earlier < row; ++earlier) {
            const QString key = m_table->item(row, KeyColumn)->text();
            const QString earlierKey = m_table->item(earlier, KeyColumn)->text();
            if (samePupilName(key, earlierKey))
                pairs << QStringLiteral("«%1» и «%2»").arg(earlierKey, key);
        }
    }
    if (pairs.isEmpty())
        return;
    say(QStringLiteral("В списке есть ученики, чьи имена в журнале отличаются только заглавными буквами, «ё» или пробелами: "
                       "%1. Исправьте имя в журнале одного из них (F2), чтобы их не спутать.")
            .arg(pairs.join(QStringLiteral(", "))),
        true);
}

void PupilsDialog::addPupil()
{
    const auto added = m_roster.add({m_newKey->text(), m_newName->text(), m_newStrictOrder->isChecked()});
    if (!added) {
        say(added.error(), true);
        return;
    }
    m_changed = true;
    m_newKey->clear();
    m_newName->clear();
    m_newStrictOrder->setChecked(false);
    reload();
    // reload has put the choice back on the pupil chosen before, so the new one is chosen
    // separately, by the key as the roster tidied it.
    selectKey(added.value().key);
    say(QStringLiteral("Ученик «%1» добавлен; его папка: %2.").arg(added.value().key, m_roster.hostFolder(added.value().folder)),
        false);
    m_newKey->setFocus();
}

void PupilsDialog::removePupil()
{
    // Taken before anything else because reload moves the choice, and the message at the end still
    // needs the key of the pupil who left.
    const QString key = currentKey();
    if (key.isEmpty()) {
        say(QStringLiteral("Выберите в списке ученика, которого нужно убрать."), true);
        return;
    }
    if (!removalConfirmed(this, key, currentFolder()))
        return;
    const auto folder = m_roster.remove(key);
    if (!folder) {
        say(folder.error(), true);
        // A refusal can mean the list was changed elsewhere, for example that the pupil is already
        // gone, so the table is brought up to date.
        reload();
        return;
    }
    m_changed = true;
    reload();
    say(QStringLiteral("Ученик «%1» убран из списка. Его папка с результатами осталась на месте: %2. "
                       "Вернуть его: «Вернуть ученика…».")
            .arg(key, folder.value()),
        false);
}

void PupilsDialog::changeKey()
{
    const QString key = currentKey();
    if (key.isEmpty()) {
        say(QStringLiteral("Выберите в списке ученика, чьё имя в журнале нужно исправить."), true);
        return;
    }
    const QString folder = currentFolder();
    const std::optional<QString> typed = correctedKey(this, key, folder);
    // Spaces or other differences that tidying removes count as no change, so nothing is written
    // and the list is not locked.
    if (!typed || tidiedPupilName(*typed) == key)
        return;
    const auto changed = m_roster.changeKey(key, *typed);
    if (!changed) {
        say(changed.error(), true);
        reload();
        return;
    }
    m_changed = true;
    reload();
    // The old key is no longer in the table, so reload could keep only the row number; the
    // corrected key finds the pupil even if the rows have shifted.
    selectKey(changed.value().key);
    say(QStringLiteral("Имя в журнале «%1» исправлено на «%2»%3. Папка %4 и все результаты остались у ученика. "
                       "Если какой-то компьютер оставлен за этим учеником (MIRVELL_PUPIL), впишите там новое имя.")
            .arg(key, changed.value().key,
                 changed.value().name == changed.value().key ? QStringLiteral("; ученик тоже видит новое имя") : QString(),
                 changed.value().folder),
        false);
}

void PupilsDialog::bringBack()
{
    const auto former = m_roster.formerPupils();
    if (!former) {
        say(former.error(), true);
        return;
    }
    if (former.value().empty()) {
        say(QStringLiteral("В папке %1 нет папок с результатами учеников, которых нет в списке.")
                .arg(m_roster.hostFolder(QStringLiteral("Pupils"))),
            false);
        return;
    }
    // The dialog is given this same roster and writes the list itself, so once it is accepted only
    // the table and the message remain to be brought up to date.
    PupilReturnDialog dialog(m_roster, former.value(), this);
    if (dialog.exec() != QDialog::Accepted || !dialog.returned())
        return;
    const UserListEntry &returned = *dialog.returned();
    m_changed = true;
    reload();
    selectKey(returned.key);
    say(QStringLiteral("Ученик «%1» вернулся в список с папкой %2 и всеми результатами в ней.")
            .arg(returned.key, m_roster.hostFolder(returned.folder)),
        false);
}

// Writes a name or a tick the teacher changed in the table. The reload is queued, not called
// directly: it deletes the table's items, and the signal for this item is still being handled. A
// refused edit is thereby put back to what the list holds.
void PupilsDialog::itemEdited(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const QString key = m_table->item(item->row(), KeyColumn)->text();
    common::Outcome outcome(std::monostate{});
    QString done;
    if (item->column() == NameColumn) {
        outcome = m_roster.rename(key, item->text());
        // Tidied as rename tidies it, so the message shows the name as stored. It is said only if
        // the change succeeded.
        done = QStringLiteral("Ученик «%1» теперь видит имя «%2».").arg(key, tidiedPupilName(item->text()));
    } else if (item->column() == OrderColumn) {
        const bool strict = item->checkState() == Qt::Checked;
        outcome = m_roster.setStrictOrder(key, strict);
        done = strict ? QStringLiteral("Ученик «%1» работает в строгом порядке.").arg(key)
                      : QStringLiteral("Ученик «%1» выбирает упражнения свободно.").arg(key);
    } else {
        return;
    }
    // Shown as the list now holds it, whether the change was written or refused.
    QMetaObject::invokeMethod(this, &PupilsDialog::reload, Qt::QueuedConnection);
    // The queued reload runs after this message is set and writes to the status line only if the
    // list cannot be read, so the message normally stays.
    if (!outcome) {
        say(outcome.error(), true);
        return;
    }
    m_changed = true;
    say(done, false);
}
