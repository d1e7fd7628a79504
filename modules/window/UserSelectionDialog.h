#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>

class QListWidget;

// The modal list of the pupils' names with OK and Cancel.
class UserSelectionDialog : public QDialog {
    Q_OBJECT

public:
    struct Choice {
        QByteArray entry; // the pupil's entry of the user list, code page 1251
        QString name;     // shown to the pupil
    };

    UserSelectionDialog(const QList<Choice> &choices, QWidget *owner);

    // The entry chosen when the dialog was accepted.
    QByteArray chosenEntry() const;

private:
    QList<Choice> m_choices;
    QListWidget *m_list = nullptr;
};
