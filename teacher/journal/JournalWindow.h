#pragma once

#include "ClassJournal.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class JournalFilter;
class JournalModel;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QListWidget;
class QPushButton;
class QTableView;
class QTextBrowser;
class QTimer;
class QTreeWidget;

namespace platform {
class AudioServer;
class SoundPlayer;
}

// The class journal: the pupils down, the chosen section's exercises (or the course's
// sections) across, each cell the pupil's result; below, the attempts of the chosen cell,
// one attempt item by item with its recorded phrases, and the class's weak points of the
// chosen exercise. It follows the pupils' folders and shows what any workstation saves
// within seconds. It only reads, and relies on the course database and the user list
// having been opened in the process.
class JournalWindow : public QDialog {
    Q_OBJECT

public:
    // `openViewer` shows the results viewer over the journal.
    explicit JournalWindow(std::function<void(QWidget *journal)> openViewer = {}, QWidget *parent = nullptr);
    ~JournalWindow() override;

    // Reads the course and every pupil afresh; done when the window is first shown.
    void load();
    // Reads again the pupils whose folders changed; the timer calls it every few seconds.
    void refresh();
    // A button of the window's top row for work on the whole class (the pupils' list, the
    // reports). While `act` runs the journal reads no pupil; when it answers that the class
    // changed, the journal reads the course again.
    QPushButton *addClassAction(const QString &text, const std::function<bool(QWidget *journal)> &act);

    const ClassJournal &journal() const { return m_journal; }
    QTableView *grid() const { return m_grid; }
    QComboBox *sectionChoice() const { return m_sections; }
    QCheckBox *notPassedFilter() const { return m_notPassed; }
    QListWidget *attemptList() { ensureDetails(); return m_attempts; }
    QTextBrowser *attemptView() { ensureDetails(); return m_attemptView; }
    QListWidget *takeList() { ensureDetails(); return m_takes; }
    QTreeWidget *weakPointList() { ensureDetails(); return m_weakPoints; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void ensureDetails();
    void fitNameColumn();
    // Runs `work` with the following of the files paused: the viewer and the class's
    // reports read through the progress service's current report, which reading a pupil
    // again would change under them.
    void withFollowingPaused(const std::function<void()> &work);
    void sectionChosen(int index);
    void cellChosen();
    void attemptChosen(int row);
    void playTake(int row);
    void showWeakPoints(std::int32_t section, std::int32_t exercise);
    // The pupil (row of the journal) and node of the current cell; empty when it is no
    // exercise of a readable pupil.
    std::optional<std::pair<int, std::pair<std::int32_t, std::int32_t>>> currentExerciseCell() const;

    std::function<void(QWidget *)> m_openViewer;
    ClassJournal m_journal;
    JournalModel *m_model = nullptr;
    JournalFilter *m_filter = nullptr;
    QComboBox *m_sections = nullptr;
    QCheckBox *m_notPassed = nullptr;
    QPushButton *m_viewer = nullptr;
    QPushButton *m_close = nullptr;
    QHBoxLayout *m_classActions = nullptr;
    QTableView *m_grid = nullptr;
    QWidget *m_detailsPlace = nullptr;
    QListWidget *m_attempts = nullptr;
    QTextBrowser *m_attemptView = nullptr;
    QListWidget *m_takes = nullptr;
    QTreeWidget *m_weakPoints = nullptr;
    QTimer *m_follow = nullptr;
    std::unique_ptr<platform::AudioServer> m_server;
    std::unique_ptr<platform::SoundPlayer> m_player;
    bool m_loaded = false;
};
