#pragma once

#include <QObject>

#include <functional>
#include <vector>

class ClassJournal;
class QTimer;

// Keeps the class journal up to date with the pupils' folders: once the course is read,
// it reads again every few seconds the pupils whose folders a workstation changed. It
// relies on the course database and the user list having been opened in the process.
class JournalFollower : public QObject {
    Q_OBJECT

public:
    explicit JournalFollower(ClassJournal &journal, QObject *parent = nullptr);

    // Reads the course and every pupil of the user list afresh, then follows their folders.
    void load();
    // Reads again the pupils whose folders changed; the timer calls it every few seconds.
    void refresh();
    // Runs `work` with the following of the files paused: while a window of the journal's
    // is open over it (the viewer, the class's reports, a dialog), the grid stays as the
    // teacher left it.
    void withFollowingPaused(const std::function<void()> &work);
    bool loaded() const { return m_loaded; }

signals:
    void courseRead();
    // The pupils (rows of the journal) read again.
    void pupilsRead(const std::vector<int> &pupils);

private:
    ClassJournal &m_journal;
    QTimer *m_timer = nullptr;
    bool m_loaded = false;
};
