/*
 * Records the default input into a WavWriter up to a frame limit, and separately finds out whether
 * there is an input at all. onReadable gathers samples in a Capture on the loop's thread and posts
 * an event; takeCaptured fetches them on the owner's thread and append writes them, until stop or
 * the limit leads to finish. m_file marks a take in progress and m_capture one whose stream is
 * connected, so a file without a Capture is waiting for the server. The input question runs
 * through two server queries that do not depend on a take.
 */
#include "SoundRecorder.h"

#include "AudioServer.h"
#include "PulseConnection.h"
#include "WavWriter.h"

#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/stream.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace platform {

namespace {

enum CaptureEvent { Started, Captured, InputLost };

// How much sound the server gathers before handing it over: small, so that the level
// meter follows the voice and the first samples come at once.
constexpr pa_usec_t FragmentMicroseconds = 25'000;

const QString NoServer = QStringLiteral("звуковой сервер не отвечает");

// Turns a server error into the clause shown to the pupil; a code without a case of its own gets
// the general one.
QString reasonOf(int error)
{
    switch (error) {
    case PA_ERR_NOENTITY: return QStringLiteral("нет микрофона");
    case PA_ERR_KILLED: return QStringLiteral("микрофон отключён");
    case PA_ERR_CONNECTIONTERMINATED: return NoServer;
    default: return QStringLiteral("звуковой сервер не дал записать звук");
    }
}

double peakOf(const std::int16_t *samples, std::int64_t count)
{
    // Widened to int first, as the magnitude of -32768 does not fit 16 bits. That sample gives
    // 32768 / 32767, slightly above 1, which the minimum cuts to 1.0; 16384 gives about 0.5.
    int loudest = 0;
    for (std::int64_t i = 0; i < count; ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    return std::min(1.0, loudest / 32767.0);
}

} // namespace

std::function<common::Expected<std::vector<std::int16_t>>()> &soundRecorderBackend()
{
    // Handed out by reference, so assigning to it installs a back end. While it is empty, the real
    // input is used.
    static std::function<common::Expected<std::vector<std::int16_t>>()> backend;
    return backend;
}

// What one recording needs on the loop's thread: where its events go, and the samples
// captured and not yet taken over by the user-interface thread.
struct SoundRecorder::Capture {
    const PulseStream *events = nullptr;
    // Guards samples and handOverPosted, which both threads touch.
    std::mutex lock;
    std::vector<std::int16_t> samples;
    // True while a Captured event is under way, so that at most one waits in the owner's queue
    // however many fragments arrive.
    bool handOverPosted = false;
    bool started = false;
};

SoundRecorder::SoundRecorder(AudioServer &server, QObject *parent)
    : QObject(parent), m_server(server),
      m_stream(*this, [this](int event) { takeEvent(event); }, [this](int error) { takeFailure(error); })
{
    connect(&server, &AudioServer::ready, this, &SoundRecorder::onServerReady);
    connect(&server, &AudioServer::unavailable, this, &SoundRecorder::onServerUnavailable);
}

void SoundRecorder::checkInput()
{
    // Remembered, so that onServerReady can ask later if the server is not ready yet.
    m_inputWanted = true;
    askForInput();
}

SoundRecorder::~SoundRecorder()
{
    // Both are needed: the stream's callbacks point to the Capture, while those of the input
    // question point to this object.
    cancel();
    cancelInputQuestion();
}

void SoundRecorder::start(std::unique_ptr<WavWriter> file, std::int64_t frameLimit)
{
    // An earlier take ends here, and its file is let go without a commit.
    cancel();
    m_file = std::move(file);
    m_frameLimit = frameLimit;
    m_recordedFrames = 0;
    if (const auto &backend = soundRecorderBackend()) {
        auto captured = backend();
        if (!captured) {
            failLater(captured.error(), true);
            return;
        }
        // Put off, so that started is not emitted from inside start. If a slot of started cancels,
        // m_file is gone and append does nothing.
        m_stream.later([this, samples = std::move(captured).value()] {
            emit started();
            append(samples);
        });
        return;
    }
    if (m_server.prepare())
        connectStream();
}

void SoundRecorder::stop()
{
    if (!m_file)
        return;
    // What the server handed over up to now belongs to the recording.
    std::vector<std::int16_t> last;
    // Taken out before release frees the Capture. They are written only afterwards, when the
    // callbacks have gone and the lock is free.
    if (m_capture) {
        std::lock_guard guard(m_capture->lock);
        last.swap(m_capture->samples);
    }
    release();
    append(last);
    // append may already have ended the take, by reaching the limit or by a failed write; both
    // clear m_file, and a second finish must not follow.
    if (m_file)
        finish(false);
}

void SoundRecorder::cancel()
{
    release();
    m_file.reset();
}

void SoundRecorder::connectStream()
{
    m_connection = m_server.connection();
    if (!m_connection) {
        failLater(NoServer, true);
        return;
    }
    auto capture = std::make_unique<Capture>();
    capture->events = &m_stream;

    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = SampleRate;
    spec.channels = Channels;
    // Held until m_capture is set, so that no callback runs during the setup. The Capture is
    // declared earlier and so outlives the lock on an early return.
    PulseConnection::Lock lock(*m_connection);
    pa_context *context = m_connection->context();
    pa_stream *stream = m_stream.open(m_connection, "pupil's voice", spec, nullptr);
    if (!stream) {
        const int error = pa_context_errno(context);
        std::fprintf(stderr, "sound server: %s\n", pa_strerror(error));
        // Only a missing device counts as a missing input; after other errors the known state of
        // the input stays.
        failLater(reasonOf(error), error == PA_ERR_NOENTITY);
        return;
    }
    pa_stream_set_read_callback(stream, &SoundRecorder::onReadable, capture.get());
    pa_stream_set_moved_callback(stream, &SoundRecorder::onMoved, capture.get());
    pa_stream_set_suspended_callback(stream, &SoundRecorder::onSuspended, capture.get());
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(-1);
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(FragmentMicroseconds, &spec));
    // The default input: the one the pupil's desktop has chosen.
    if (pa_stream_connect_record(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY) < 0) {
        const int error = pa_context_errno(context);
        std::fprintf(stderr, "sound server: %s\n", pa_strerror(error));
        m_stream.discard();
        failLater(reasonOf(error), error == PA_ERR_NOENTITY);
        return;
    }
    m_capture = std::move(capture);
}

