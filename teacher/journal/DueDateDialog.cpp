/*
 * Lets the teacher choose or remove a section's due date and passes the choice to the writer given
 * by the caller. Saving and removing both go through writeDate, which closes the dialog only when
 * the writer succeeds.
 */
#include "DueDateDialog.h"

#include "DayDate.h"
#include "Today.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Offered when the section has no date yet: opened on 2 March, the field shows 9 March.
constexpr int DaysForANewDate = 7;

} // namespace

DueDateDialog::DueDateDialog(const QString &sectionTitle, QDate current, Writer write, QWidget *parent)
    : QDialog(parent), m_write(std::move(write))
{
    setObjectName(QStringLiteral("DueDateDialog"));
    setWindowTitle(QStringLiteral("Срок сдачи раздела"));

    auto *label = new QLabel(QStringLiteral("Раздел «%1» сдать &до (включительно):").arg(sectionTitle), this);
    label->setWordWrap(true);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DueDate"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    const QDate today = dateOfDayCount(platform::todayDayCount());
    m_date->setDate(current.isValid() ? current : today.addDays(DaysForANewDate));
    label->setBuddy(m_date);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("DueDateProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #C62828"));
    m_problem->hide();

    auto *buttons = new QDialogButtonBox(this);
    // The box's accepted signal is left unconnected, so this button does not close the dialog by
    // its role; writeDate decides that after the write.
    m_save = buttons->addButton(QStringLiteral("Сохранить"), QDialogButtonBox::AcceptRole);
    m_remove = buttons->addButton(QStringLiteral("Убрать срок"), QDialogButtonBox::DestructiveRole);
    m_cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    m_save->setDefault(true);
    // Without a current date there is nothing to take away.
    m_remove->setEnabled(current.isValid());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_date);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    // A QDateEdit holds a valid date at all times, so saving cannot be mistaken for the removal
    // below, which is told by an invalid one.
    connect(m_save, &QPushButton::clicked, this, [this] { writeDate(m_date->date()); });
    connect(m_remove, &QPushButton::clicked, this, [this] { writeDate(QDate()); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_date->setFocus();
}

// On failure the chosen date stays in the field, so the same button can be pressed again; a later
// failure replaces the text shown.
void DueDateDialog::writeDate(QDate due)
{
    const common::Outcome written = m_write(due);
    if (!written) {
        m_problem->setText(written.error());
        m_problem->show();
        return;
    }
    accept();
}
