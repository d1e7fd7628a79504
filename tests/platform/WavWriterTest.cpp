// Writing a WAV file out of sight and putting it in place whole: what the folder holds at
// each moment, the cue points the file carries, and what a failure leaves.

#include "WavWriter.h"

#include "FileSizeLimit.h"
#include "TemporaryCourse.h"
#include "ToneFile.h"

#include <QDir>
#include <QFile>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <numeric>

using namespace platform;

namespace {

// Gives each test a fresh course with one pupil folder, and the means to look at it from outside:
// folder() for the names, samplesOf() for the sound. Tests check the result through these and not
// through the writer itself.
class WavWriterTest : public ::testing::Test {
protected:
    WavWriterTest() { course.makeFolder(QStringLiteral("Pupils/Ivanov")); }

    QString pupilFile(const QString &name = QStringLiteral("S1_3.wav")) const
    {
        return course.filePath(QStringLiteral("Pupils/Ivanov/") + name);
    }
    QStringList folder() const
    {
        // Hidden files are listed too, so a half-written file under a dotted name would show up
        // and fail the comparison.
        return QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).entryList(QDir::Files | QDir::Hidden);
    }
    // A failed begin is reported here and gives null, so callers check the pointer with
    // ASSERT_TRUE before using it. The sound is always 16000 Hz mono.
    std::unique_ptr<WavWriter> begin(const std::vector<WavCue> &cues = {}) const
    {
        auto writer = WavWriter::begin(pupilFile(), 16000, 1, cues);
        EXPECT_TRUE(writer.ok()) << qPrintable(writer ? QString() : writer.error());
        return writer ? std::move(writer).value() : nullptr;
    }
    // Samples that differ from their neighbours, so a lost, doubled or shifted one shows:
    // ramp(500) is 0, 1, ... 499. The last value must fit 16 bits, so from + count may not exceed
    // 32768.
    static std::vector<std::int16_t> ramp(int count, int from = 0)
    {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
        std::iota(samples.begin(), samples.end(), static_cast<std::int16_t>(from));
        return samples;
    }
    // A file that cannot be opened as sound gives an empty vector. Channels stay interleaved,
    // hence frames times channels for the size.
    static std::vector<std::int16_t> samplesOf(const QString &path)
    {
        SF_INFO info{};
        SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        if (!file)
            return {};
        std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_short(file, samples.data(), info.frames);
        sf_close(file);
        return samples;
    }

    TemporaryCourse course;
};

} // namespace

TEST_F(WavWriterTest, TheFileTakesItsNameWholeOnlyWhenCommitted)
{
    course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "the earlier recording");
    // The cue starting with 2 comes before the one starting with 1, so the comparison after the
    // commit also shows that the given order is kept and not sorted.
    auto writer = begin({{2, 0}, {1, 300}});
    ASSERT_TRUE(writer);
    const auto samples = ramp(500);
    ASSERT_TRUE(writer->append(samples.data(), 500).ok());
    // Meanwhile the folder shows the earlier file alone, as it was.
    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), "the earlier recording");

    ASSERT_TRUE(writer->commit().ok());
    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
    const auto info = inspectChangingWavFile(pupilFile(), QStringLiteral("S1_3.wav"));
    ASSERT_TRUE(info.ok()) << qPrintable(info.error());
    EXPECT_EQ(info.value().sampleRate, 16000);
    EXPECT_EQ(info.value().channels, 1);
    EXPECT_EQ(info.value().frames, 500);
    EXPECT_EQ(info.value().cues, (std::vector<WavCue>{{2, 0}, {1, 300}}));
    EXPECT_EQ(samplesOf(pupilFile()), samples);
}

TEST_F(WavWriterTest, AWriterDroppedBeforeItsCommitLeavesTheFolderAsItWas)
{
    course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "the earlier recording");
    {
        // The inner block ends the writer's life before the folder is examined; commit is not
        // called on the way.
        auto writer = begin();
        ASSERT_TRUE(writer);
        const auto samples = ramp(100);
        ASSERT_TRUE(writer->append(samples.data(), 100).ok());
    }
    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), "the earlier recording");
}