void SoundRecorder::release()
{
    // Closed first: the callbacks hold a bare pointer to the Capture, and events already queued
    // for this take are dropped with it.
    m_stream.close();
    m_capture.reset();
}

void SoundRecorder::takeCaptured()
{
    if (!m_capture)
        return;
    std::vector<std::int16_t> samples;
    {
        std::lock_guard guard(m_capture->lock);
        // A swap keeps the lock short, so the loop's thread does not wait for the file. The flag
        // is cleared under the same lock: samples that come later then post a new event and cannot
        // be left lying.
        samples.swap(m_capture->samples);
        m_capture->handOverPosted = false;
    }
    append(samples);
}

void SoundRecorder::append(const std::vector<std::int16_t> &samples)
{
    if (!m_file)
        return;
    // Cuts the block at the limit: with a limit of 1000 and 900 recorded, 300 new samples give 100
    // written and the take finishes. A sample is counted as a frame, which holds for one channel.
    const auto count = std::min(static_cast<std::int64_t>(samples.size()), m_frameLimit - m_recordedFrames);
    if (count > 0) {
        const auto written = m_file->append(samples.data(), count);
        if (!written) {
            // abandon has dropped the file and emitted failed, so nothing more may be done with
            // this take.
            abandon(written.error());
            return;
        }
        m_recordedFrames += count;
        emit level(peakOf(samples.data(), count));
    }
    if (m_recordedFrames >= m_frameLimit)
        finish(true);
}

