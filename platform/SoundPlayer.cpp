/*
 * Plays one file at a time by feeding a server stream from its write callback. play notes the path
 * and start opens the file and the stream, at once or when the server becomes ready; from then on
 * onWritable reads the file on the loop's thread until the section ends and asks for a drain,
 * whose end onDrained reports. Events return through PulseStream to takeEvent or failNow on the
 * owner's thread. The callbacks hold a bare pointer to the Sound, so stop closes the stream before
 * it frees the Sound.
 */
#include "SoundPlayer.h"

#include "AudioServer.h"
#include "PulseConnection.h"
#include "WavFile.h"

#include <QFile>
#include <QFileInfo>

#include <pulse/error.h>
#include <pulse/stream.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// Travels as a plain int through PulseStream::post and comes back in takeEvent.
enum SoundEvent { Started, Finished };

// Small enough that the server asks for more often and the first samples go out at
// once; large enough that a busy machine does not make the sound stutter.
constexpr pa_usec_t TargetBufferMicroseconds = 250'000;

QString reasonOf(int error)
{
    return error == PA_ERR_NOENTITY ? QStringLiteral("нет устройства для вывода звука")
                                    : QStringLiteral("звуковой сервер не принял звук");
}

} // namespace

// Everything one sound needs on the loop's thread: the file it is read from as the server
// asks for more, and where its events go.
struct SoundPlayer::Sound {
    const PulseStream *events = nullptr;
    SNDFILE *file = nullptr;
    std::size_t frameBytes = 0;
    std::int64_t framesLeft = 0;
    pa_operation *drain = nullptr;
    bool started = false;

    // Also closes the file when start gives up before the Sound reaches m_sound.
    ~Sound()
    {
        if (file)
            sf_close(file);
    }
};

SoundPlayer::SoundPlayer(AudioServer &server, QObject *parent)
    : QObject(parent), m_server(server),
      m_stream(*this, [this](int event) { takeEvent(event); }, [this](int error) { failNow(reasonOf(error)); })
{
    connect(&server, &AudioServer::ready, this, &SoundPlayer::onServerReady);
    connect(&server, &AudioServer::unavailable, this, &SoundPlayer::onServerUnavailable);
}

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::play(const QString &hostPath, SoundSection section)
{
    stop();
    m_playing = hostPath;
    m_section = section;
    if (soundPlaysForATest()) {
        if (const auto &backend = soundPlayerBackend())
            backend(hostPath);
        if (const auto &backend = soundRequestBackend())
            backend(SoundRequest{hostPath, section});
        // Queued separately, so that a stop or a new play from a slot of started still drops the
        // Finished that follows.
        m_stream.later([this] { takeEvent(Started); });
        m_stream.later([this] { takeEvent(Finished); });
        return;
    }
    // If the server is not ready, m_playing stays set with no m_sound, and onServerReady takes
    // that as a sound still to be started.
    if (m_server.prepare())
        start();
}

void SoundPlayer::stop()
{
    if (m_sound) {
        // The drain that the sound may have begun reads it as the stream does: both end under
        // one lock, or the stream could begin another drain in between.
        PulseConnection::Lock lock(*m_connection);
        if (m_sound->drain) {
            // Cancelled so that onDrained cannot be called with a Sound that is freed below.
            pa_operation_cancel(m_sound->drain);
            pa_operation_unref(m_sound->drain);
        }
        m_stream.close();
    } else {
        m_stream.close(); // no stream, but what was left for later is dropped all the same
    }
    // Safe to free only now: until the stream is closed, onWritable may be reading from this
    // Sound.
    m_sound.reset();
    m_playing.clear();
}

