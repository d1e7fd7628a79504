/*
 * Builds a WAV file in memory, half a second of silent 16-bit mono sound, and saves it under the
 * name in FileRes1; an empty name writes nothing.
 */
#include "PupilRecording.h"

#include "CoursePath.h"
#include "ShortStringText.h"

#include <QDataStream>
#include <QSaveFile>

#include <cstdio>

bool writePupilRecording(const TRecReport &record)
{
    const QString name = platform::textOf(record.FileRes1);
    if (name.isEmpty())
        return false;
    constexpr quint32 SampleRate = 8000;
    constexpr quint32 Samples = SampleRate / 2;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // QDataStream is big-endian by default, while WAV numbers are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size omits its first 8 bytes: 4000 samples give 36 + 8000 = 8036.
    out << quint32(36 + Samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << SampleRate << quint32(SampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(Samples * 2);
    wav.append(QByteArray(Samples * 2, '\0'));

    // QSaveFile replaces an earlier recording only on commit().
    QSaveFile file(platform::hostPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit()) {
        std::fprintf(stderr, "%s: cannot write the pupil's recording: %s\n", qPrintable(name), qPrintable(file.errorString()));
        return false;
    }
    return true;
}
