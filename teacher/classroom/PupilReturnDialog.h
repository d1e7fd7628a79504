#pragma once

#include "PupilRoster.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Brings a pupil taken off the list back into it, with the old folder and every result
// in it: the folders of former pupils with what each holds, the names to give the chosen
// one (offered from the folder's note, else the folder's name), and «Вернуть». A name the
// list refuses is said in the dialog's line, and the dialog stays open to correct it.
class PupilReturnDialog : public QDialog {
    Q_OBJECT

public:
    PupilReturnDialog(PupilRoster &roster, std::vector<FormerPupil> former, QWidget *parent = nullptr);

    // The pupil as brought back; none until «Вернуть» succeeded.
    const std::optional<UserListEntry> &returned() const { return m_returned; }

    QListWidget *folderList() const { return m_folders; }
    QLineEdit *key() const { return m_key; }
    QLineEdit *name() const { return m_name; }
    QCheckBox *strictOrder() const { return m_strictOrder; }
    QPushButton *returnButton() const { return m_return; }
    QLabel *statusLine() const { return m_status; }

private:
    void folderChosen(int row);
    void bringBack();

    PupilRoster &m_roster;
    std::vector<FormerPupil> m_former;
    std::optional<UserListEntry> m_returned;
    QListWidget *m_folders = nullptr;
    QLineEdit *m_key = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_strictOrder = nullptr;
    QPushButton *m_return = nullptr;
    QLabel *m_status = nullptr;
};
