// From "play" to the first samples handed to the sound server, beside writing the same
// samples to the server directly through a stream of the same kind. Both go to a private
// PulseAudio daemon with a null sink, over connections that are already open.

#include "AudioServer.h"
#include "DirectConnection.h"
#include "SoundPlayer.h"

#include "PrivateSoundServer.h"
#include "ToneFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Rate = 22050;

// A stream written from samples already in memory, as plainly as the API allows: the
// floor of any player on this server.
class DirectWriter {
public:
    explicit DirectWriter(const QString &wav)
    {
        SF_INFO info{};
        SNDFILE *file = sf_open(QFile::encodeName(wav).constData(), SFM_READ, &info);
        m_samples.resize(static_cast<std::size_t>(info.frames));
        sf_readf_short(file, m_samples.data(), info.frames);
        sf_close(file);
    }

    // Nanoseconds from asking for a stream to the first samples written into it.
    qint64 firstWrite()
    {
        QElapsedTimer timer;
        timer.start();
        pa_threaded_mainloop_lock(m_loop);
        const pa_sample_spec spec{PA_SAMPLE_S16NE, Rate, 1};
        pa_stream *stream = pa_stream_new(m_context, "direct", &spec, nullptr);
        m_written = false;
        pa_stream_set_write_callback(stream, [](pa_stream *s, std::size_t bytes, void *self) {
            auto *writer = static_cast<DirectWriter *>(self);
            if (writer->m_written)
                return;
            const std::size_t size = std::min(bytes, writer->m_samples.size() * sizeof(short));
            pa_stream_write(s, writer->m_samples.data(), size, nullptr, 0, PA_SEEK_RELATIVE);
            writer->m_written = true;
            pa_threaded_mainloop_signal(writer->m_loop, 0);
        }, this);
        pa_buffer_attr buffer{static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(pa_usec_to_bytes(250'000, &spec)),
                              static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                              static_cast<std::uint32_t>(-1)};
        pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
        while (!m_written)
            pa_threaded_mainloop_wait(m_loop);
        const qint64 elapsed = timer.nsecsElapsed();
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        pa_threaded_mainloop_unlock(m_loop);
        return elapsed;
    }

private:
    std::vector<short> m_samples;
    DirectConnection m_server{"DirectWriter"};
    pa_threaded_mainloop *const m_loop = m_server.loop();
    pa_context *const m_context = m_server.context();
    bool m_written = false;
};

// Nanoseconds from play() to the player's report that its first samples went to the server.
qint64 firstPlayed(platform::SoundPlayer &player, const QString &wav)
{
    QEventLoop loop;
    const auto connection = QObject::connect(&player, &platform::SoundPlayer::started, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    player.play(wav);
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    QObject::disconnect(connection);
    player.stop();
    return elapsed;
}

void BM_PlayToFirstSamples(benchmark::State &state)
{
    PrivateSoundServer server;
    if (!server.isRunning()) {
        state.SkipWithError(qPrintable(server.problem()));
        return;
    }
    QTemporaryDir folder;
    const QString wav = folder.filePath(QStringLiteral("phrase.wav"));
    writeToneWav(wav, 2000, Rate);
    DirectWriter direct(wav);
    platform::AudioServer connection;
    connection.connectToServer();
    QSignalSpy ready(&connection, &platform::AudioServer::ready);
    if (!ready.wait(10000)) {
        state.SkipWithError("the player's connection did not come up");
        return;
    }
    platform::SoundPlayer player(connection);
    qint64 floor = 0, played = 0;
    for (auto _ : state) {
        floor += direct.firstWrite();
        played += firstPlayed(player, wav);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["direct_write_ms"] = 1e-6 * static_cast<double>(floor) / n;
    state.counters["player_ms"] = 1e-6 * static_cast<double>(played) / n;
    state.counters["ratio"] = static_cast<double>(played) / static_cast<double>(floor);
}
BENCHMARK(BM_PlayToFirstSamples)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
