/*
 * Streams 16-bit samples through libsndfile into a QSaveFile, with libsndfile's input and output
 * routed to that file's descriptor by the static callbacks at the end. A writer comes from
 * `begin`, takes sound through `append` or `appendSection`, and ends with `commit`, which closes
 * the sound before it puts the file in place. Two errors are kept on the way: `m_writeError`, the
 * errno noted inside the write callback, and `m_failure`, the text that blocks further appends and
 * the commit.
 */
#include "WavWriter.h"

#include "FileProblem.h"
#include "FolderSync.h"
#include "SharedFolderModes.h"
#include "WriteRefusal.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

WavWriter::WavWriter(const QString &hostPath) : m_hostPath(hostPath), m_file(hostPath) {}

WavWriter::~WavWriter()
{
    // Closing can still write through the callbacks, so it has to happen here, while `m_file` is
    // alive: members are destroyed only after this body.
    if (m_sound)
        sf_close(m_sound);
    // An uncommitted QSaveFile discards what was written.
}

common::Expected<std::unique_ptr<WavWriter>> WavWriter::begin(const QString &hostPath, int sampleRate, int channels,
                                                      const std::vector<WavCue> &cues)
{
    using Result = common::Expected<std::unique_ptr<WavWriter>>;
    // The constructor is private, so `make_unique` cannot reach it. The heap object also keeps one
    // address, which libsndfile holds as the callbacks' `self`. A return on failure below destroys
    // the writer, and the unfinished file with it.
    std::unique_ptr<WavWriter> writer(new WavWriter(hostPath));
    writer->m_sampleRate = sampleRate;
    writer->m_channels = channels;
    // Unbuffered: every sample goes to the descriptor through libsndfile, below.
    if (!writer->m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "%s\n", qPrintable(fileProblemDetail(writer->m_file)));
        // A refusal by the folder or the file's rights explains more than the device's own error,
        // so it is preferred when there is one.
        const QString refused = fileRefusalText(hostPath);
        return Result::failure(refused.isEmpty() ? fileProblemText(writer->m_file) : refused);
    }
    shareLikeItsFolder(writer->m_file);
    SF_VIRTUAL_IO io{&WavWriter::fileLength, &WavWriter::seekTo, &WavWriter::readInto, &WavWriter::writeFrom,
                     &WavWriter::position};
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    writer->m_sound = sf_open_virtual(&io, SFM_WRITE, &info, writer.get());
    if (!writer->m_sound) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(hostPath), sf_strerror(nullptr));
        // An errno noted by `writeFrom` during the opening names the real cause; without one only
        // the general text is left.
        return Result::failure(writer->m_writeError ? systemErrorText(writer->m_writeError)
                                                    : QStringLiteral("звук не удаётся записать"));
    }
    if (!cues.empty()) {
        // SF_CUES has a fixed array of 100 points, so a longer list would be written past its end.
        // The caller keeps to the limit, since the assert vanishes under NDEBUG.
        assert(cues.size() <= static_cast<std::size_t>(WavCueLimit));
        SF_CUES table{};
        table.cue_count = static_cast<std::uint32_t>(cues.size());
        for (std::size_t i = 0; i < cues.size(); ++i) {
            SF_CUE_POINT &point = table.cue_points[i];
            point.indx = static_cast<std::int32_t>(cues[i].id);
            point.position = static_cast<std::uint32_t>(cues[i].frame);
            point.sample_offset = static_cast<std::uint32_t>(cues[i].frame);
            std::memcpy(&point.fcc_chunk, "data", 4);
        }
        if (sf_command(writer->m_sound, SFC_SET_CUE, &table, sizeof table) != SF_TRUE) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(hostPath), sf_strerror(writer->m_sound));
            return Result::failure(QStringLiteral("звук не удаётся записать"));
        }
    }
    return writer;
}

common::Outcome WavWriter::append(const std::int16_t *samples, std::int64_t frames)
{
    if (!m_failure.isEmpty())
        return common::Outcome::failure(m_failure);
    if (frames <= 0)
        return common::Outcome(std::monostate{});
    // Counts are in frames, not samples: 4096 stereo frames take 8192 values from `samples`. A
    // short write still adds what was accepted to `m_frames`, then marks the writer as failed.
    const sf_count_t written = sf_writef_short(m_sound, samples, frames);
    m_frames += written;
    if (written != frames)
        return fail(systemErrorText(m_writeError ? m_writeError : EIO), QString::fromUtf8(sf_strerror(m_sound)));
    return common::Outcome(std::monostate{});
}