TEST_F(WavWriterTest, ASectionOfAnotherFileIsCopiedIn)
{
    writeToneWav(pupilFile(QStringLiteral("old.wav")), 100, 16000);
    const auto old = samplesOf(pupilFile(QStringLiteral("old.wav")));
    auto writer = begin();
    ASSERT_TRUE(writer);
    // The pair is a start and a count, not a start and an end: {200, 1000} takes samples 200 to
    // 1199. The source has 1600, 100 ms at 16000, so the section lies well inside it.
    ASSERT_TRUE(writer->appendSection(pupilFile(QStringLiteral("old.wav")), {200, 1000}).ok());
    ASSERT_TRUE(writer->commit().ok());
    EXPECT_EQ(samplesOf(pupilFile()), std::vector<std::int16_t>(old.begin() + 200, old.begin() + 1200));
}

TEST_F(WavWriterTest, AFileThatCannotBeCopiedInIsSaidSo)
{
    course.writeFile(QStringLiteral("Pupils/Ivanov/old.wav"), "not a sound");
    writeToneWav(pupilFile(QStringLiteral("stereo.wav")), 100, 16000, 2);
    auto writer = begin();
    ASSERT_TRUE(writer);
    ::testing::internal::CaptureStderr();
    // Three causes, one message: no sound at all, a readable sound with two channels where the
    // writer has one, and no file. The same writer is asked each time, so one refusal does not
    // change the answer to the next.
    for (const QString &source : {QStringLiteral("old.wav"), QStringLiteral("stereo.wav"), QStringLiteral("gone.wav")}) {
        const auto copied = writer->appendSection(pupilFile(source), {});
        ASSERT_FALSE(copied.ok()) << qPrintable(source);
        EXPECT_EQ(copied.error(), QStringLiteral("прежняя запись не читается"));
    }
    ::testing::internal::GetCapturedStderr();
}

TEST_F(WavWriterTest, AFullDiskStopsTheWritingAndKeepsTheEarlierFile)
{
    course.writeFile(QStringLiteral("Pupils/Ivanov/S1_3.wav"), "the earlier recording");
    auto writer = begin({{1, 0}});
    ASSERT_TRUE(writer);
    const auto samples = ramp(16000);
    ::testing::internal::CaptureStderr();
    {
        // 8000 samples are 16000 bytes and fit under the limit of 20000; the second 8000 would
        // bring the file to 32000. The block lifts the limit again before the folder is examined.
        const ScopedFileSizeLimit full(20000);
        const auto first = writer->append(samples.data(), 8000);
        EXPECT_TRUE(first.ok());
        const auto second = writer->append(samples.data(), 8000);
        ASSERT_FALSE(second.ok());
        EXPECT_EQ(second.error(), QStringLiteral("на диске нет места"));
        // Once failed, never committed: a file cut short must not take the pupil's name.
        EXPECT_FALSE(writer->append(samples.data(), 1).ok());
        // commit repeats the reason of the failed append, so a caller that looks only at the
        // commit still learns why.
        const auto committed = writer->commit();
        ASSERT_FALSE(committed.ok());
        EXPECT_EQ(committed.error(), QStringLiteral("на диске нет места"));
    }
    // The writer must be gone before the folder is listed, so that anything it leaves behind on
    // destruction is seen.
    writer.reset();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(folder(), QStringList{"S1_3.wav"});
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Ivanov/S1_3.wav")), "the earlier recording");
}

TEST_F(WavWriterTest, AFolderThatIsMissingOrGoesAwayIsSaidSo)
{
    ::testing::internal::CaptureStderr();
    // A folder missing from the start is refused by begin itself, before any sample is taken.
    const auto nowhere = WavWriter::begin(course.filePath(QStringLiteral("Pupils/Nobody/S1_3.wav")), 16000, 1);
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(nowhere.error(), QStringLiteral("папка не найдена"));

    auto writer = begin();
    ASSERT_TRUE(writer);
    const auto samples = ramp(100);
    ASSERT_TRUE(writer->append(samples.data(), 100).ok());
    // The folder vanishes while the writer is open, so the loss can come to light only at the
    // commit, the step that needs the name.
    ASSERT_TRUE(QDir(course.filePath(QStringLiteral("Pupils/Ivanov"))).removeRecursively());
    const auto committed = writer->commit();
    ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(committed.ok());
    EXPECT_EQ(committed.error(), QStringLiteral("папка не найдена"));
    // The failed commit must not bring the folder back just to place the file.
    EXPECT_FALSE(QFile::exists(pupilFile()));
}
