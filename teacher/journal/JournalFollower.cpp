/*
 * Loads the journal in full once, then polls it from a timer and passes on the rows that were read
 * again.
 */
#include "JournalFollower.h"

#include "ClassJournal.h"
#include "ModuleFunctions.h"

#include <QTimer>

namespace {

constexpr int FollowIntervalMs = 2000;

} // namespace

JournalFollower::JournalFollower(ClassJournal &journal, QObject *parent) : QObject(parent), m_journal(journal)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(FollowIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &JournalFollower::refresh);
}

void JournalFollower::load()
{
    const char *list = PupilbaseGetUserList();
    m_journal.load(list ? list : "");
    m_loaded = true;
    emit courseRead();
    // Started only after the full read, so the timer never asks for a refresh before it.
    m_timer->start();
}

void JournalFollower::refresh()
{
    const std::vector<int> changed = m_journal.refresh();
    if (changed.empty())
        return;
    emit pupilsRead(changed);
}

void JournalFollower::withFollowingPaused(const std::function<void()> &work)
{
    const bool following = m_timer->isActive();
    m_timer->stop();
    work();
    // A timer that was not running stays stopped, as before the first load().
    if (following)
        m_timer->start();
}
