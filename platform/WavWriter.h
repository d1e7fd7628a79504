#pragma once

#include "Expected.h"
#include "WavFile.h"

#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace platform {

// A 16-bit PCM WAV file being written. It stays out of sight (a file without a name, or a
// temporary name in the same folder) until `commit` puts it, whole, under its own name in
// place of the file that had the name; a writer dropped before that, or a program that
// ends first, leaves the folder as it was. The messages are Russian clauses for the pupil
// ("на диске нет места"); the system's own words go to standard error.
class WavWriter {
public:
    // The cue points are given at the start: the header that holds them comes before the sound.
    static common::Expected<std::unique_ptr<WavWriter>> begin(const QString &hostPath, int sampleRate, int channels,
                                                      const std::vector<WavCue> &cues = {});
    ~WavWriter();

    WavWriter(const WavWriter &) = delete;
    WavWriter &operator=(const WavWriter &) = delete;

    // Adds frames of interleaved samples. Once a write fails, every later call fails too.
    common::Outcome append(const std::int16_t *samples, std::int64_t frames);
    // Adds a section of another sound file with as many channels (at any sample rate).
    common::Outcome appendSection(const QString &sourceHostPath, SoundSection section);

    // Puts the file under its name and makes that last: the file and its folder are synced.
    common::Outcome commit();

    const QString &hostPath() const { return m_hostPath; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    std::int64_t frames() const { return m_frames; }

private:
    explicit WavWriter(const QString &hostPath);
    common::Outcome fail(const QString &reason, const QString &detail);

    static std::int64_t fileLength(void *self);
    static std::int64_t seekTo(std::int64_t offset, int whence, void *self);
    static std::int64_t readInto(void *target, std::int64_t count, void *self);
    static std::int64_t writeFrom(const void *source, std::int64_t count, void *self);
    static std::int64_t position(void *self);

    QString m_hostPath;
    QSaveFile m_file;
    SNDFILE *m_sound = nullptr;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::int64_t m_frames = 0;
    int m_writeError = 0; // the system's error number of the first write that failed
    QString m_failure;    // once set, the file is never committed
};

} // namespace platform
