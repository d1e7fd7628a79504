// Makes the recogniser's corpus from a course's speaking material: every English phrase in
// several espeak-ng voices and speeds, the Russian of the translations, English sentences
// near the phrases, single words of minimal pairs; and lists silence and noise takes, which
// the corpus reader makes itself. Writes into the output folder:
//   sets.tsv   set<TAB>phrase: the phrases each take is heard against, in order
//   takes.tsv  take<TAB>set<TAB>expected phrase or -1<TAB>kind<TAB>noise level<TAB>voice<TAB>text
// Run in the course folder: make-voice-corpus ESPEAK-NG NEAR-SENTENCES MINIMAL-PAIRS OUTPUT

#include "GuessedWordsCheck.h"
#include "PhraseWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <tuple>

namespace {

// The name goes to espeak-ng's -v and the speed to its -s, which counts words a minute.
struct Voice {
    QString name;
    int speed;
};

// Four voices at two speeds each. The position in this list also picks a take's noise level, so
// reordering it changes which voice is heard with which noise.
const std::vector<Voice> PhraseVoices{{"en-gb", 140},   {"en-gb", 175},   {"en-us+f3", 140}, {"en-us+f3", 175},
                                      {"en+m3", 140},   {"en+m3", 175},   {"en-gb+f4", 140}, {"en-gb+f4", 175}};
const std::vector<Voice> NearVoices{{"en-us", 160}, {"en-gb+f4", 150}};
const std::vector<Voice> PairVoices{{"en-gb", 150}, {"en-us+f3", 150}, {"en+m3", 150}};
const Voice RussianVoice{"ru", 160};

// Spoken takes stay within levels 0 to 2. Level 3 is given only to one of the noise rows added in
// main, which has no speech in it.
constexpr int NoiseLevels = 3; // none, low, high: spread over a phrase's takes

// One call of espeak-ng still to be made: the WAV file's name within the output folder, who
// speaks, and the words.
struct Speech {
    QString file;
    Voice voice;
    QString text;
};

// One line of takes.tsv. Silence and noise rows leave the take and the voice empty and carry their
// length in seconds as the text.
struct Row {
    QString take;
    QString set;
    // Counts from 0 within the phrases of the row's set, in the order in which sets.tsv lists
    // them; -1 means that none of them is said.
    int expected = -1;
    QString kind;
    int noise = 0;
    QString voice;
    QString text;
};

// A tab or a line break inside a text would split its row, and the corpus reader refuses a line of
// takes.tsv that has not exactly seven columns. The text is taken by value, so the caller's own
// stays as it is.
QString field(QString text)
{
    return text.replace(u'\t', u' ').replace(u'\n', u' ');
}

// Lines "a<TAB>b" of a data file, comments left out.
std::vector<QStringList> dataLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make-voice-corpus: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    std::vector<QStringList> lines;
    while (!file.atEnd()) {
        // Trimming takes off the line's end, and also spaces and tabs at both ends, so an indented
        // comment is still seen as one.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.push_back(line.split(u'\t'));
    }
    return lines;
}

