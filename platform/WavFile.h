#pragma once

#include "Expected.h"

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <cstdint>

namespace platform {

// What a playable WAV file holds.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;

    std::chrono::milliseconds length() const
    {
        return std::chrono::milliseconds(sampleRate > 0 ? frames * 1000 / sampleRate : 0);
    }
};

// Larger sound files are refused before they are read: the course's clips are seconds long.
inline constexpr qint64 WavFileLimit = qint64(32) << 20;

// The channels this program plays; more are not what a course's sound holds.
inline constexpr int WavChannelLimit = 8;

// Checks that a file is a WAV sound that can be played: present, within the size limit,
// a WAV that libsndfile decodes, not cut short of the length its header declares, and
// holding at least one sample. `shownName` names the file in the message, in Russian. A
// file found playable is not decoded again while its time and size stay the same.
Expected<WavInfo> inspectWavFile(const QString &hostPath, const QString &shownName);

// The same checks on the bytes of a file.
Expected<WavInfo> inspectWavBytes(QByteArrayView bytes, const QString &shownName);

} // namespace platform
