#pragma once

#include "Expected.h"

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <cstdint>
#include <vector>

namespace platform {

// A cue point of a WAV file: a place in its sound, marked with a number.
struct WavCue {
    std::uint32_t id = 0;
    std::int64_t frame = 0;

    bool operator==(const WavCue &) const = default;
};

// A part of a sound file, in frames from its start; a negative count runs to the end.
struct SoundSection {
    std::int64_t firstFrame = 0;
    std::int64_t frames = -1;

    bool operator==(const SoundSection &) const = default;
};

// What a playable WAV file holds.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::vector<WavCue> cues; // as the file lists them; at most WavCueLimit are read

    std::chrono::milliseconds length() const
    {
        return std::chrono::milliseconds(sampleRate > 0 ? frames * 1000 / sampleRate : 0);
    }
};

// Larger sound files are refused before they are read: the course's clips are seconds long.
inline constexpr qint64 WavFileLimit = qint64(32) << 20;

// The channels this program plays; more are not what a course's sound holds.
inline constexpr int WavChannelLimit = 8;

// The cue points this program reads and writes in one file.
inline constexpr int WavCueLimit = 100;

// Checks that a file is a WAV sound that can be played: present, within the size limit,
// a WAV that libsndfile decodes, not cut short of the length its header declares, and
// holding at least one sample. `shownName` names the file in the message, in Russian. A
// file found playable is not decoded again while its time and size stay the same.
common::Expected<WavInfo> inspectWavFile(const QString &hostPath, const QString &shownName);

// The same checks on a file that this program rewrites while it runs (a pupil's recording):
// made on the file as it is now, never taken from an earlier look at it.
common::Expected<WavInfo> inspectChangingWavFile(const QString &hostPath, const QString &shownName);

// The samples of a section of a sound file, interleaved, as 16-bit integers (libsndfile
// converts from what the file holds). The message names `shownName`, in Russian.
common::Expected<std::vector<std::int16_t>> readWavSamples(const QString &hostPath, SoundSection section,
                                                           const QString &shownName);

// The same checks on the bytes of a file.
common::Expected<WavInfo> inspectWavBytes(QByteArrayView bytes, const QString &shownName);

} // namespace platform