// espeak-ng, a few at a time, each reading its text from standard input.
bool speakAll(const QString &speaker, const std::vector<Speech> &speech, const QDir &output)
{
    // Holds pointers into the caller's list, which must therefore stay unchanged until this
    // function returns.
    std::deque<const Speech *> waiting;
    for (const Speech &one : speech) {
        // A file already there is kept. Its name holds the voice, the speed and the text's hash,
        // so a change to one of them asks for another file.
        if (!QFileInfo::exists(output.filePath(one.file)))
            waiting.push_back(&one);
    }
    // At least two, even where Qt reports a single thread.
    const int atOnce = std::max(2, QThread::idealThreadCount());
    std::vector<std::pair<std::unique_ptr<QProcess>, const Speech *>> running;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && int(running.size()) < atOnce) {
            const Speech *next = waiting.front();
            waiting.pop_front();
            auto espeak = std::make_unique<QProcess>();
            // The sound goes to a .part file first. The final name appears only after espeak-ng
            // has ended well, so a run broken off halfway leaves nothing that the check for
            // existing files would take for a finished recording.
            espeak->start(speaker, {QStringLiteral("-v"), next->voice.name, QStringLiteral("-s"),
                                    QString::number(next->voice.speed), QStringLiteral("-w"),
                                    output.filePath(next->file + QStringLiteral(".part")), QStringLiteral("--stdin")});
            espeak->write(next->text.toUtf8());
            // With --stdin espeak-ng reads until its input ends; left open, the channel would keep
            // it waiting until the time limit below.
            espeak->closeWriteChannel();
            running.emplace_back(std::move(espeak), next);
        }
        // Waits for the oldest process while the others go on working, then the outer loop fills
        // the place that has come free. Both names refer into the front element, so they must not
        // be used after the erase.
        auto &[espeak, spoken] = running.front();
        if (!espeak->waitForFinished(60000) || espeak->exitCode() != 0) {
            std::fprintf(stderr, "make-voice-corpus: espeak-ng failed on \"%s\": %s\n", qPrintable(spoken->text),
                         espeak->readAllStandardError().constData());
            // Leaving here destroys the processes still running, and QProcess kills its program
            // when it is destroyed.
            return false;
        }
        const QString part = output.filePath(spoken->file + QStringLiteral(".part"));
        if (!QFile::rename(part, output.filePath(spoken->file))) {
            std::fprintf(stderr, "make-voice-corpus: cannot rename %s\n", qPrintable(part));
            return false;
        }
        running.erase(running.begin());
    }
    return true;
}

