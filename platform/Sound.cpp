#include "Sound.h"

#include "BackendSlot.h"
#include "CoursePath.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Longer clips are not what the course plays here; refusing them keeps one bad file
// from holding the user interface for minutes.
constexpr sf_count_t maximumFrames = 48000 * 60;

struct Clip {
    std::vector<short> samples; // interleaved
    int channels = 0;
    int rate = 0;

    std::chrono::milliseconds length() const
    {
        const auto frames = static_cast<long long>(samples.size()) / channels;
        return std::chrono::milliseconds(frames * 1000 / rate);
    }
};

std::optional<Clip> decode(const QString &path)
{
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> closer(file, &sf_close);
    if (info.channels <= 0 || info.channels > static_cast<int>(PA_CHANNELS_MAX) || info.samplerate <= 0 || info.frames <= 0
        || info.frames > maximumFrames)
        return std::nullopt;

    Clip clip;
    clip.channels = info.channels;
    clip.rate = info.samplerate;
    clip.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_short(file, clip.samples.data(), info.frames);
    if (read <= 0)
        return std::nullopt;
    clip.samples.resize(static_cast<std::size_t>(read * info.channels));
    return clip;
}

// Runs on a worker thread, owning everything it touches, so that the caller may stop
// waiting for it; `stop` asks it to give up between two short writes.
SoundOutcome playOnServer(const Clip &clip, const std::atomic<bool> &stop)
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = static_cast<std::uint32_t>(clip.rate);
    spec.channels = static_cast<std::uint8_t>(clip.channels);

    // A short target buffer: the server's default would add seconds of latency to a click.
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(50'000, &spec));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);

    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, "MirvellEnglish", PA_STREAM_PLAYBACK, nullptr, "sound", &spec,
                                      nullptr, &attributes, &error);
    if (!stream)
        return SoundOutcome::NoOutput;
    std::unique_ptr<pa_simple, decltype(&pa_simple_free)> closer(stream, &pa_simple_free);

    const std::size_t chunk = static_cast<std::size_t>(clip.rate / 50) * static_cast<std::size_t>(clip.channels);
    for (std::size_t at = 0; at < clip.samples.size(); at += chunk) {
        if (stop)
            return SoundOutcome::TimedOut;
        const std::size_t count = std::min(chunk, clip.samples.size() - at);
        if (pa_simple_write(stream, clip.samples.data() + at, count * sizeof(short), &error) < 0)
            return SoundOutcome::NoOutput;
    }
    if (pa_simple_drain(stream, &error) < 0)
        return SoundOutcome::NoOutput;
    return SoundOutcome::Played;
}

} // namespace

std::function<void(const QString &coursePath)> &soundBackend()
{
    return backendSlot<struct SoundService, void(const QString &coursePath)>();
}

SoundOutcome playSound(QStringView coursePath)
{
    if (const auto &backend = soundBackend()) {
        backend(coursePath.toString());
        return SoundOutcome::Recorded;
    }

    const QString path = hostPath(coursePath);
    std::optional<Clip> clip;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        clip = decode(path);
    if (!clip) {
        QApplication::beep();
        return SoundOutcome::Alerted;
    }

    // The worker may outlive this call when the server stalls; it shares nothing with
    // the caller but what the shared state below keeps alive.
    struct Shared {
        Clip clip;
        std::atomic<bool> stop{false};
        std::promise<SoundOutcome> done;
    };
    auto shared = std::make_shared<Shared>();
    shared->clip = std::move(*clip);
    std::future<SoundOutcome> outcome = shared->done.get_future();
    const auto deadline = shared->clip.length() + soundDeadlineMargin;
    std::thread([shared] { shared->done.set_value(playOnServer(shared->clip, shared->stop)); }).detach();

    if (outcome.wait_for(deadline) != std::future_status::ready) {
        shared->stop = true;
        return SoundOutcome::TimedOut;
    }
    return outcome.get();
}

} // namespace platform
