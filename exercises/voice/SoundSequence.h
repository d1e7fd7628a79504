#pragma once

#include "AudioServer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {
class SoundPlayer;
}

// Sounds played one after another on the window's player: a model and then the pupil's
// take, or every take of a text. A sound that cannot be played is passed over (the window
// says why); a new sequence, or `stop`, cuts the one that plays.
class SoundSequence : public QObject {
    Q_OBJECT

public:
    struct Step {
        QString hostPath;
        platform::SoundSection section;
        int tag = -1; // what the step belongs to, for the one who shows it (a phrase's row)
    };

    SoundSequence(platform::SoundPlayer &player, QObject *parent);

    void play(std::vector<Step> steps);
    void stop();
    bool isPlaying() const { return m_next > 0; }

signals:
    void stepStarted(int tag);
    void stepPlayed(const SoundSequence::Step &step); // heard to its end
    void ended(); // played to its end; not when it was cut off

private:
    void playNext();
    void onPlayerDone(const QString &hostPath, bool played);

    platform::SoundPlayer &m_player;
    std::vector<Step> m_steps;
    std::size_t m_next = 0; // 0 while silent, else one past the step that plays
    std::uint64_t m_sequences = 0; // how many were begun or stopped: a handler may begin another
};