// Turns {"en-us+f3", 175} into "en-us-f3-175", used both in file names and in the voice column, by
// which the tests look takes up.
QString voiceTag(const Voice &voice)
{
    return QString(voice.name).replace(u'+', u'-') + u'-' + QString::number(voice.speed);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: make-voice-corpus ESPEAK-NG NEAR-SENTENCES MINIMAL-PAIRS OUTPUT\n");
        return 2;
    }
    const QString speaker = QString::fromLocal8Bit(argv[1]);
    const std::vector<QStringList> near = dataLines(QString::fromLocal8Bit(argv[2]));
    const std::vector<QStringList> pairs = dataLines(QString::fromLocal8Bit(argv[3]));
    QDir output(QString::fromLocal8Bit(argv[4]));
    output.mkpath(QStringLiteral("."));

    std::vector<std::pair<QString, QStringList>> sets;
    std::vector<Speech> speech;
    std::vector<Row> rows;
    // Adds the recording to be made and its row together, so both name the same file; nothing is
    // spoken until speakAll. The sixth phrase of classroom.txt gives "classroom-06-en-gb-175-",
    // then the hash in hexadecimal and ".wav".
    const auto addSpeech = [&](const QString &set, const QString &kind, int expected, const Voice &voice,
                               const QString &text, int noise, const QString &stem) {
        // The text's hash in the name: a phrase written anew is spoken anew, not taken from the cache.
        const QString file = QStringLiteral("%1-%2-%3.wav").arg(stem, voiceTag(voice)).arg(qHash(text), 0, 16);
        speech.push_back({file, voice, text});
        rows.push_back({file, set, expected, kind, noise, voiceTag(voice), text});
    };

    const std::vector<SpeakingMaterial> materials = speakingMaterialOfCourse();
    if (materials.empty()) {
        std::fprintf(stderr, "make-voice-corpus: no speaking exercises in %s\n", qPrintable(QDir::currentPath()));
        return 1;
    }
    for (const SpeakingMaterial &material : materials) {
        // Only Windows takes a backslash for a folder separator, so it is turned round before the
        // file name is cut out. The bare name, such as "classroom.txt", is the set's name in both
        // tables.
        const QString set = QFileInfo(QString(material.file).replace(u'\\', u'/')).fileName();
        const QString stem = QFileInfo(set).completeBaseName();
        QStringList phrases;
        for (const Utterance &english : material.english)
            phrases.push_back(english.words);
        for (qsizetype i = 0; i < phrases.size(); ++i) {
            // Words are counted as the recogniser counts them: "ice-cream" makes two and is
            // therefore a phrase.
            const QString kind = phraseWords(phrases[i]).size() > 1 ? QStringLiteral("phrase") : QStringLiteral("word");
            // The level moves on by one with each voice and each phrase. The first phrase gets 0,
            // 1, 2, 0, 1, 2, 0, 1 over the eight voices and the second starts at 1, so over three
            // phrases a voice meets all three levels.
            for (std::size_t v = 0; v < PhraseVoices.size(); ++v)
                addSpeech(set, kind, int(i), PhraseVoices[v], phrases[i], int((v + std::size_t(i)) % NoiseLevels),
                          QStringLiteral("%1-%2").arg(stem).arg(i + 1, 2, 10, QLatin1Char('0')));
        }
        // Heard against the English phrases of the same exercise, where no answer is right. The
        // noise alternates between none and low.
        for (qsizetype i = 0; i < qsizetype(material.russian.size()); ++i)
            addSpeech(set, QStringLiteral("russian"), -1, RussianVoice, material.russian[std::size_t(i)].words,
                      int(i % 2), QStringLiteral("%1-%2-ru").arg(stem).arg(i + 1, 2, 10, QLatin1Char('0')));
        int nearNumber = 0;
        for (const QStringList &line : near) {
            // The first column must equal the set's name exactly; a line that names no exercise
            // adds no take.
            if (line.value(0) != set)
                continue;
            // Counted from 1 within each exercise, so the first sentence gets noise 1 and 2 from
            // the two voices, the second 2 and 0.
            ++nearNumber;
            for (std::size_t v = 0; v < NearVoices.size(); ++v)
                addSpeech(set, QStringLiteral("near"), -1, NearVoices[v], line.value(1), int((v + nearNumber) % NoiseLevels),
                          QStringLiteral("%1-near%2").arg(stem).arg(nearNumber, 2, 10, QLatin1Char('0')));
        }
        // No speech is queued for these rows: an empty file name tells the corpus reader to make
        // the take from the seconds and the noise level.
        for (const auto &[kind, noise, seconds] :
             {std::tuple{"silence", 0, 2}, {"silence", 1, 3}, {"noise", 2, 2}, {"noise", 3, 3}})
            rows.push_back({QString(), set, -1, QString::fromLatin1(kind), noise, QString(),
                            QString::number(seconds)});
        sets.emplace_back(set, phrases);
    }
    for (const QStringList &pair : pairs) {
        const QString set = QStringLiteral("pair:%1").arg(pair.join(u'-'));
        // Each word of the line is spoken in turn and heard against the whole line, so its own
        // column is the answer expected.
        for (qsizetype i = 0; i < pair.size(); ++i) {
            for (const Voice &voice : PairVoices)
                addSpeech(set, QStringLiteral("pair"), int(i), voice, pair[i], 0, QStringLiteral("pair-%1").arg(pair[i]));
        }
        sets.emplace_back(set, pair);
    }

    // The tables come last, so a run that fails in speaking leaves those of an earlier run
    // untouched.
    if (!speakAll(speaker, speech, output))
        return 1;

    QFile setsFile(output.filePath(QStringLiteral("sets.tsv")));
    QFile takesFile(output.filePath(QStringLiteral("takes.tsv")));
    if (!setsFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || !takesFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make-voice-corpus: cannot write into %s\n", qPrintable(output.path()));
        return 1;
    }
    // The streams are declared after their files and so destroyed before them, which flushes the
    // last lines while the files are still open.
    QTextStream setsOut(&setsFile);
    for (const auto &[set, phrases] : sets) {
        // The order of these lines is the numbering that the expected column of takes.tsv refers
        // to.
        for (const QString &phrase : phrases)
            setsOut << set << '\t' << field(phrase) << '\n';
    }
    QTextStream takesOut(&takesFile);
    for (const Row &row : rows)
        takesOut << row.take << '\t' << row.set << '\t' << row.expected << '\t' << row.kind << '\t' << row.noise << '\t'
                 << row.voice << '\t' << field(row.text) << '\n';
    return 0;
}
