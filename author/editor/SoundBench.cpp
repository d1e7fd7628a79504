/*
 * Plays sound files and records new ones over one shared server connection, turning what the
 * player and recorder report into sentences sent through said. A recording is started and stopped
 * by the same call, and recorded is emitted when the recorder reports that it has finished, not
 * when stop is asked for.
 */
#include "SoundBench.h"

#include "AudioServer.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include <QDir>
#include <QFileInfo>

// The player and recorder are built on the server, so it is declared before them and destroyed
// after them.
SoundBench::SoundBench(QObject *parent)
    : QObject(parent),
      m_server(std::make_unique<platform::AudioServer>()),
      m_player(std::make_unique<platform::SoundPlayer>(*m_server)),
      m_recorder(std::make_unique<platform::SoundRecorder>(*m_server))
{
    connect(m_player.get(), &platform::SoundPlayer::failed, this, [this](const QString &, const QString &reason) {
        emit said(QStringLiteral("Звук не воспроизводится: %1.").arg(reason));
    });
    connect(m_recorder.get(), &platform::SoundRecorder::started, this,
            [this] { emit said(QStringLiteral("Идёт запись… Чтобы закончить, нажмите «Записать свой голос» ещё раз.")); });
    connect(m_recorder.get(), &platform::SoundRecorder::finished, this,
            [this](const QString &hostPath, std::int64_t frames) {
                // Frames become seconds with one decimal: two and a half times SampleRate frames
                // reads as 2.5.
                emit said(QStringLiteral("Записано %1 с.").arg(double(frames) / platform::SoundRecorder::SampleRate, 0, 'f', 1));
                emit recorded(hostPath);
            });
    connect(m_recorder.get(), &platform::SoundRecorder::failed, this,
            [this](const QString &reason) { emit said(QStringLiteral("Запись не удалась: %1.").arg(reason)); });
    connect(m_recorder.get(), &platform::SoundRecorder::inputLost, this, &SoundBench::said);
    // Connects last, when the handlers above are already in place to pass on failures.
    m_server->connectToServer();
}

// Defined here, where the platform classes are complete, as unique_ptr needs to delete them.
SoundBench::~SoundBench() = default;

void SoundBench::play(const QString &hostPath)
{
    if (!QFileInfo::exists(hostPath)) {
        emit said(QStringLiteral("Этого звука ещё нет: он будет озвучен при сохранении, или запишите свой голос."));
        return;
    }
    m_player->play(hostPath);
}

void SoundBench::toggleRecording(const QString &hostPath)
{
    // While a recording runs, the path passed in is ignored and the call just ends it.
    if (m_recorder->isRecording()) {
        m_recorder->stop();
        return;
    }
    // Playback stops first, so that it does not sound into the new recording.
    m_player->stop();
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    auto writer = platform::WavWriter::begin(hostPath, platform::SoundRecorder::SampleRate, platform::SoundRecorder::Channels);
    if (!writer) {
        emit said(QStringLiteral("Запись не удалась: %1").arg(writer.error()));
        return;
    }
    // The opened writer is handed over to the recorder, which owns it from here.
    m_recorder->start(std::move(writer).value());
}

bool SoundBench::isRecording() const
{
    return m_recorder->isRecording();
}
