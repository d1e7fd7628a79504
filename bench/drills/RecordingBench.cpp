// Recording the pupil, against a private PulseAudio daemon whose null sink's monitor is the
// default input, over connections that are already open:
// - from "record" (the file begun, the recording started) to the first captured samples,
//   beside a stream of the same kind read directly from the server;
// - from "stop" to the file in place under its name, beside a plain durable write of the
//   same bytes (written, synced, renamed into place, the folder synced).

#include "AudioServer.h"
#include "DirectConnection.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include "PrivateSoundServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <pulse/pulseaudio.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Patience = 10000;

// A record stream read as plainly as the API allows, with the recorder's format and
// fragment size: the floor of any recorder on this server.
class DirectReader {
public:
    // Nanoseconds from asking for a stream to the first samples read from it.
    qint64 firstRead()
    {
        QElapsedTimer timer;
        timer.start();
        pa_threaded_mainloop_lock(m_loop);
        const pa_sample_spec spec{PA_SAMPLE_S16NE, platform::SoundRecorder::SampleRate, 1};
        pa_stream *stream = pa_stream_new(m_context, "direct", &spec, nullptr);
        m_read = false;
        pa_stream_set_read_callback(stream, [](pa_stream *s, std::size_t, void *self) {
            auto *reader = static_cast<DirectReader *>(self);
            const void *data = nullptr;
            std::size_t size = 0;
            if (pa_stream_peek(s, &data, &size) < 0 || size == 0)
                return;
            pa_stream_drop(s);
            reader->m_read = true;
            pa_threaded_mainloop_signal(reader->m_loop, 0);
        }, this);
        pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(pa_usec_to_bytes(25'000, &spec))};
        pa_stream_connect_record(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY);
        while (!m_read)
            pa_threaded_mainloop_wait(m_loop);
        const qint64 elapsed = timer.nsecsElapsed();
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        pa_threaded_mainloop_unlock(m_loop);
        return elapsed;
    }

private:
    DirectConnection m_server{"DirectReader"};
    pa_threaded_mainloop *const m_loop = m_server.loop();
    pa_context *const m_context = m_server.context();
    bool m_read = false;
};

std::unique_ptr<platform::WavWriter> begin(const QString &path)
{
    auto writer = platform::WavWriter::begin(path, platform::SoundRecorder::SampleRate,
                                             platform::SoundRecorder::Channels, {{1, 0}});
    return writer ? std::move(writer).value() : nullptr;
}

// Nanoseconds from beginning the file and the recording to the report of the first samples.
qint64 firstCaptured(platform::SoundRecorder &recorder, const QString &path)
{
    QEventLoop loop;
    const auto connection = QObject::connect(&recorder, &platform::SoundRecorder::started, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    recorder.start(begin(path));
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    QObject::disconnect(connection);
    recorder.cancel();
    return elapsed;
}

// Nanoseconds for a durable write of `bytes` under `path`, as any careful program saves.
qint64 plainDurableWrite(const QString &path, const QByteArray &bytes)
{
    const QByteArray final = QFile::encodeName(path);
    const QByteArray temporary = final + ".new";
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    QElapsedTimer timer;
    timer.start();
    const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = ::write(file, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
    ::fdatasync(file);
    ::close(file);
    ::rename(temporary.constData(), final.constData());
    const int directory = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(directory);
    ::close(directory);
    const qint64 elapsed = timer.nsecsElapsed();
    if (!written)
        std::fprintf(stderr, "the plain write failed\n");
    return elapsed;
}

struct Server {
    Server()
    {
        if (!daemon.isRunning() || !daemon.control({QStringLiteral("set-default-source"), QStringLiteral("null.monitor")}))
            return;
        connection.connectToServer();
        QSignalSpy ready(&connection, &platform::AudioServer::ready);
        up = ready.wait(Patience);
    }

    PrivateSoundServer daemon;
    platform::AudioServer connection;
    bool up = false;
};

void BM_RecordToFirstSample(benchmark::State &state)
{
    Server server;
    if (!server.up) {
        state.SkipWithError("the private sound server did not come up");
        return;
    }
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("S1_3.wav"));
    DirectReader direct;
    platform::SoundRecorder recorder(server.connection);
    // The null sink's monitor hands over its first samples only after a while: once, for
    // whichever stream comes first, which is not what is measured.
    direct.firstRead();
    firstCaptured(recorder, path);
    qint64 floor = 0, recorded = 0;
    bool directFirst = true;
    for (auto _ : state) {
        // In turns, so that neither pays alone for what the other left the server to do.
        if (directFirst)
            floor += direct.firstRead();
        recorded += firstCaptured(recorder, path);
        if (!directFirst)
            floor += direct.firstRead();
        directFirst = !directFirst;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["direct_read_ms"] = 1e-6 * static_cast<double>(floor) / n;
    state.counters["recorder_ms"] = 1e-6 * static_cast<double>(recorded) / n;
    state.counters["ratio"] = static_cast<double>(recorded) / static_cast<double>(floor);
}
BENCHMARK(BM_RecordToFirstSample)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_StopToFileInPlace(benchmark::State &state)
{
    Server server;
    if (!server.up) {
        state.SkipWithError("the private sound server did not come up");
        return;
    }
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("S1_3.wav"));
    const QString plainPath = QDir(folder.path()).filePath(QStringLiteral("plain.wav"));
    const std::int64_t seconds = state.range(0);
    platform::SoundRecorder recorder(server.connection);
    // Medians, not means: a sync now and then takes ten times its usual time on a shared
    // disk, and a few such rounds would decide a mean.
    std::vector<qint64> floors, stops;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        recorder.start(begin(path));
        QEventLoop loop;
        const auto connection = QObject::connect(&recorder, &platform::SoundRecorder::level, &loop, [&] {
            if (recorder.recordedFrames() >= seconds * platform::SoundRecorder::SampleRate)
                loop.quit();
        });
        loop.exec();
        QObject::disconnect(connection);
        // Each starts with nothing else waiting to be written: a sync pays for whatever
        // the machine wrote meanwhile, and that is not the recording's cost.
        ::sync();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        recorder.stop(); // returns with the file in place
        stops.push_back(timer.nsecsElapsed());

        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray same = file.readAll();
        bytes = same.size();
        ::sync();
        floors.push_back(plainDurableWrite(plainPath, same));
    }
    const auto median = [](std::vector<qint64> times) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
        return static_cast<double>(times[times.size() / 2]);
    };
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["plain_write_ms"] = 1e-6 * median(floors);
    state.counters["stop_ms"] = 1e-6 * median(stops);
    state.counters["ratio"] = median(stops) / median(floors);
}
BENCHMARK(BM_StopToFileInPlace)->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
