#include "WavFile.h"

#include "FileStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

namespace {

using Failure = common::Expected<WavInfo>;

// The start of a file is enough to find its data chunk: what comes before it (the format,
// a few tags) is small. A data chunk further in is not looked for.
constexpr qsizetype HeadBytes = 4096;

// Streaming writers leave these in the data chunk's size when they cannot go back to
// fill it in; such a file is whole however long it is.
constexpr quint32 UnknownSizes[] = {0, 0xFFFFFFFFu, 0x7FFFFFFFu};

// Whether the RIFF header promises more sound than the file holds. libsndfile then plays
// the part that is there without a word, so a file cut short in copying would go unnoticed.
bool cutShort(QByteArrayView head, qint64 fileSize)
{
    if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return false;
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const quint32 size = qFromLittleEndian<quint32>(head.data() + at + 4);
        if (std::memcmp(head.data() + at, "data", 4) == 0) {
            if (std::find(std::begin(UnknownSizes), std::end(UnknownSizes), size) != std::end(UnknownSizes))
                return false;
            return qint64(size) > fileSize - (at + 8);
        }
        at += 8 + qint64(size) + (size & 1);
    }
    return false;
}

struct MemoryFile {
    QByteArrayView bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void *file)
{
    return static_cast<MemoryFile *>(file)->bytes.size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void *file)
{
    auto *memory = static_cast<MemoryFile *>(file);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = memory->position;
    else if (whence == SEEK_END)
        base = memory->bytes.size();
    memory->position = std::clamp<sf_count_t>(base + offset, 0, memory->bytes.size());
    return memory->position;
}

sf_count_t memoryRead(void *target, sf_count_t count, void *file)
{
    auto *memory = static_cast<MemoryFile *>(file);
    const sf_count_t available = std::clamp<sf_count_t>(memory->bytes.size() - memory->position, 0, count);
    if (available > 0)
        std::memcpy(target, memory->bytes.data() + memory->position, static_cast<std::size_t>(available));
    memory->position += available;
    return available;
}

sf_count_t memoryWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t memoryTell(void *file)
{
    return static_cast<MemoryFile *>(file)->position;
}

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

std::vector<WavCue> cuesOf(SNDFILE *file)
{
    SF_CUES cues{};
    if (sf_command(file, SFC_GET_CUE, &cues, sizeof cues) != SF_TRUE)
        return {};
    std::vector<WavCue> found;
    const auto count = std::min<std::uint32_t>(cues.cue_count, WavCueLimit);
    for (std::uint32_t i = 0; i < count; ++i)
        found.push_back({static_cast<std::uint32_t>(cues.cue_points[i].indx), cues.cue_points[i].sample_offset});
    return found;
}

Failure judge(SNDFILE *opened, const SF_INFO &info, QByteArrayView head, qint64 fileSize, const QString &shownName)
{
    const SoundFile file(opened, &sf_close);
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (!file || (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX))
        return Failure::failure(QStringLiteral("Звук «%1» не является файлом WAV.").arg(shownName));
    if (info.channels < 1 || info.channels > WavChannelLimit || info.samplerate < 1)
        return Failure::failure(
            QStringLiteral("Звук «%1»: неподходящий формат (каналов: %2, частота: %3 Гц).")
                .arg(shownName)
                .arg(info.channels)
                .arg(info.samplerate));
    if (cutShort(head, fileSize))
        return Failure::failure(
            QStringLiteral("Звук «%1» обрезан: в файле меньше звука, чем указано в его заголовке.").arg(shownName));
    if (info.frames <= 0)
        return Failure::failure(QStringLiteral("В звуке «%1» нет ни одного отсчёта.").arg(shownName));
    return WavInfo{info.channels, info.samplerate, info.frames, cuesOf(file.get())};
}

Failure tooLarge(qint64 size, const QString &shownName)
{
    return Failure::failure(QStringLiteral("Звук «%1» слишком велик: %2 МБ, допускается не больше %3 МБ.")
                                .arg(shownName)
                                .arg((size + (1 << 20) - 1) >> 20)
                                .arg(WavFileLimit >> 20));
}

// Sounds found playable, by path, with the time and size they had then: an exercise opened
// again, or another on the same material, does not decode their headers again.
struct CheckedWav {
    FileStatus status;
    WavInfo info;
};

