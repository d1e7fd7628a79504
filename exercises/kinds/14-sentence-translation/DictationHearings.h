#pragma once

#include <vector>

// How often a dictation's phrases are heard: each once, by itself, when it first comes;
// then again as often as the pupil asks, up to the exercise's number of replays, the
// replays from `slowFrom` on said slowly (0: none slowly).
class DictationHearings {
public:
    DictationHearings(int phrases, int replays, int slowFrom);

    enum class Speed { Normal, Slow };

    // The phrase comes: heard by itself the first time only.
    bool comesFirstTime(int phrase);
    // How many replays the phrase has left.
    int replaysLeft(int phrase) const;
    // The speed the next replay of the phrase would have.
    Speed nextReplaySpeed(int phrase) const;
    // One replay taken, at the speed it is to have; none when none is left.
    bool hearAgain(int phrase, Speed &speed);
    // How many times the phrase was heard, the first time included.
    int timesHeard(int phrase) const;

private:
    int m_replays;
    int m_slowFrom;
    std::vector<int> m_heard; // by phrase: hearings so far
};
