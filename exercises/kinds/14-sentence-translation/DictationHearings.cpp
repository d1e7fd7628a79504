/*
 * Keeps one count of hearings per phrase and works out from it the replays left and the speed of
 * the next. A phrase number out of range throws, as at() does.
 */
#include "DictationHearings.h"

#include <algorithm>

DictationHearings::DictationHearings(int phrases, int replays, int slowFrom)
    : m_replays(std::max(replays, 0)), m_slowFrom(std::max(slowFrom, 0)), m_heard(static_cast<std::size_t>(phrases), 0)
{
}

bool DictationHearings::comesFirstTime(int phrase)
{
    int &heard = m_heard.at(static_cast<std::size_t>(phrase));
    if (heard > 0)
        return false;
    heard = 1;
    return true;
}

int DictationHearings::replaysLeft(int phrase) const
{
    // The first hearing is no replay: with 3 allowed and 2 hearings, 1 is taken and 2 are left.
    const int replaysTaken = std::max(timesHeard(phrase) - 1, 0);
    return std::max(m_replays - replaysTaken, 0);
}

DictationHearings::Speed DictationHearings::nextReplaySpeed(int phrase) const
{
    // After 2 hearings the next is replay 2, slow if slowFrom is 1 or 2.
    const int replay = std::max(timesHeard(phrase) - 1, 0) + 1;
    return m_slowFrom > 0 && replay >= m_slowFrom ? Speed::Slow : Speed::Normal;
}

bool DictationHearings::hearAgain(int phrase, Speed &speed)
{
    if (replaysLeft(phrase) == 0)
        return false;
    speed = nextReplaySpeed(phrase);
    // A phrase heard again before it was heard by itself counts its first hearing too.
    int &heard = m_heard.at(static_cast<std::size_t>(phrase));
    heard = std::max(heard, 1) + 1;
    return true;
}

int DictationHearings::timesHeard(int phrase) const
{
    return m_heard.at(static_cast<std::size_t>(phrase));
}
