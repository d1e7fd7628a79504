/*
 * Lets the teacher pick a former pupil's folder, proposes the names to list the pupil under, and
 * asks the roster to put the pupil back. The row number in the list widget is also the index into
 * m_former, so the two must keep the same order. Choosing a row fills the fields through
 * folderChosen; pressing the button runs bringBack, which closes the dialog only after the roster
 * has written the list. The entry it wrote is then kept for the caller.
 */
#include "PupilReturnDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PupilReturnDialog::PupilReturnDialog(PupilRoster &roster, std::vector<FormerPupil> former, QWidget *parent)
    : QDialog(parent), m_roster(roster), m_former(std::move(former))
{
    setWindowTitle(QStringLiteral("Вернуть ученика"));
    setModal(true);

    auto *prompt = new QLabel(QStringLiteral("Папки учеников, которых нет в списке. Ученик вернётся в список с выбранной "
                                             "папкой и всеми результатами в ней."),
                              this);
    prompt->setWordWrap(true);
    m_folders = new QListWidget(this);
    for (const FormerPupil &pupil : m_former) {
        const QString contents = pupil.contents();
        m_folders->addItem(QStringLiteral("%1 — %2%3").arg(pupil.name(), pupil.folder,
                                                             contents.isEmpty() ? QString() : QStringLiteral(": ") + contents));
    }

    m_key = new QLineEdit(this);
    m_name = new QLineEdit(this);
    m_name->setPlaceholderText(QStringLiteral("как в журнале, если пусто"));
    m_strictOrder = new QCheckBox(QStringLiteral("Строгий порядок работы"), this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Имя в журнале:"), m_key);
    form->addRow(QStringLiteral("Имя для ученика:"), m_name);
    form->addRow(QString(), m_strictOrder);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("color: #B00020;"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(this);
    m_return = buttons->addButton(QStringLiteral("Вернуть"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    m_return->setDefault(true); // Enter in the list or a name brings the chosen pupil back
    connect(m_return, &QPushButton::clicked, this, &PupilReturnDialog::bringBack);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_folders, &QListWidget::currentRowChanged, this, &PupilReturnDialog::folderChosen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_folders, 1);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    resize(640, 420);

    // Selecting the first row comes after the connection to folderChosen, which is what fills the
    // name fields for it; in the other order they would open empty.
    m_folders->setCurrentRow(0);
    m_folders->setFocus();
}

void PupilReturnDialog::folderChosen(int row)
{
    m_status->clear();
    // Qt reports row -1 when nothing is chosen, so the sign is checked before the cast to an
    // unsigned index.
    if (row < 0 || static_cast<std::size_t>(row) >= m_former.size())
        return;
    const FormerPupil &pupil = m_former[static_cast<std::size_t>(row)];
    m_key->setText(pupil.name());
    // A shown name equal to the key is left out: the empty field shows its placeholder, and the
    // roster uses whatever key is finally typed, even one corrected here.
    m_name->setText(pupil.asListed && pupil.asListed->name != pupil.asListed->key ? pupil.asListed->name : QString());
    m_strictOrder->setChecked(pupil.asListed && pupil.asListed->order == 1);
}

void PupilReturnDialog::bringBack()
{
    const int row = m_folders->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_former.size()) {
        m_status->setText(QStringLiteral("Выберите папку ученика, которого нужно вернуть."));
        return;
    }
    const auto returned = m_roster.bringBack(m_former[static_cast<std::size_t>(row)].folder,
                                             {m_key->text(), m_name->text(), m_strictOrder->isChecked()});
    // The typed names stay in their fields after a refusal; m_returned is set only on success.
    if (!returned) {
        m_status->setText(returned.error());
        return;
    }
    m_returned = returned.value();
    accept();
}
