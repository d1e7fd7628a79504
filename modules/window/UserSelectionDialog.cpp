/*
 * Lists the choices by name and turns the selected row back into its entry; rows are added in the
 * order of m_choices and not sorted, so row number and index agree.
 */
#include "UserSelectionDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

UserSelectionDialog::UserSelectionDialog(const QList<Choice> &choices, QWidget *owner)
    : QDialog(owner), m_choices(choices)
{
    setWindowTitle(QStringLiteral("Выбор пользователя"));
    setModal(true);

    auto *prompt = new QLabel(QStringLiteral("Кто будет заниматься?"), this);
    m_list = new QListWidget(this);
    for (const Choice &choice : m_choices)
        m_list->addItem(choice.name);
    // With a row selected from the start, OK has an entry to give at once; without choices the
    // current row stays -1.
    m_list->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(320, 360);
}

QByteArray UserSelectionDialog::chosenEntry() const
{
    // Without a current row the entry is empty. A row is current after Cancel too, so the caller
    // has to check the dialog's result first.
    const int row = m_list->currentRow();
    return row >= 0 && row < m_choices.size() ? m_choices[row].entry : QByteArray();
}