// Copies the section in blocks of up to 4096 frames through `append`, so a long sound is never
// held whole: 10000 frames go as 4096, 4096 and 1808. An unreadable source leaves `m_failure`
// unset, and blocks copied before the trouble stay in the sound.
common::Outcome WavWriter::appendSection(const QString &sourceHostPath, SoundSection section)
{
    SF_INFO info{};
    SNDFILE *source = sf_open(QFile::encodeName(sourceHostPath).constData(), SFM_READ, &info);
    const auto unreadable = [&](const char *detail) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourceHostPath), detail);
        if (source)
            sf_close(source);
        return common::Outcome::failure(QStringLiteral("прежняя запись не читается"));
    };
    if (!source)
        return unreadable(sf_strerror(nullptr));
    // Samples are copied interleaved as they are, so another channel count would scramble them.
    if (info.channels != m_channels)
        return unreadable("the number of channels differs");
    if (section.firstFrame > 0 && sf_seek(source, section.firstFrame, SEEK_SET) != section.firstFrame)
        return unreadable(sf_strerror(source));
    std::int64_t left = section.frames < 0 ? info.frames : section.frames;
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(4096 * m_channels));
    while (left > 0) {
        const sf_count_t read = sf_readf_short(source, buffer.data(), std::min<std::int64_t>(left, 4096));
        if (read <= 0)
            return unreadable("the sound ends early");
        const auto appended = append(buffer.data(), read);
        if (!appended) {
            sf_close(source);
            return appended;
        }
        left -= read;
    }
    sf_close(source);
    return common::Outcome(std::monostate{});
}

common::Outcome WavWriter::commit()
{
    if (!m_failure.isEmpty())
        return common::Outcome::failure(m_failure);
    // Closing writes the header again, now with the sound's length.
    const int closed = sf_close(m_sound);
    // Cleared before anything can return, so that the destructor does not close it a second time.
    m_sound = nullptr;
    // An error while the header was rewritten counts as well: the file must not take its name with
    // a wrong length in it.
    if (m_writeError || closed != 0)
        return fail(systemErrorText(m_writeError ? m_writeError : EIO), QString::fromUtf8(sf_error_number(closed)));
    if (!m_file.commit()) {
        const QString reason = fileProblemText(m_file);
        return fail(reason, m_file.errorString());
    }
    // The file's own data were synced before it took its name; now the name itself.
    if (!syncFolder(QFileInfo(m_hostPath).absolutePath()))
        std::fprintf(stderr, "%s: the folder could not be synced: %s\n", qPrintable(m_hostPath), std::strerror(errno));
    return common::Outcome(std::monostate{});
}

// Makes a failure lasting: `append` and `commit` return `reason` from now on, while `detail` goes
// only to standard error.
common::Outcome WavWriter::fail(const QString &reason, const QString &detail)
{
    m_failure = reason;
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_hostPath), qPrintable(detail));
    return common::Outcome::failure(reason);
}

std::int64_t WavWriter::fileLength(void *self)
{
    struct stat status {};
    if (::fstat(static_cast<WavWriter *>(self)->m_file.handle(), &status) != 0)
        return -1;
    return status.st_size;
}

std::int64_t WavWriter::seekTo(std::int64_t offset, int whence, void *self)
{
    return ::lseek(static_cast<WavWriter *>(self)->m_file.handle(), offset, whence);
}

std::int64_t WavWriter::readInto(void *target, std::int64_t count, void *self)
{
    const ssize_t done = ::read(static_cast<WavWriter *>(self)->m_file.handle(), target, static_cast<std::size_t>(count));
    // A failed read is reported as 0 bytes, the same as the end of the file.
    return done < 0 ? 0 : done;
}

std::int64_t WavWriter::writeFrom(const void *source, std::int64_t count, void *self)
{
    auto *writer = static_cast<WavWriter *>(self);
    const auto *bytes = static_cast<const char *>(source);
    std::int64_t done = 0;
    // `write` may take only part of the bytes, so the rest is offered again, and a call
    // interrupted by a signal is repeated.
    while (done < count) {
        const ssize_t now = ::write(writer->m_file.handle(), bytes + done, static_cast<std::size_t>(count - done));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0) {
            // Only the first error is kept, since later ones may be mere consequences. A write
            // that takes nothing sets no errno, so it is counted as a full disk. The short count
            // returned tells libsndfile of the failure.
            if (!writer->m_writeError)
                writer->m_writeError = now < 0 ? errno : ENOSPC;
            break;
        }
        done += now;
    }
    return done;
}

std::int64_t WavWriter::position(void *self)
{
    return ::lseek(static_cast<WavWriter *>(self)->m_file.handle(), 0, SEEK_CUR);
}

} // namespace platform
