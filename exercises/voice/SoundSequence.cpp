/*
 * Plays a list of sounds in order, each started when the player reports the end of the one before.
 * playNext skips steps without a path and emits ended() when none is left, while onPlayerDone
 * decides whether the player's report concerns the current step.
 */
#include "SoundSequence.h"

#include "SoundPlayer.h"

SoundSequence::SoundSequence(platform::SoundPlayer &player, QObject *parent) : QObject(parent), m_player(player)
{
    connect(&m_player, &platform::SoundPlayer::finished, this,
            [this](const QString &hostPath) { onPlayerDone(hostPath, true); });
    connect(&m_player, &platform::SoundPlayer::failed, this,
            [this](const QString &hostPath, const QString &) { onPlayerDone(hostPath, false); });
}

void SoundSequence::play(std::vector<Step> steps)
{
    ++m_sequences;
    m_steps = std::move(steps);
    m_next = 0;
    playNext();
}

void SoundSequence::stop()
{
    if (!isPlaying())
        return;
    // The state is cleared before the player is told to stop, so a report that the player sends
    // while stopping finds isPlaying() false and starts nothing.
    ++m_sequences;
    m_next = 0;
    m_steps.clear();
    m_player.stop();
}

void SoundSequence::playNext()
{
    while (m_next < m_steps.size() && m_steps[m_next].hostPath.isEmpty())
        ++m_next;
    if (m_next >= m_steps.size()) {
        m_next = 0;
        m_steps.clear();
        emit ended();
        return;
    }
    // m_next moves on before the sound starts, so during the first step it is 1 and m_steps[m_next
    // - 1] is the step that plays.
    const Step &step = m_steps[m_next++];
    m_player.play(step.hostPath, step.section);
    emit stepStarted(step.tag);
}

void SoundSequence::onPlayerDone(const QString &hostPath, bool played)
{
    // The player's end of a sound that someone else started is not ours to follow.
    if (!isPlaying() || m_steps[m_next - 1].hostPath != hostPath)
        return;
    if (played) {
        const std::uint64_t sequence = m_sequences;
        // The step is copied because a slot of stepPlayed may call play() or stop(), which replace
        // or empty m_steps.
        const Step step = m_steps[m_next - 1];
        emit stepPlayed(step);
        if (sequence != m_sequences)
            return; // the one who heard it began another sequence or stopped this one
    }
    playNext();
}
