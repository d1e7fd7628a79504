/*
 * Reads the corpus folder's two tables into memory and turns a row of them into samples on
 * request. Reading the tables opens no recording; that happens each time a take is asked for, so
 * an unreadable recording shows only then, as a take without samples. Rows and phrases meet
 * through the set's name, and a row's expected number counts within that set's phrases.
 */
#include "VoiceCorpus.h"

#include "WavFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <random>

namespace {

// Peak of the uniform white noise of each level, as a share of full scale.
constexpr double NoisePeaks[] = {0.0, 0.01, 0.03, 0.1};
// At 22050 Hz this is 6615 samples on each side.
constexpr double RoomSeconds = 0.3;

std::vector<QStringList> tsvLines(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    std::vector<QStringList> lines;
    while (!file.atEnd()) {
        // Takes off only the line break. Trimming would also remove tabs at the end, and with them
        // empty last columns.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (!line.isEmpty())
            lines.push_back(line.split(u'\t'));
    }
    return lines;
}

} // namespace

common::Expected<VoiceCorpus> VoiceCorpus::read(const QString &folder)
{
    VoiceCorpus corpus;
    corpus.m_folder = folder;
    // Shared by both tables and looked at after both are read; tsvLines leaves it alone when it
    // succeeds.
    QString error;
    for (const QStringList &line : tsvLines(QDir(folder).filePath(QStringLiteral("sets.tsv")), error))
        corpus.m_sets[line.value(0)].push_back(line.value(1));
    for (const QStringList &line : tsvLines(QDir(folder).filePath(QStringLiteral("takes.tsv")), error)) {
        // The columns are used by position below, so their number must be right first.
        if (line.size() != 7)
            return common::Expected<VoiceCorpus>::failure(QStringLiteral("%1: a line of takes.tsv has %2 columns")
                                                               .arg(folder)
                                                               .arg(line.size()));
        corpus.m_takes.push_back(
            {line[0], line[1], line[2].toInt(), line[3], line[4].toInt(), line[5], line[6]});
    }
    if (!error.isEmpty())
        return common::Expected<VoiceCorpus>::failure(error);
    return corpus;
}

const CorpusTake *VoiceCorpus::find(const QString &file) const
{
    // The pointer handed back leads into m_takes and is good only as long as the corpus itself.
    const auto found = std::find_if(m_takes.begin(), m_takes.end(), [&](const CorpusTake &take) {
        return take.file == file;
    });
    return found == m_takes.end() ? nullptr : &*found;
}

SpokenTake VoiceCorpus::take(const CorpusTake &take) const
{
    SpokenTake made;
    std::vector<std::int16_t> speech;
    if (take.file.isEmpty()) {
        made.sampleRate = 22050;
        // A text of "2" makes 44100 zeros, before the room is added.
        speech.assign(std::size_t(take.text.toDouble() * made.sampleRate), 0);
    } else {
        const QString path = QDir(m_folder).filePath(take.file);
        const auto info = platform::inspectWavFile(path, take.file);
        const auto samples = info ? platform::readWavSamples(path, {}, take.file)
                                  : common::Expected<std::vector<std::int16_t>>::failure(info.error());
        // Nothing has been put into the result yet, so a failed reading or a recording with more
        // than one channel gives an empty take.
        if (!samples || info.value().channels != 1)
            return made;
        made.sampleRate = info.value().sampleRate;
        speech = samples.value();
    }
    const std::size_t room = std::size_t(RoomSeconds * made.sampleRate);
    made.samples.assign(room, 0);
    made.samples.insert(made.samples.end(), speech.begin(), speech.end());
    made.samples.insert(made.samples.end(), room, 0);

    const double peak = NoisePeaks[std::clamp(take.noise, 0, 3)] * 32767.0;
    if (peak > 0) {
        // Seeded from the row itself, so the noise repeats on every run. Silence and noise rows
        // have no file name; the set, the text and the level tell them apart.
        std::mt19937 generator(qHash(take.file + take.set + take.text + QString::number(take.noise)));
        std::uniform_real_distribution<double> noise(-peak, peak);
        // The noise covers the room as well as the speech. The sum is limited before the cast,
        // since a loud sample plus noise can leave the 16-bit range.
        for (std::int16_t &sample : made.samples)
            sample = std::int16_t(std::clamp(sample + noise(generator), -32768.0, 32767.0));
    }
    return made;
}