void SoundRecorder::finish(bool reachedLimit)
{
    // The stream is released and the file moved to a local before any signal, so a slot finds the
    // recorder idle and may start the next take.
    release();
    const std::unique_ptr<WavWriter> file = std::move(m_file);
    if (m_recordedFrames == 0) {
        emit failed(QStringLiteral("ничего не записалось"));
        return;
    }
    const auto committed = file->commit();
    if (!committed) {
        emit failed(committed.error());
        return;
    }
    emit finished(file->hostPath(), m_recordedFrames, reachedLimit);
}

void SoundRecorder::abandon(const QString &reason)
{
    // Cancelled before the signal for the same reason as in finish; the file is not committed.
    cancel();
    emit failed(reason);
}

void SoundRecorder::failLater(const QString &reason, bool inputMissing)
{
    m_stream.later([this, reason, inputMissing] {
        // The state of the input changes first, so inputUnavailable reaches the listeners before
        // failed.
        if (inputMissing)
            setInput(Input::Missing, reason);
        abandon(reason);
    });
}

void SoundRecorder::setInput(Input input, const QString &reason)
{
    // A repeated state is not signalled again, so several failures in a row report a missing input
    // once.
    if (m_input == input)
        return;
    m_input = input;
    if (input == Input::Missing)
        emit inputUnavailable(reason);
}

void SoundRecorder::onServerReady()
{
    if (m_serverLost) {
        // A server found again: whether it has an input is asked afresh.
        m_serverLost = false;
        // askForInput goes on only from Unknown and with nothing asked, so both have to be reset.
        m_input = Input::Unknown;
        m_inputAsked = false;
    }
    // A take that has been waiting for the server is connected now.
    if (m_file && !m_capture && !soundRecorderBackend())
        connectStream();
    askForInput();
}

void SoundRecorder::onServerUnavailable(const QString &reason)
{
    m_serverLost = true;
    setInput(Input::Missing, reason);
    if (m_file)
        abandon(reason);
}

void SoundRecorder::askForInput()
{
    // Asks once for each connection, and only after checkInput; a take that has already settled
    // the state makes the question needless.
    if (!m_inputWanted || m_input != Input::Unknown || m_inputAsked)
        return;
    if (const auto &backend = soundRecorderBackend()) {
        // Called just to see whether it yields samples or an error; the samples are not used.
        const auto captured = backend();
        if (captured)
            setInput(Input::Present);
        else
            setInput(Input::Missing, captured.error());
        return;
    }
    // m_inputAsked is still false here, so onServerReady comes back to the question.
    if (m_server.state() != AudioServer::State::Ready)
        return;
    m_connection = m_server.connection();
    if (!m_connection)
        return;
    m_inputAsked = true;
    PulseConnection::Lock lock(*m_connection);
    // Set under the lock, like m_inputQuestion below, because the answer arrives on the loop's
    // thread and uses both.
    m_sourceFound = false;
    m_inputQuestion = pa_context_get_server_info(m_connection->context(), &SoundRecorder::onServerInfo, this);
}

void SoundRecorder::cancelInputQuestion()
{
    if (!m_connection)
        return;
    // Locked before m_inputQuestion is looked at, since the callbacks replace and clear it on the
    // loop's thread.
    PulseConnection::Lock lock(*m_connection);
    if (m_inputQuestion) {
        pa_operation_cancel(m_inputQuestion);
        pa_operation_unref(m_inputQuestion);
        m_inputQuestion = nullptr;
    }
}

void SoundRecorder::onServerInfo(pa_context *context, const pa_server_info *info, void *data)
{
    // On the loop's thread, locked: the question goes on to the default input itself,
    // which may be named and yet be gone.
    auto *self = static_cast<SoundRecorder *>(data);
    // The answered operation is released before its place is taken by the next one.
    pa_operation_unref(self->m_inputQuestion);
    self->m_inputQuestion = nullptr;
    if (info && info->default_source_name && *info->default_source_name) {
        self->m_inputQuestion =
            pa_context_get_source_info_by_name(context, info->default_source_name, &SoundRecorder::onSourceInfo, self);
        // If the second question was sent, onSourceInfo settles the matter. No default name, or a
        // question that could not be sent, counts as a missing input.
        if (self->m_inputQuestion)
            return;
    }
    // Queued on the object itself and not through m_stream, so that ending a take does not drop
    // the answer.
    QMetaObject::invokeMethod(
        self, [self] { self->setInput(Input::Missing, reasonOf(PA_ERR_NOENTITY)); }, Qt::QueuedConnection);
}

