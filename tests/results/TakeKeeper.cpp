// A pupil's session that keeps takes of one phrase, again and again, for the test of two
// sessions of one pupil writing one recording at once:
//   take_keeper <recording's host path> <phrase> <takes>
// Each take is `phrase` × 1000 in every sample, a second long. Exits with 1 when a take
// could not be kept, the reason on standard error.

#include "PupilRecording.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: take_keeper <host path> <phrase> <takes>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int phrase = std::atoi(argv[2]);
    const int takes = std::atoi(argv[3]);
    const std::vector<std::int16_t> voice(platform::SoundRecorder::SampleRate, static_cast<std::int16_t>(phrase * 1000));
    PupilRecording recording(path);
    for (int i = 0; i < takes; ++i) {
        auto take = recording.beginTake(phrase);
        if (!take) {
            std::fprintf(stderr, "take %d: %s\n", i, qPrintable(take.error()));
            return 1;
        }
        const QString takeFile = take.value()->hostPath();
        if (!take.value()->append(voice.data(), static_cast<std::int64_t>(voice.size())) || !take.value()->commit()) {
            std::fprintf(stderr, "take %d: not written\n", i);
            return 1;
        }
        const auto kept = recording.keepTake(phrase, takeFile);
        if (!kept) {
            std::fprintf(stderr, "take %d: %s\n", i, qPrintable(kept.error()));
            return 1;
        }
    }
    return 0;
}
