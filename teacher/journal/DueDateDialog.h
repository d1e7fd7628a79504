#pragma once

#include "Expected.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;

// The due date of one section: a date field, typed or picked from its calendar, and
// «Сохранить» (Enter), «Убрать срок» and «Отмена» (Esc). `write` writes the date given
// (an invalid one takes the date away); when it fails, the dialog says why in its line and
// stays open.
class DueDateDialog : public QDialog {
    Q_OBJECT

public:
    using Writer = std::function<common::Outcome(QDate due)>;

    DueDateDialog(const QString &sectionTitle, QDate current, Writer write, QWidget *parent = nullptr);

    QDateEdit *dateField() const { return m_date; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *removeButton() const { return m_remove; }
    QLabel *problemLine() const { return m_problem; }

private:
    void writeDate(QDate due);

    Writer m_write;
    QDateEdit *m_date = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_problem = nullptr;
};
