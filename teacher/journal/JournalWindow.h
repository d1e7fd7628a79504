#pragma once

#include "AttemptPanel.h"
#include "ClassJournal.h"
#include "JournalGrid.h"
#include "WeakPointsView.h"

#include <QDialog>

#include <functional>
#include <vector>

class JournalFollower;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QTextBrowser;
class QTreeWidget;

// The class journal: the pupils down, the chosen section's exercises (or the course's
// sections) across, each cell the pupil's result and its section's standing against the
// due date the teacher sets here; below, the attempts of the chosen cell,
// one attempt item by item with its recorded phrases, and the class's weak points of the
// chosen exercise. It follows the pupils' folders and shows what any workstation saves
// within seconds. It only reads the pupils' folders (the due dates are the teacher's own
// file), and relies on the course database and the user list having been opened in the
// process.
class JournalWindow : public QDialog {
    Q_OBJECT

public:
    // `openViewer` shows the results viewer over the journal.
    explicit JournalWindow(std::function<void(QWidget *journal)> openViewer = {}, QWidget *parent = nullptr);
    ~JournalWindow() override;

    // Reads the course and every pupil afresh; done when the window is first shown.
    void load();
    // Reads again the pupils whose folders changed; done every few seconds.
    void refresh();
    // A button of the window's top row for work on the whole class (the pupils' list, the
    // reports). While `act` runs the journal reads no pupil; when it answers that the class
    // changed, the journal reads the course again.
    QPushButton *addClassAction(const QString &text, const std::function<bool(QWidget *journal)> &act);

    const ClassJournal &journal() const { return m_journal; }
    QTableView *grid() const { return m_grid; }
    QComboBox *sectionChoice() const { return m_sections; }
    QCheckBox *notPassedFilter() const { return m_notPassed; }
    QCheckBox *overdueFilter() const { return m_overdue; }
    // Sets the chosen section's due date (DueDateDialog); off for the whole course.
    QPushButton *dueDateButton() const { return m_dueDate; }
    // Says why the file of due dates was refused; hidden when it was not.
    QLabel *dueDatesProblem() const { return m_dueDatesProblem; }
    QListWidget *attemptList() { ensureDetails(); return m_attempts->attemptList(); }
    QTextBrowser *attemptView() { ensureDetails(); return m_attempts->attemptView(); }
    QListWidget *takeList() { ensureDetails(); return m_attempts->takeList(); }
    QTreeWidget *weakPointList() { ensureDetails(); return m_weakPoints; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void ensureDetails();
    void courseRead();
    void pupilsRead(const std::vector<int> &pupils);
    void cellChosen();
    void showDueDates();
    void setDueDate();

    std::function<void(QWidget *)> m_openViewer;
    ClassJournal m_journal;
    JournalFollower *m_follower = nullptr;
    QComboBox *m_sections = nullptr;
    QCheckBox *m_notPassed = nullptr;
    QCheckBox *m_overdue = nullptr;
    QPushButton *m_dueDate = nullptr;
    QLabel *m_dueDatesProblem = nullptr;
    QPushButton *m_viewer = nullptr;
    QPushButton *m_close = nullptr;
    QHBoxLayout *m_classActions = nullptr;
    JournalGrid *m_grid = nullptr;
    QWidget *m_detailsPlace = nullptr;
    AttemptPanel *m_attempts = nullptr;
    WeakPointsView *m_weakPoints = nullptr;
};
