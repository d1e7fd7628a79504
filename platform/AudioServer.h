#pragma once

#include "WavFile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct pa_context;

namespace platform {

class PulseConnection;

// The sound server as one window of the program sees it: connected to without waiting,
// shared by the window's players (and recorders), and closed with it. A machine without
// a server, or whose server goes away, leaves the window working without sound:
// `unavailable` says why, once for each connection. The next sound asked for then tries
// again (`reconnect`), so a server that was restarted is found without leaving the window.
class AudioServer : public QObject {
    Q_OBJECT

public:
    enum class State { Connecting, Ready, Unavailable };

    explicit AudioServer(QObject *parent = nullptr);
    ~AudioServer() override;

    // Begins to connect, and returns at once; sounds asked for meanwhile wait for it. A
    // window calls it once it is on the screen, so that showing it waits for nothing.
    void connectToServer();
    // Once unavailable, begins a new connection: `ready` or `unavailable` follows.
    void reconnect();
    // For a sound or a recording asked for: whether it can begin now. If not, it begins on
    // `ready`; a server that went away may be back, so it is connected to again first.
    bool prepare();

    State state() const { return m_state; }
    // Why there is no sound, in Russian for the pupil; empty unless unavailable.
    const QString &unavailableReason() const { return m_reason; }

    // The connection for a player or recorder; null in a test that installed a back end,
    // or when the system could not even begin to connect.
    std::shared_ptr<PulseConnection> connection() const { return m_connection; }

signals:
    void ready();
    void unavailable(const QString &reason);

private:
    static void onContextState(pa_context *context, void *server);
    void takeState(const pa_context *context, int contextState);
    void openConnection();

    std::shared_ptr<PulseConnection> m_connection;
    State m_state = State::Connecting;
    QString m_reason;
};

// Tests install a function that receives the host path of every sound a player is asked
// to play; the sound then counts as played at once, and no server is connected to.
std::function<void(const QString &hostPath)> &soundPlayerBackend();

// The same for tests that look at which part of a file plays: every request, whole.
struct SoundRequest {
    QString hostPath;
    SoundSection section;
};
std::function<void(const SoundRequest &request)> &soundRequestBackend();

// Whether a test has installed either of the two.
bool soundPlaysForATest();

} // namespace platform
