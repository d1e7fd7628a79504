#pragma once

#include "PupilRoster.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The class's pupils for the teacher to manage, opened from the class journal: the list as
// the course's user list holds it; a new pupil added below it (Enter in either name adds);
// the shown name changed in place (F2 or a double click); the name in the journal corrected
// in a question of its own (F2 or a double click on it, or «Исправить имя в журнале…»), the
// folder staying; the order setting by its check box (Space); a pupil taken off the list
// with «Убрать из списка» or Delete once the teacher says so, the folder and its results
// kept where the window says; a pupil taken off brought back with that folder by «Вернуть
// ученика…». Every change is written at once; what failed is said in the window's line, in
// Russian, and nothing else changes.
class PupilsDialog : public QDialog {
    Q_OBJECT

public:
    enum Column { KeyColumn, NameColumn, OrderColumn, FolderColumn };

    explicit PupilsDialog(QString courseFolder, QWidget *parent = nullptr);

    // Reads the list afresh, keeping the chosen pupil chosen, or, when the pupil is gone,
    // the row where the pupil was.
    void reload();

    QTableWidget *pupilTable() const { return m_table; }
    QLineEdit *newKey() const { return m_newKey; }
    QLineEdit *newName() const { return m_newName; }
    QCheckBox *newStrictOrder() const { return m_newStrictOrder; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *changeKeyButton() const { return m_changeKey; }
    QPushButton *bringBackButton() const { return m_bringBack; }
    QLabel *statusLine() const { return m_status; }
    // Whether the list was changed since the window opened: the journal then reads it again.
    bool listChanged() const { return m_changed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addPupil();
    void removePupil();
    void changeKey();
    void bringBack();
    void itemEdited(QTableWidgetItem *item);
    void say(const QString &text, bool failure);
    void selectKey(const QString &key);
    void tellSimilarKeys();
    QString currentKey() const;
    QString currentFolder() const;

    PupilRoster m_roster;
    QTableWidget *m_table = nullptr;
    QLineEdit *m_newKey = nullptr;
    QLineEdit *m_newName = nullptr;
    QCheckBox *m_newStrictOrder = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_changeKey = nullptr;
    QPushButton *m_bringBack = nullptr;
    QLabel *m_status = nullptr;
    bool m_filling = false;
    bool m_changed = false;
};