// The course editor checks a whole course on a thread of its own while its window checks
// the exercise it shows: the sounds found are kept under a lock.
struct CheckedWavs {
    QMutex lock;
    QHash<QString, CheckedWav> byPath;
};

CheckedWavs &checkedWavs()
{
    static CheckedWavs checked;
    return checked;
}

// Whether a file found playable before, and unchanged since, is taken as it was found.
enum class LookBack { Allowed, Never };

common::Expected<WavInfo> inspect(const QString &hostPath, const QString &shownName, LookBack lookBack)
{
    // A sound checked before, and unchanged since, costs one look at the file: an
    // exercise's sounds are checked each time it opens.
    const QString key = QDir::isAbsolutePath(hostPath) ? hostPath : QFileInfo(hostPath).absoluteFilePath();
    const std::optional<FileStatus> status = fileStatus(key);
    if (lookBack == LookBack::Allowed && status) {
        const QMutexLocker locked(&checkedWavs().lock);
        const auto found = checkedWavs().byPath.constFind(key);
        if (found != checkedWavs().byPath.constEnd() && found->status == *status)
            return found->info;
    }
    const QFileInfo about(hostPath);
    if (hostPath.isEmpty() || !about.exists())
        return Failure::failure(QStringLiteral("Звук «%1» не найден.").arg(shownName));
    if (!about.isFile())
        return Failure::failure(QStringLiteral("«%1» — это папка, а не звук.").arg(shownName));
    if (about.size() > WavFileLimit)
        return tooLarge(about.size(), shownName);

    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Failure::failure(QStringLiteral("Звук «%1» не удаётся прочитать.").arg(shownName));
    const QByteArray head = file.read(HeadBytes);
    if (!file.seek(0))
        return Failure::failure(QStringLiteral("Звук «%1» не удаётся прочитать.").arg(shownName));
    // The file already open is the one decoded: it is not looked up a second time.
    SF_INFO info{};
    SNDFILE *opened = sf_open_fd(file.handle(), SFM_READ, &info, SF_FALSE);
    auto judged = judge(opened, info, head, about.size(), shownName);
    if (judged && status && lookBack == LookBack::Allowed) {
        const QMutexLocker locked(&checkedWavs().lock);
        checkedWavs().byPath.insert(key, CheckedWav{*status, judged.value()});
    }
    return judged;
}

} // namespace

common::Expected<WavInfo> inspectWavFile(const QString &hostPath, const QString &shownName)
{
    return inspect(hostPath, shownName, LookBack::Allowed);
}

common::Expected<WavInfo> inspectChangingWavFile(const QString &hostPath, const QString &shownName)
{
    return inspect(hostPath, shownName, LookBack::Never);
}

common::Expected<WavInfo> inspectWavBytes(QByteArrayView bytes, const QString &shownName)
{
    if (bytes.size() > WavFileLimit)
        return tooLarge(bytes.size(), shownName);
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SNDFILE *opened = sf_open_virtual(&io, SFM_READ, &info, &memory);
    return judge(opened, info, bytes.first(std::min(bytes.size(), HeadBytes)), bytes.size(), shownName);
}

common::Expected<std::vector<std::int16_t>> readWavSamples(const QString &hostPath, SoundSection section,
                                                           const QString &shownName)
{
    using Result = common::Expected<std::vector<std::int16_t>>;
    const auto unreadable = [&] { return Result::failure(QStringLiteral("Звук «%1» не удаётся прочитать.").arg(shownName)); };
    SF_INFO info{};
    const SoundFile file(sf_open(QFile::encodeName(hostPath).constData(), SFM_READ, &info), &sf_close);
    if (!file || info.channels < 1 || info.channels > WavChannelLimit)
        return unreadable();
    if (section.firstFrame < 0 || section.firstFrame > info.frames)
        return unreadable();
    const std::int64_t available = info.frames - section.firstFrame;
    const std::int64_t frames = section.frames < 0 ? available : std::min(section.frames, available);
    if (section.firstFrame > 0 && sf_seek(file.get(), section.firstFrame, SEEK_SET) != section.firstFrame)
        return unreadable();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * info.channels));
    if (frames > 0 && sf_readf_short(file.get(), samples.data(), frames) != frames)
        return unreadable();
    return samples;
}

} // namespace platform
