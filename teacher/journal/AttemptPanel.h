#pragma once

#include "Attempt.h"
#include "JournalGrid.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <set>

class ClassJournal;
class QLabel;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace platform {
class AudioServer;
class SoundPlayer;
}

// The attempts of one cell of the journal, newest first, under a heading that names the
// pupil, the exercise and the time spent; beside them the chosen attempt item by item, and
// below it the phrases the pupil recorded in it, each with the model it was said after,
// played with one click or Enter.
class AttemptPanel : public QWidget {
    Q_OBJECT

public:
    explicit AttemptPanel(const ClassJournal &journal, QWidget *parent = nullptr);
    ~AttemptPanel() override;

    // Lists the attempts of the cell's pupil at its exercise, the row chosen before chosen
    // again; for a cell that is no exercise, or a pupil who cannot be read, says why not.
    void showCell(const JournalGrid::Cell &cell);
    // The journal has read the course afresh: the attempts listed no longer name its
    // entries, so choosing one of them shows nothing until a cell is shown again.
    void forgetCell();
    // Asked for once the window is on the screen, so that showing it waits for nothing; a
    // take played before waits for the connection.
    void connectToSoundServer();

    QLabel *heading() const { return m_heading; }
    QListWidget *attemptList() const { return m_attempts; }
    QTextBrowser *attemptView() const { return m_attemptView; }
    QListWidget *takeList() const { return m_takes; }

private:
    void attemptChosen(int row);
    void showAttempt();
    void linkActivated(const QUrl &link);
    void playTake(int row);

    const ClassJournal &m_journal;
    JournalGrid::Cell m_cell; // whose attempts are listed
    std::optional<Attempt> m_shown; // the attempt chosen in the list
    std::set<int> m_openLists; // the items of the shown attempt whose accepted answers are all shown
    QLabel *m_heading = nullptr;
    QListWidget *m_attempts = nullptr;
    QTextBrowser *m_attemptView = nullptr;
    QListWidget *m_takes = nullptr;
    std::unique_ptr<platform::AudioServer> m_server;
    std::unique_ptr<platform::SoundPlayer> m_player;
};
