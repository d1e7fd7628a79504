// A program that records the default input into a file until it is ended from outside,
// for the test of a recording cut off by the end of its process:
//   recording_child <host path>
// It prints "recorded" once a second of sound has been written into the file.

#include "AudioServer.h"
#include "SoundRecorder.h"
#include "WavWriter.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: recording_child <host path>\n");
        return 2;
    }
    platform::AudioServer server;
    server.connectToServer();
    platform::SoundRecorder recorder(server);
    auto file = platform::WavWriter::begin(QString::fromLocal8Bit(argv[1]), platform::SoundRecorder::SampleRate,
                                           platform::SoundRecorder::Channels);
    if (!file) {
        std::fprintf(stderr, "recording_child: %s\n", qPrintable(file.error()));
        return 1;
    }
    QObject::connect(&recorder, &platform::SoundRecorder::level, [&recorder] {
        static bool said = false;
        if (!said && recorder.recordedFrames() >= platform::SoundRecorder::SampleRate) {
            said = true;
            std::printf("recorded\n");
            std::fflush(stdout);
        }
    });
    QObject::connect(&recorder, &platform::SoundRecorder::failed, [](const QString &reason) {
        std::fprintf(stderr, "recording_child: %s\n", qPrintable(reason));
        QCoreApplication::exit(1);
    });
    recorder.start(std::move(file).value());
    return application.exec();
}
