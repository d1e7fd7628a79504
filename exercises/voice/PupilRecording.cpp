/*
 * Reads a recording file into a list of takes and rewrites the file when a take is added or
 * replaced. load() sets the state, takes and format that the other methods answer from. A new take
 * goes from beginTake, which opens a temporary file, to keepTake, which merges that file into the
 * recording, removes it and loads again. mergeTake writes the kept takes and then the new one
 * through one writer, with a cue for each phrase, and the recording changes only by the writer's
 * commit.
 */
#include "PupilRecording.h"

#include "CoursePath.h"
#include "FileLock.h"
#include "ShortStringText.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

// A recording stays within what the program plays: the takes of all phrases together.
constexpr std::int64_t RecordingFrameLimit = (platform::WavFileLimit - (qint64(1) << 16)) / 2;

// Merging a take rewrites at most a few megabytes: well within the time after which a
// lock left by another computer is taken over.
using namespace std::chrono_literals;
constexpr FileLock::Timing RecordingLock{30s, 1s, 10s};

// An empty path stays empty, because load, beginTake and mergeTake test for that to tell that
// there is nowhere to record.
QString absoluteHostPath(const QString &coursePath)
{
    const QString path = platform::hostPath(coursePath);
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

PupilRecording::PupilRecording(const QString &coursePath)
    : m_coursePath(coursePath), m_hostPath(absoluteHostPath(coursePath))
{
    load();
}

void PupilRecording::load()
{
    // load() runs again on the same object after each keepTake, so every result is reset first.
    // The early returns below then leave no takes or format from an earlier reading.
    m_takes.clear();
    m_frames = 0;
    m_problem.clear();
    m_ownFormat = false;
    if (m_hostPath.isEmpty() || !QFileInfo::exists(m_hostPath)) {
        m_state = State::Absent;
        return;
    }
    const auto info = platform::inspectChangingWavFile(m_hostPath, m_coursePath);
    if (!info) {
        m_state = State::Unreadable;
        m_problem = info.error();
        return;
    }
    m_frames = info.value().frames;
    auto takes = takesOf(info.value(), m_coursePath);
    if (!takes) {
        // The sound can be played but its marks could not be read as takes. m_ownFormat stays
        // false here, so keptBeside returns nothing and the next kept take replaces the whole
        // file.
        m_state = State::Whole;
        m_problem = takes.error();
        return;
    }
    m_takes = std::move(takes).value();
    m_state = m_takes.empty() ? State::Whole : State::Phrases;
    // Takes are copied frame by frame into a file with the recorder's rate and channels, so they
    // can be carried over only from a file that has the same ones.
    m_ownFormat = info.value().sampleRate == platform::SoundRecorder::SampleRate
                  && info.value().channels == platform::SoundRecorder::Channels;
}

std::optional<Take> PupilRecording::take(int phrase) const
{
    const auto found = std::find_if(m_takes.begin(), m_takes.end(), [&](const Take &t) { return t.phrase == phrase; });
    return found == m_takes.end() ? std::nullopt : std::optional<Take>(*found);
}

std::vector<Take> PupilRecording::keptBeside(int phrase) const
{
    std::vector<Take> kept;
    if (!m_ownFormat)
        return kept; // a file of another kind is replaced by the first new take
    // The phrase's own old take is left out. It is about to be replaced, so its frames do not
    // count against the room for the new one.
    std::copy_if(m_takes.begin(), m_takes.end(), std::back_inserter(kept),
                 [&](const Take &take) { return take.phrase != phrase; });
    return kept;
}

std::int64_t PupilRecording::takeFrameLimit(int phrase) const
{
    std::int64_t kept = 0;
    for (const Take &take : keptBeside(phrase))
        kept += take.frames;
    // The room left is what the other takes do not use, but no more than one take may have. If the
    // others already fill the recording, the difference is zero or less and the result is 0, which
    // beginTake and mergeTake treat as full.
    return std::clamp<std::int64_t>(RecordingFrameLimit - kept, 0, platform::SoundRecorder::TakeFrameLimit);
}

common::Expected<std::unique_ptr<platform::WavWriter>> PupilRecording::beginTake(int phrase) const
{
    using Result = common::Expected<std::unique_ptr<platform::WavWriter>>;
    if (m_hostPath.isEmpty())
        return Result::failure(QStringLiteral("не указано, куда записывать"));
    if (takeFrameLimit(phrase) <= 0)
        return Result::failure(QStringLiteral("запись упражнения заполнена: перезапишите другие фразы короче"));
    // The process id keeps programs running side by side apart in the temporary folder, and the
    // counter keeps apart the takes begun within one program, whichever PupilRecording begins
    // them.
    static std::atomic<int> takesBegun{0};
    const QString takeFile = QDir(QDir::tempPath())
                                 .filePath(QStringLiteral("mirvell-take-%1-%2.wav")
                                               .arg(QCoreApplication::applicationPid())
                                               .arg(++takesBegun));
    return platform::WavWriter::begin(takeFile, platform::SoundRecorder::SampleRate, platform::SoundRecorder::Channels);
}

common::Outcome PupilRecording::keepTake(int phrase, const QString &takeHostPath)
{
    // The order matters: the merge reads the take's file, so the file is removed after it, and
    // load() comes last to show what is on disk even when the merge failed. The outcome returned
    // is that of the merge, not of the reading.
    const common::Outcome merged = mergeTake(phrase, takeHostPath);
    dropTake(takeHostPath);
    load();
    return merged;
}

void PupilRecording::dropTake(const QString &takeHostPath)
{
    if (!takeHostPath.isEmpty())
        QFile::remove(takeHostPath);
}

common::Outcome PupilRecording::mergeTake(int phrase, const QString &takeHostPath)
{
    using common::Outcome;
    if (m_hostPath.isEmpty())
        return Outcome::failure(QStringLiteral("не указано, куда записывать"));
    const auto take = platform::inspectChangingWavFile(takeHostPath, takeHostPath);
    if (!take)
        return Outcome::failure(QStringLiteral("запись не удалась"));
    // The lock is taken before the recording is read again and stays in scope until the commit.
    // Otherwise another session could add a take between the reading and the writing, and that
    // take would be lost.
    FileLock lock(m_hostPath + QStringLiteral(".lock"), RecordingLock);
    if (!lock.lock()) {
        std::fprintf(stderr, "%s\n", qPrintable(lock.error()));
        return Outcome::failure(QStringLiteral("запись занята другим сеансом этого ученика"));
    }
    load(); // the takes another session may have kept meanwhile
    // The limit is worked out anew, since the reading above may have brought in takes that were
    // not there when this one was begun. A take that no longer fits is cut at its end.
    const std::int64_t frames = std::min(take.value().frames, takeFrameLimit(phrase));
    if (frames <= 0)
        return Outcome::failure(QStringLiteral("запись упражнения заполнена: перезапишите другие фразы короче"));
    const std::vector<Take> kept = keptBeside(phrase);
    std::vector<platform::WavCue> cues;
    // Each cue marks the frame where a phrase's take begins, so the sections must be appended
    // below in this same order. With kept takes of 1000 and 500 frames the cues stand at 0 and
    // 1000, and the new take starts at 1500.
    std::int64_t at = 0;
    for (const Take &other : kept) {
        cues.push_back({static_cast<std::uint32_t>(other.phrase), at});
        at += other.frames;
    }
    cues.push_back({static_cast<std::uint32_t>(phrase), at});
    auto writer = platform::WavWriter::begin(m_hostPath, platform::SoundRecorder::SampleRate,
                                             platform::SoundRecorder::Channels, cues);
    if (!writer)
        return Outcome::failure(writer.error());
    for (const Take &other : kept) {
        // The old takes are read from the very path that the new file is meant for, so the old
        // file has to stay readable until commit(). A failure returns before the commit.
        const auto copied = writer.value()->appendSection(m_hostPath, {other.firstFrame, other.frames});
        if (!copied)
            return copied;
    }
    const auto appended = writer.value()->appendSection(takeHostPath, {0, frames});
    if (!appended)
        return appended;
    return writer.value()->commit();
}

// Writes through a WavWriter directly, without the lock or a merge, so a recording already under
// that name is replaced with all its takes. Returns false when the record names no file or when
// writing fails.
bool writeScriptedRecording(const TRecReport &record)
{
    const QString name = common::textOf(record.FileRes1);
    if (name.isEmpty())
        return false;
    auto writer = platform::WavWriter::begin(absoluteHostPath(name), platform::SoundRecorder::SampleRate,
                                             platform::SoundRecorder::Channels, {{1, 0}});
    const std::vector<std::int16_t> silence(platform::SoundRecorder::SampleRate / 2, 0);
    const auto written = writer ? writer.value()->append(silence.data(), static_cast<std::int64_t>(silence.size()))
                                : common::Outcome::failure(writer.error());
    // A failure to begin, to append or to commit ends up in the same outcome, so one message
    // covers all three. Nothing is committed unless the append succeeded.
    const auto committed = written ? writer.value()->commit() : written;
    if (!committed) {
        std::fprintf(stderr, "%s: cannot write the pupil's recording: %s\n", qPrintable(name),
                     qPrintable(committed.error()));
        return false;
    }
    return true;
}
