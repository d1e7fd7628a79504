/*
 * Keeps a pupil's takes in one WAV file, which is written anew whenever a take joins it. A take is
 * first recorded to a temporary file from beginTake(); keepTake() copies it beside the recording,
 * waits for the recording's lock, merges it and loads the result. Several sessions may use the
 * same folder, so a merge reads the recording again under the lock instead of relying on what was
 * loaded earlier. The copy beside the recording carries its target and phrase in its name, which
 * lets a later session finish the work of one that ended. What load() finds decides which takes a
 * merge keeps.
 */
#include "PupilRecording.h"

#include "CoursePath.h"
#include "FileLock.h"
#include "FileProblem.h"
#include "LeftoverFiles.h"
#include "SharedFolderModes.h"
#include "ShortStringText.h"
#include "SoundRecorder.h"
#include "WavWriter.h"
#include "WriteRefusal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <set>

namespace {

// A recording stays within what the program plays: the takes of all phrases together.
constexpr std::int64_t RecordingFrameLimit = (platform::WavFileLimit - (qint64(1) << 16)) / 2;

// An empty path stays empty: load(), beginTake() and placeBeside() test for that to see that there
// is nowhere to record.
QString absoluteHostPath(const QString &coursePath)
{
    const QString path = platform::hostPath(coursePath);
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// The takes that sessions of this computer left in its temporary folder when they ended
// in the middle of recording: nobody can keep them any more.
void removeEndedSessionsTakes()
{
    // The captured part is the writer's tag as beginTake() puts it in the name, "41-ab" in
    // "mirvell-take-41-ab-3.wav"; the two must change together. The pattern is open after ".wav",
    // so names with a further ending match too.
    static const QRegularExpression pattern(QStringLiteral("^mirvell-take-(\\d+-[A-Za-z0-9_]*)-\\d+\\.wav"));
    const QDir temporary(QDir::tempPath());
    for (const QString &name : temporary.entryList({QStringLiteral("mirvell-take-*")}, QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch() && platform::isLeftBehind(temporary.filePath(name), match.captured(1)))
            QFile::remove(temporary.filePath(name));
    }
}

QString lockFailure(const FileLock &lock)
{
    // A busy lock is told by who holds it; other failures by the lock's own message.
    if (lock.lastAttempt() == FileLock::Attempt::Busy)
        return QStringLiteral("запись сейчас сохраняет %1").arg(lock.holderText());
    return lock.error();
}

} // namespace

PupilRecording::PupilRecording(const QString &coursePath)
    : m_coursePath(coursePath), m_hostPath(absoluteHostPath(coursePath))
{
    load();
}

void PupilRecording::load()
{
    // Everything is reset first, because load() runs again on the same object and the early
    // returns below leave the rest as set here.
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
    // Set before the cue points are judged, so the length is known even when they are damaged.
    m_frames = info.value().frames;
    auto takes = takesOf(info.value(), m_coursePath);
    if (!takes) {
        // The sound itself could be read, so the recording counts as one whole, with the problem
        // noted. m_ownFormat stays false, and the next take kept replaces the file.
        m_state = State::Whole;
        m_problem = takes.error();
        return;
    }
    m_takes = std::move(takes).value();
    m_state = m_takes.empty() ? State::Whole : State::Phrases;
    // Kept takes are copied into a file begun with the recorder's rate and channels, so they must
    // already have both.
    m_ownFormat = info.value().sampleRate == platform::SoundRecorder::SampleRate
                  && info.value().channels == platform::SoundRecorder::Channels;
}

std::optional<Take> PupilRecording::take(int phrase) const
{
    const auto found = std::find_if(m_takes.begin(), m_takes.end(), [&](const Take &t) { return t.phrase == phrase; });
    return found == m_takes.end() ? std::nullopt : std::optional<Take>(*found);
}

// The takes keep the order they have in m_takes; the phrase's own earlier take is left out, since
// a new one replaces it.
std::vector<Take> PupilRecording::keptBeside(int phrase) const
{
    std::vector<Take> kept;
    if (!m_ownFormat)
        return kept; // a file of another kind is replaced by the first new take
    std::copy_if(m_takes.begin(), m_takes.end(), std::back_inserter(kept),
                 [&](const Take &take) { return take.phrase != phrase; });
    return kept;
}

// The phrase's earlier take does not count against the room, as it will go. If the other takes
// leave 100 frames, the limit is 100; if they already exceed the recording's limit, it is 0, not
// negative.
std::int64_t PupilRecording::takeFrameLimit(int phrase) const
{
    std::int64_t kept = 0;
    for (const Take &take : keptBeside(phrase))
        kept += take.frames;
    return std::clamp<std::int64_t>(RecordingFrameLimit - kept, 0, platform::SoundRecorder::TakeFrameLimit);
}

common::Expected<std::unique_ptr<platform::WavWriter>> PupilRecording::beginTake(int phrase) const
{
    using Result = common::Expected<std::unique_ptr<platform::WavWriter>>;
    if (m_hostPath.isEmpty())
        return Result::failure(QStringLiteral("не указано, куда записывать"));
    if (takeFrameLimit(phrase) <= 0)
        return Result::failure(QStringLiteral("запись упражнения заполнена: перезапишите другие фразы короче"));
    // Done when a new take begins, so files of ended sessions do not pile up in the temporary
    // folder.
    removeEndedSessionsTakes();
    static std::atomic<int> takesBegun{0};
    // The tag tells sessions apart and the counter the takes within one, so two takes do not share
    // a file.
    const QString takeFile = QDir(QDir::tempPath())
                                 .filePath(QStringLiteral("mirvell-take-%1-%2.wav").arg(platform::writerTag()).arg(++takesBegun));
    return platform::WavWriter::begin(takeFile, platform::SoundRecorder::SampleRate, platform::SoundRecorder::Channels);
}

// The copy beside the recording comes first, because the merge may have to wait for the lock: if
// this session ends meanwhile, another can still merge the copy.
common::Outcome PupilRecording::keepTake(int phrase, const QString &takeHostPath)
{
    const auto placed = placeBeside(phrase, takeHostPath);
    const common::Outcome merged =
        placed ? mergeTake(phrase, takeHostPath, placed.value()) : common::Outcome::failure(placed.error());
    // Needed for the ways out of mergeTake() before its own removal, such as a lock not obtained;
    // otherwise the file is already gone.
    if (placed)
        QFile::remove(placed.value());
    dropTake(takeHostPath);
    // Other recordings are looked after once this one is written, and their outcome does not
    // change the result.
    if (merged)
        takeLeftoversOfOtherRecordings();
    // Whatever happened, the object then shows what the file holds, including takes merged from
    // other sessions.
    load();
    return merged;
}

// A copy of the take beside the recording, whole or not at all.
common::Expected<QString> PupilRecording::placeBeside(int phrase, const QString &takeHostPath) const
{
    using Result = common::Expected<QString>;
    if (m_hostPath.isEmpty())
        return Result::failure(QStringLiteral("не указано, куда записывать"));
    const QFileInfo recording(m_hostPath);
    // leftoverByName() reads the recording's name and the phrase back from this name.
    const QString placed = recording.dir().filePath(platform::waitingTakeName(recording.fileName(), phrase));
    QFile take(takeHostPath);
    if (!take.open(QIODevice::ReadOnly))
        return Result::failure(QStringLiteral("запись не удалась"));
    const QByteArray bytes = take.readAll();
    QSaveFile copy(placed);
    const bool opened = copy.open(QIODevice::WriteOnly);
    if (opened)
        platform::shareLikeItsFolder(copy);
    // QSaveFile puts the file under its final name only at commit(), so a failure at any of these
    // steps leaves no partial copy there for another session to merge.
    if (!opened || copy.write(bytes) != bytes.size() || !copy.commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(platform::fileProblemDetail(copy)));
        const QString refused = platform::fileRefusalText(placed);
        return Result::failure(refused.isEmpty() ? platform::fileProblemText(copy) : refused);
    }
    return placed;
}

