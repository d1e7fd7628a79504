#pragma once

#include "DrillTest.h"

#include "Expected.h"
#include "PupilRecording.h"
#include "AudioServer.h"
#include "ScopedBackend.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// The fixture of the modules that record the pupil and play the recording back. The
// microphone is a test back end that hands over a "voice" of known samples; the speaker
// notes which sound, or which part of the recording, each request plays. The course has
// a vocabulary under Disk1/Sounds and a text under Disk1/Translate, each with its sounds.
class VoiceModulesTest : public DrillTest {
protected:
    using Samples = std::vector<std::int16_t>;
    using Microphone = std::function<common::Expected<Samples>()>;

    static const QString PupilFile;
    static const QString Words;
    static const QString Text;

    VoiceModulesTest();

    // "three.wav", or "S1_3.wav 24000+8000" for a part of a file.
    static QString describe(const platform::SoundRequest &request);

    // Every byte of the record but the result and FileRes2 stays as the shell handed it over.
    void expectResult(std::uint8_t kind, const QString &secondFile) const;

    QStringList pupilFolder() const;

    // The recording's samples, and its takes.
    Samples recorded() const;
    std::vector<Take> takes() const;

    // A recording with takes of the given phrases, each of `frames` samples of the phrase's
    // number times 1000.
    void writeRecording(std::initializer_list<int> phrases, int frames = 8000);

    QStringList played;
    // What the microphone hands over for the next take.
    int voiceFrames = 24000;
    std::int16_t voiceLevel = 1000;
    QString microphoneProblem;

private:
    platform::ScopedBackend<std::function<void(const platform::SoundRequest &)>> m_speaker;
    platform::ScopedBackend<Microphone> m_microphone;
};

// Waits until the microphone's voice has come in: the meter shows it.
void waitForTheVoice(QDialog *window);