void SoundRecorder::onSourceInfo(pa_context *, const pa_source_info *info, int last, void *data)
{
    auto *self = static_cast<SoundRecorder *>(data);
    // The answer comes in several calls: for an existing input one with its info and last 0, then
    // one with last 1 and no info. For one that is gone there is a single call with a negative
    // last, and the flag stays false.
    if (info)
        self->m_sourceFound = true;
    if (!last)
        return;
    pa_operation_unref(self->m_inputQuestion);
    self->m_inputQuestion = nullptr;
    const Input input = self->m_sourceFound ? Input::Present : Input::Missing;
    QMetaObject::invokeMethod(
        self, [self, input] { self->setInput(input, reasonOf(PA_ERR_NOENTITY)); }, Qt::QueuedConnection);
}

void SoundRecorder::takeEvent(int event)
{
    switch (event) {
    case Started:
        // Sound that arrives proves the input is there, even if it was held to be missing before.
        setInput(Input::Present);
        emit started();
        return;
    case Captured:
        takeCaptured();
        return;
    case InputLost:
        loseInput();
        return;
    }
}

void SoundRecorder::takeFailure(int error)
{
    // The input taken away under a running take (its device unplugged, its module unloaded)
    // ends the take like an input moved elsewhere.
    if (error == PA_ERR_KILLED) {
        loseInput();
        return;
    }
    if (error == PA_ERR_NOENTITY)
        setInput(Input::Missing, reasonOf(error));
    abandon(reasonOf(error));
}

void SoundRecorder::loseInput()
{
    // What was captured before belongs to a take that was cut off: none of it is kept.
    cancel();
    emit inputLost(QStringLiteral("Микрофон отключён — запись остановлена."));
}

void SoundRecorder::onMoved(pa_stream *, void *data)
{
    static_cast<const Capture *>(data)->events->post(InputLost);
}

void SoundRecorder::onSuspended(pa_stream *stream, void *data)
{
    // The callback also comes when the stream resumes, and the query gives a negative value on
    // error; only 1 means suspended.
    if (pa_stream_is_suspended(stream) == 1)
        static_cast<const Capture *>(data)->events->post(InputLost);
}

void SoundRecorder::onReadable(pa_stream *stream, std::size_t, void *data)
{
    Capture &capture = *static_cast<Capture *>(data);
    while (pa_stream_readable_size(stream) > 0) {
        const void *bytes = nullptr;
        std::size_t size = 0;
        if (pa_stream_peek(stream, &bytes, &size) < 0) {
            capture.events->postFailure(pa_context_errno(pa_stream_get_context(stream)));
            return;
        }
        // Size 0 means an empty buffer, and there is nothing to drop. A gap has no bytes either
        // but a size above 0, and it must be dropped like a fragment.
        if (size == 0)
            break;
        {
            std::lock_guard guard(capture.lock);
            const std::size_t count = size / sizeof(std::int16_t);
            if (bytes) {
                const auto *samples = static_cast<const std::int16_t *>(bytes);
                capture.samples.insert(capture.samples.end(), samples, samples + count);
            } else {
                capture.samples.insert(capture.samples.end(), count, 0); // a gap in the input: silence
            }
        }
        // Moves on to the next fragment; without it peek would return the same one again.
        pa_stream_drop(stream);
    }
    bool first = false;
    bool handOver = false;
    {
        std::lock_guard guard(capture.lock);
        if (capture.samples.empty())
            return;
        // Both flags are read and set in one step. If three fragments arrive before the owner's
        // thread gets round to them, the first posts Captured and that one event fetches all
        // three.
        first = !std::exchange(capture.started, true);
        handOver = !std::exchange(capture.handOverPosted, true);
    }
    // Posted ahead of Captured, and the queue keeps the order, so started comes before the first
    // level.
    if (first)
        capture.events->post(Started);
    if (handOver)
        capture.events->post(Captured);
}

} // namespace platform
