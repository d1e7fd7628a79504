/*
 * Checks the verdicts on WAV files: which sounds pass, what a refusal says, and which figures are
 * read from a sound that passed. The table test makes a case's file, sends its path through
 * inspectWavFile and then, if the file is small enough, its bytes through inspectWavBytes, and
 * expects both to agree. The local helpers produce the cut, foreign and empty files that a plain
 * tone cannot stand for.
 */
#include "WavFile.h"

#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QFile>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Opening with WriteOnly empties the file. A call such as writeBytes(p, bytesOf(p).left(3000))
// still works, because the argument is read in full before the file is opened here.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAiff(const QString &path)
{
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    const short samples[100] = {};
    sf_write_short(file, samples, 100);
    sf_close(file);
}

struct WavCase {
    const char *what;
    std::function<void(const QString &path)> make; // null: the file is missing
    bool playable;
    const char *messagePart; // for the refused ones
};

} // namespace

TEST(WavFile, OnlyWholePlayableWavSoundsPass)
{
    TemporaryCourse course;
    const WavCase cases[] = {
        {"a mono tone", [](const QString &p) { writeToneWav(p, 300); }, true, ""},
        {"a stereo tone at 44.1 kHz", [](const QString &p) { writeToneWav(p, 200, 44100, 2); }, true, ""},
        {"a missing file", nullptr, false, "не найден"},
        {"an empty file", [](const QString &p) { writeBytes(p, {}); }, false, "не является файлом WAV"},
        {"a text under a .wav name", [](const QString &p) { writeBytes(p, "My name is Tom.\n"); }, false,
         "не является файлом WAV"},
        {"another sound format", writeAiff, false, "не является файлом WAV"},
        {"a file cut short in copying",
         [](const QString &p) {
             writeToneWav(p, 300);
             writeBytes(p, bytesOf(p).left(3000));
         },
         false, "обрезан"},
        {"only the header of a longer sound",
         [](const QString &p) {
             // In a plain PCM WAV the first 44 bytes are the RIFF header (12), the format chunk
             // (24) and the head of the data chunk (8), so the sizes promise samples that do not
             // follow.
             writeToneWav(p, 300);
             writeBytes(p, bytesOf(p).left(44));
         },
         false, "обрезан"},
        {"a sound of no samples", [](const QString &p) { writeToneWav(p, 0); }, false, "нет ни одного отсчёта"},
        {"nine channels", [](const QString &p) { writeToneWav(p, 50, 8000, 9); }, false, "каналов: 9"},
        {"a file of 100 MB",
         [](const QString &p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // 100 << 20 is 104857600 bytes, the 100 MB of the message. Resizing reaches that size
             // without building the content in memory.
             ASSERT_TRUE(file.resize(qint64(100) << 20));
         },
         false, "слишком велик: 100 МБ"},
    };
    int n = 0;
    for (const WavCase &c : cases) {
        // All cases share one course, so each gets a number of its own. The missing file, third in
        // the table, is sound3.wav, a name no other case creates.
        const QString path = course.filePath(QStringLiteral("sound%1.wav").arg(++n));
        if (c.make)
            c.make(path);
        const auto fromFile = inspectWavFile(path, QStringLiteral("звук.wav"));
        EXPECT_EQ(fromFile.ok(), c.playable) << c.what;
        // The expectation above does not stop the test, so error() is read only after checking
        // that there is one.
        if (!c.playable && !fromFile.ok()) {
            EXPECT_TRUE(fromFile.error().contains(QString::fromUtf8(c.messagePart))) << c.what << ": "
                                                                                     << qPrintable(fromFile.error());
            EXPECT_TRUE(fromFile.error().contains(QStringLiteral("«звук.wav»"))) << c.what;
        }
        // The bytes of the same file get the same verdict.
        if (c.make && QFile(path).size() < WavFileLimit) {
            // Files of WavFileLimit or more are left out, so bytesOf does not load them into
            // memory.
            const auto fromBytes = inspectWavBytes(bytesOf(path), QStringLiteral("звук.wav"));
            EXPECT_EQ(fromBytes.ok(), c.playable) << c.what;
            if (!fromBytes.ok() && !fromFile.ok()) {
                EXPECT_EQ(fromBytes.error(), fromFile.error()) << c.what;
            }
        }
    }
}

TEST(WavFile, TellsChannelsRateAndLength)
{
    TemporaryCourse course;
    writeToneWav(course.filePath(QStringLiteral("a.wav")), 1500, 16000, 2);
    const auto info = inspectWavFile(course.filePath(QStringLiteral("a.wav")), QStringLiteral("a.wav"));
    ASSERT_TRUE(info.ok()) << qPrintable(info.error());
    EXPECT_EQ(info.value().channels, 2);
    EXPECT_EQ(info.value().sampleRate, 16000);
    // A frame holds one sample for each channel: 1.5 s at 16000 is 24000 frames, though two
    // channels make 48000 samples.
    EXPECT_EQ(info.value().frames, 24000);
    EXPECT_EQ(info.value().length(), std::chrono::milliseconds(1500));
}

TEST(WavFile, ASoundChangedSinceItWasCheckedIsCheckedAgain)
{
    TemporaryCourse course;
    const QString path = course.filePath(QStringLiteral("a.wav"));
    writeToneWav(path, 300);
    // The whole file has to pass first. A verdict remembered by path alone would then answer for
    // the cut file too, and the test would catch it.
    ASSERT_TRUE(inspectWavFile(path, QStringLiteral("a.wav")).ok());
    writeBytes(path, bytesOf(path).left(1000));
    const auto cut = inspectWavFile(path, QStringLiteral("a.wav"));
    ASSERT_FALSE(cut.ok());
    EXPECT_TRUE(cut.error().contains(QStringLiteral("обрезан"))) << qPrintable(cut.error());
}
