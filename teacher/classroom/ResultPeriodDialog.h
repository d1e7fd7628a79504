#pragma once

#include "ResultPeriod.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

// Asks which results the marks for the register count: all of them, or those of the days
// from one date to another (at first the school year's so far). A period that ends before
// it begins is said in the window's line, and OK waits until it is set right.
class ResultPeriodDialog : public QDialog {
    Q_OBJECT

public:
    explicit ResultPeriodDialog(QDate today, QWidget *parent = nullptr);

    ResultPeriod period() const;

    QCheckBox *periodChoice() const { return m_limited; }
    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *statusLine() const { return m_status; }

private:
    void changed();

    QCheckBox *m_limited = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QPushButton *m_ok = nullptr;
    QLabel *m_status = nullptr;
};