void PupilRecording::dropTake(const QString &takeHostPath)
{
    if (!takeHostPath.isEmpty())
        QFile::remove(takeHostPath);
}

common::Outcome PupilRecording::mergeTake(int phrase, const QString &takeHostPath, const QString &placed)
{
    using common::Outcome;
    // Checked before the lock, so a take that cannot be read fails without a wait.
    if (!platform::inspectChangingWavFile(takeHostPath, takeHostPath))
        return Outcome::failure(QStringLiteral("запись не удалась"));
    // Should the wait outlast the stale time, another session may merge the copy beside as
    // left behind: the same take, merged again below, changes nothing.
    FileLock lock(m_hostPath + QStringLiteral(".lock"));
    if (!lock.lock()) {
        std::fprintf(stderr, "%s\n", qPrintable(lock.error()));
        return Outcome::failure(lockFailure(lock));
    }
    // The leftovers go in before the new take, so that the new one wins where both hold the same
    // phrase. The copy just placed is passed along to be passed over.
    takeLeftovers(placed);
    const common::Outcome merged = mergeInto(phrase, takeHostPath);
    // Still under the lock: a copy left after the lock is let go would be merged again later,
    // over a newer take of the phrase.
    QFile::remove(placed);
    return merged;
}

// Under the recording's lock: the takes that sessions which ended left beside the
// recording go into it, the oldest first, and what they left half written goes.
void PupilRecording::takeLeftovers(const QString &placed)
{
    const QFileInfo recording(m_hostPath);
    const QDir folder = recording.dir();
    // Sorted by time of change, so a later take of a phrase replaces an earlier one; a multimap,
    // as two files may have the same time.
    std::multimap<QDateTime, std::pair<QString, int>> whole;
    std::vector<platform::LeftoverFile> halfWritten;
    for (const QString &name : folder.entryList({recording.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        const auto leftover = platform::leftoverByName(name);
        if (path == placed || !leftover)
            continue;
        if (leftover->kind == platform::LeftoverFile::Kind::WaitingTake) {
            // A waiting take whose session still runs is left alone: that session will merge it
            // itself.
            if (leftover->of == recording.fileName() && platform::isLeftBehind(path, leftover->writer))
                whole.emplace(QFileInfo(path).lastModified(), std::pair{path, leftover->phrase});
            continue;
        }
        // A temporary copy names the file it was meant to become. That is either the recording or
        // a waiting take, whose own name then has to be read to find the recording.
        if (leftover->kind != platform::LeftoverFile::Kind::TemporaryCopy)
            continue;
        // The recording's own new file is written only under the lock held now; a waiting
        // take's, while its writer still runs.
        const auto takeOfIt = platform::leftoverByName(leftover->of);
        const bool ofThisRecording = leftover->of == recording.fileName() && platform::untouchedForStaleTime(path);
        const bool ofAWaitingTake = takeOfIt && takeOfIt->kind == platform::LeftoverFile::Kind::WaitingTake
                                    && takeOfIt->of == recording.fileName() && platform::isLeftBehind(path, takeOfIt->writer);
        if (ofThisRecording || ofAWaitingTake)
            halfWritten.push_back(*leftover);
    }
    platform::removeLeftovers(folder.path(), halfWritten);
    for (const auto &[modified, take] : whole) {
        // mergeInto() loads the recording each time, so every take here builds on the one merged
        // before it.
        if (const common::Outcome merged = mergeInto(take.second, take.first); merged)
            std::fprintf(stderr, "%s: the take of phrase %d that a session left is kept in %s\n", qPrintable(take.first),
                         take.second, qPrintable(m_hostPath));
        else
            std::fprintf(stderr, "%s: a take that a session left cannot be kept: %s\n", qPrintable(take.first),
                         qPrintable(merged.error()));
        QFile::remove(take.first);
    }
}

// The leftovers beside the folder's other recordings, each under its own lock when no
// session holds it now.
void PupilRecording::takeLeftoversOfOtherRecordings() const
{
    const QFileInfo recording(m_hostPath);
    const QDir folder = recording.dir();
    // A set, so a recording with several waiting takes is opened and locked once.
    std::set<QString> others;
    for (const QString &name : folder.entryList({QStringLiteral("*.take*")}, QDir::Files | QDir::Hidden)) {
        const auto take = platform::leftoverByName(name);
        if (take && take->kind == platform::LeftoverFile::Kind::WaitingTake && take->of != recording.fileName()
            && platform::isLeftBehind(folder.filePath(name), take->writer))
            others.insert(take->of);
    }
    for (const QString &other : others) {
        PupilRecording leftBehind(folder.filePath(other));
        FileLock lock(leftBehind.m_hostPath + QStringLiteral(".lock"));
        // Tried without waiting: the pupil's own take is already kept, and a recording in use can
        // be seen to another time.
        if (lock.tryLock() == FileLock::Attempt::Taken)
            leftBehind.takeLeftovers({});
    }
}

// Under the recording's lock: the take in place of the phrase's earlier one, the file
// written whole from the takes it holds now.
common::Outcome PupilRecording::mergeInto(int phrase, const QString &takeHostPath)
{
    using common::Outcome;
    const auto take = platform::inspectChangingWavFile(takeHostPath, takeHostPath);
    if (!take)
        return Outcome::failure(QStringLiteral("запись не удалась"));
    load(); // the takes another session may have kept meanwhile
    // The room is worked out after the reload, since other sessions' takes may have used some of
    // it since recording began. A take longer than the room loses its end: 500 frames with room
    // for 300 keep the first 300.
    const std::int64_t frames = std::min(take.value().frames, takeFrameLimit(phrase));
    if (frames <= 0)
        return Outcome::failure(QStringLiteral("запись упражнения заполнена: перезапишите другие фразы короче"));
    const std::vector<Take> kept = keptBeside(phrase);
    std::vector<platform::WavCue> cues;
    // The start of the next take in the new file. Kept takes of 1000 and 500 frames get cues at 0
    // and 1000, and the new take, always last, gets 1500; the takes therefore need not stand in
    // phrase order.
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
    // Must follow the order in which the cues were made, or they would mark the wrong takes. The
    // sections are read from the old recording at the very path being written, which is why it may
    // be replaced only at commit().
    for (const Take &other : kept) {
        const auto copied = writer.value()->appendSection(m_hostPath, {other.firstFrame, other.frames});
        if (!copied)
            return copied;
    }
    const auto appended = writer.value()->appendSection(takeHostPath, {0, frames});
    // Returning before commit() leaves the recording as it was.
    if (!appended)
        return appended;
    return writer.value()->commit();
}

// Writes a recording of silence under the name the record gives, with one cue point at frame 0, so
// that it reads as a take of phrase 1. False means that no name was given or that writing failed.
bool writeScriptedRecording(const TRecReport &record)
{
    const QString name = common::textOf(record.FileRes1);
    if (name.isEmpty())
        return false;
    auto writer = platform::WavWriter::begin(absoluteHostPath(name), platform::SoundRecorder::SampleRate,
                                             platform::SoundRecorder::Channels, {{1, 0}});
    const std::vector<std::int16_t> silence(platform::SoundRecorder::SampleRate / 2, 0);
    // A failure is handed on from step to step, so the single report below covers beginning,
    // appending and committing.
    const auto written = writer ? writer.value()->append(silence.data(), static_cast<std::int64_t>(silence.size()))
                                : common::Outcome::failure(writer.error());
    const auto committed = written ? writer.value()->commit() : written;
    if (!committed) {
        std::fprintf(stderr, "%s: cannot write the pupil's recording: %s\n", qPrintable(name),
                     qPrintable(committed.error()));
        return false;
    }
    return true;
}
