/*
 * A window where the teacher has all results counted or those between two dates. The check box and
 * both date fields lead to one slot, which builds the period from the widgets, has resultPeriodOf
 * judge it, and sets the fields, the status line and OK to match. The period is not stored
 * anywhere: period() works it out from the widgets on every call.
 */
#include "ResultPeriodDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDate schoolYearStart(QDate today)
{
    constexpr int September = 9;
    return QDate(today.month() >= September ? today.year() : today.year() - 1, September, 1);
}

QDateEdit *dateEdit(QDate date, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

ResultPeriodDialog::ResultPeriodDialog(QDate today, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Оценки для журнала"));
    m_limited = new QCheckBox(QStringLiteral("Только результаты за период"), this);
    m_from = dateEdit(schoolYearStart(today), this);
    m_to = dateEdit(today, this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *dates = new QFormLayout;
    dates->addRow(QStringLiteral("с"), m_from);
    dates->addRow(QStringLiteral("по"), m_to);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Оценка раздела ставится, если раздел выполнен; с периодом — если он "
                                                "выполнен в эти дни."),
                                 this));
    layout->addWidget(m_limited);
    layout->addLayout(dates);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(m_limited, &QCheckBox::toggled, this, &ResultPeriodDialog::changed);
    connect(m_from, &QDateEdit::dateChanged, this, &ResultPeriodDialog::changed);
    connect(m_to, &QDateEdit::dateChanged, this, &ResultPeriodDialog::changed);
    // Called last because it uses the widgets made above, and called directly because no signal
    // has come yet: the box starts unchecked, so the dates start disabled and OK enabled.
    changed();
}

ResultPeriod ResultPeriodDialog::period() const
{
    // Two null dates mean the whole time, so what stands in the disabled fields has no effect.
    if (!m_limited->isChecked())
        return {};
    return {m_from->date(), m_to->date()};
}

void ResultPeriodDialog::changed()
{
    m_from->setEnabled(m_limited->isChecked());
    m_to->setEnabled(m_limited->isChecked());
    // With the box unchecked both ends are null and the check passes, so dates left in the wrong
    // order do not hold OK back.
    const ResultPeriod chosen = period();
    const auto checked = resultPeriodOf(chosen.from, chosen.to);
    m_status->setText(checked ? QString() : checked.error());
    m_ok->setEnabled(checked.ok());
}
