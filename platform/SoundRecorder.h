#pragma once

#include "Expected.h"
#include "PulseStream.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct pa_context;
struct pa_operation;
struct pa_server_info;
struct pa_source_info;
struct pa_stream;

namespace platform {

class AudioServer;
class PulseConnection;
class WavWriter;

// Records the pupil's voice from the default input into a WAV file without holding the
// window: the samples come from the connection's own thread and are written on the
// user-interface thread, the signals come there too. The file is a WavWriter, so nothing
// shows under its name until the recording has stopped and been put in place whole; a
// recording that fails (no device, the device or the server gone, the disk full) puts
// nothing in place, and the file that had the name stays as it was; so does one whose
// input goes away, is suspended or is moved to another device while it runs.
class SoundRecorder : public QObject {
    Q_OBJECT

public:
    // What the recorder asks the server for: 16-bit mono, as speech needs, the server
    // converting from whatever the device gives.
    static constexpr int SampleRate = 16000;
    static constexpr int Channels = 1;
    // The longest recording at one go.
    static constexpr std::chrono::seconds TakeLimit{60};
    static constexpr std::int64_t TakeFrameLimit = SampleRate * TakeLimit.count();

    enum class Input { Unknown, Present, Missing };

    explicit SoundRecorder(AudioServer &server, QObject *parent = nullptr);
    ~SoundRecorder() override;

    // Records into `file` after what it holds already, at most `frameLimit` frames; then
    // it stops by itself. While the server is being connected to, the recording waits.
    void start(std::unique_ptr<WavWriter> file, std::int64_t frameLimit = TakeFrameLimit);
    // Ends the recording and puts the file in place: `finished`, or `failed`.
    void stop();
    // Ends the recording and drops it; nothing is signalled.
    void cancel();

    bool isRecording() const { return m_file != nullptr; }
    std::int64_t recordedFrames() const { return m_recordedFrames; }
    std::chrono::milliseconds recorded() const
    {
        return std::chrono::milliseconds(m_recordedFrames * 1000 / SampleRate);
    }

    // Asks the server, once it is connected to, whether it has an input to record from:
    // `inputUnavailable` follows when it has none.
    void checkInput();
    // Whether the server has an input to record from, as far as is known yet.
    Input input() const { return m_input; }

signals:
    void started(); // the first samples were captured
    // How loud the latest samples were: their peak, 0 (silence) to 1 (full scale).
    void level(double peak);
    void finished(const QString &hostPath, std::int64_t frames, bool reachedLimit);
    // Nothing was put in place. The reason is Russian, for the pupil.
    void failed(const QString &reason);
    // There is nothing to record from: no server, or no input device. Said once.
    void inputUnavailable(const QString &reason);
    // The input went away, was suspended or was moved to another device while recording:
    // the recording stopped and nothing of it was put in place. The text is for the pupil.
    void inputLost(const QString &message);

private:
    struct Capture;

    void connectStream();
    void release();
    void takeCaptured();
    void append(const std::vector<std::int16_t> &samples);
    void finish(bool reachedLimit);
    void abandon(const QString &reason);
    void loseInput();
    void failLater(const QString &reason, bool inputMissing);
    void takeEvent(int event);
    void takeFailure(int error);
    void setInput(Input input, const QString &reason = {});
    void onServerReady();
    void onServerUnavailable(const QString &reason);
    void askForInput();
    void cancelInputQuestion();

    static void onReadable(pa_stream *stream, std::size_t bytes, void *data);
    static void onMoved(pa_stream *stream, void *data);
    static void onSuspended(pa_stream *stream, void *data);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *data);
    static void onSourceInfo(pa_context *context, const pa_source_info *info, int last, void *data);

    AudioServer &m_server;
    std::shared_ptr<PulseConnection> m_connection;
    std::unique_ptr<Capture> m_capture;
    PulseStream m_stream; // declared after the capture, so that it is closed before the capture is freed
    std::unique_ptr<WavWriter> m_file; // set while recording or waiting for the server
    std::int64_t m_frameLimit = 0;
    std::int64_t m_recordedFrames = 0;
    Input m_input = Input::Unknown;
    bool m_inputWanted = false;
    bool m_inputAsked = false;
    bool m_serverLost = false;
    // The question to the server, and what its answers found so far: on the loop's thread,
    // or under its lock.
    pa_operation *m_inputQuestion = nullptr;
    bool m_sourceFound = false;
};

// Tests install a function that stands for the input device: each recording takes the
// samples it returns (16-bit mono at SampleRate) as captured at once, then waits to be
// stopped; a failure is a device that cannot be recorded from, with its reason. No server
// is connected to for recording while it is installed.
std::function<common::Expected<std::vector<std::int16_t>>()> &soundRecorderBackend();

} // namespace platform