void SoundPlayer::start()
{
    const QString name = QFileInfo(m_playing).fileName();
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(m_playing).constData(), SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(m_playing), sf_strerror(nullptr));
        fail(QStringLiteral("звук «%1» не удаётся прочитать").arg(name));
        return;
    }
    auto sound = std::make_unique<Sound>();
    sound->events = &m_stream;
    sound->file = file;
    sound->frameBytes = sizeof(short) * static_cast<std::size_t>(std::max(info.channels, 0));
    // The section is cut to the file. With 1000 frames in the file, a section of 500 from frame
    // 800 leaves 200; a negative length means up to the end. A start beyond the end leaves 0, and
    // onWritable then goes to the drain without writing.
    const std::int64_t first = std::clamp<std::int64_t>(m_section.firstFrame, 0, info.frames);
    sound->framesLeft = m_section.frames < 0 ? info.frames - first : std::min(m_section.frames, info.frames - first);
    if (first > 0 && sf_seek(file, first, SEEK_SET) != first) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(m_playing), sf_strerror(file));
        fail(QStringLiteral("звук «%1» не удаётся прочитать").arg(name));
        return;
    }

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = static_cast<std::uint32_t>(std::max(info.samplerate, 0));
    // Clamped because the field has 8 bits: 257 channels would otherwise turn into 1. The test
    // below looks at the unclamped count and so still refuses such a file.
    spec.channels = static_cast<std::uint8_t>(std::clamp(info.channels, 0, WavChannelLimit));
    m_connection = m_server.connection();
    // A valid spec has at least one channel, so frameBytes is not zero from here on; onWritable
    // divides by it.
    if (!m_connection || info.channels > WavChannelLimit || !pa_sample_spec_valid(&spec)) {
        fail(QStringLiteral("звук «%1» не удаётся воспроизвести").arg(name));
        return;
    }
    pa_channel_map channels;
    pa_channel_map_init_extend(&channels, spec.channels, PA_CHANNEL_MAP_WAVEEX);

    // Held until m_sound is set, so no callback runs while the stream is half set up. On an early
    // return the lock is let go before the Sound is freed.
    PulseConnection::Lock lock(*m_connection);
    pa_stream *stream = m_stream.open(m_connection, "exercise sound", spec, &channels);
    if (!stream) {
        std::fprintf(stderr, "sound server: %s\n", pa_strerror(pa_context_errno(m_connection->context())));
        fail(reasonOf(pa_context_errno(m_connection->context())));
        return;
    }
    pa_stream_set_write_callback(stream, &SoundPlayer::onWritable, sound.get());
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    // In bytes: 250 ms of 16-bit stereo at 44100 Hz are 11025 frames of 4 bytes, 44100 in all. The
    // fields set to -1 are left to the server.
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(TargetBufferMicroseconds, &spec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        // Kept before discard, whose own calls on the stream could change the context's error.
        const int error = pa_context_errno(m_connection->context());
        std::fprintf(stderr, "sound server: %s\n", pa_strerror(error));
        m_stream.discard();
        fail(reasonOf(error));
        return;
    }
    m_sound = std::move(sound);
}

// Puts the failure off, since start may be running inside play. A stop or another play before it
// arrives drops it.
void SoundPlayer::fail(const QString &reason)
{
    m_stream.later([this, reason] { failNow(reason); });
}

void SoundPlayer::failNow(const QString &reason)
{
    // Copied because stop clears m_playing. stop comes before the signal, so that a slot may start
    // the next sound without having it cut off here.
    const QString path = m_playing;
    stop();
    emit failed(path, reason);
}

void SoundPlayer::onServerReady()
{
    // A path without a Sound is a play that has been waiting for the server.
    if (isPlaying() && !m_sound && !soundPlaysForATest())
        start();
}

void SoundPlayer::onServerUnavailable(const QString &reason)
{
    if (isPlaying())
        fail(reason);
}

void SoundPlayer::takeEvent(int event)
{
    if (event == Started) {
        emit started(m_playing);
        return;
    }
    // The same order as in failNow: keep the path, stop, then signal.
    const QString path = m_playing;
    stop();
    emit finished(path);
}

void SoundPlayer::onWritable(pa_stream *stream, std::size_t bytes, void *data)
{
    Sound &sound = *static_cast<Sound *>(data);
    // The write callback goes first, or a further request from the server would begin a second
    // drain. The operation is kept in the Sound for stop to cancel and release.
    const auto ended = [&] {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        sound.drain = pa_stream_drain(stream, &SoundPlayer::onDrained, &sound);
    };
    while (bytes >= sound.frameBytes) {
        void *buffer = nullptr;
        // begin_write may offer less than was asked for, hence the loop. If 44100 bytes are wanted
        // and 16384 offered, 4096 stereo frames are written and 27716 bytes remain for the next
        // round.
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer || size < sound.frameBytes) {
            sound.events->postFailure(pa_context_errno(pa_stream_get_context(stream)));
            return;
        }
        const auto wanted = std::min<sf_count_t>(static_cast<sf_count_t>(size / sound.frameBytes), sound.framesLeft);
        const sf_count_t frames = wanted > 0 ? sf_readf_short(sound.file, static_cast<short *>(buffer), wanted) : 0;
        if (frames <= 0) {
            // The buffer taken by begin_write has to be given back when nothing is written into
            // it.
            pa_stream_cancel_write(stream);
            ended();
            return;
        }
        const std::size_t written = static_cast<std::size_t>(frames) * sound.frameBytes;
        if (pa_stream_write(stream, buffer, written, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            sound.events->postFailure(pa_context_errno(pa_stream_get_context(stream)));
            return;
        }
        sound.framesLeft -= frames;
        if (!sound.started) {
            sound.started = true;
            sound.events->post(Started);
        }
        // Fewer frames than wanted means the file ended before its stated length; none left means
        // the section is complete.
        if (frames < wanted || sound.framesLeft <= 0) {
            ended();
            return;
        }
        // The minimum keeps the unsigned count from wrapping if more was written than requested.
        bytes -= std::min(bytes, written);
    }
}

void SoundPlayer::onDrained(pa_stream *, int success, void *data)
{
    const Sound &sound = *static_cast<const Sound *>(data);
    // A failed drain brings no error code, so 0 goes out and reasonOf gives its general reason.
    // The operation is left for stop to release.
    if (success)
        sound.events->post(Finished);
    else
        sound.events->postFailure(0);
}

} // namespace platform
