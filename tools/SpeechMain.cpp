// Speaks the phrases of a material file into the sounds it names, so that a course
// author's text is the one source of its sounds:
//   MirvellSpeech <espeak-ng> text|words|sentences <material file> <folder for the sounds>
// "text" is a text phrase by phrase (the phrase's English into its sound, in an English
// voice, and its Russian translation into the translation's sound, in a Russian voice),
// "words" a vocabulary (the word into its sound), "sentences" the sentences that an
// exercise assembles from their words (the sentence into its sound). The file is read as
// the exercise modules read it, so a material file that they would refuse fails the build,
// with the same message.
//
// Where espeak-ng misreads a word ("close" the verb said as the adjective), a file
// pronunciation.txt beside the material says how to speak it: lines of
//   shown words<TAB>spoken form
// whose spoken form takes the place of the shown words wherever they stand in a phrase; it
// may give phonemes between double square brackets, as espeak-ng reads them:
//   Close the window	[[kl'oUz]] the window
// The pupil still sees the shown words; only the sound follows the spoken form.

#include "MaterialText.h"
#include "PhraseText.h"
#include "ScrambledSentences.h"
#include "Vocabulary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct Utterance {
    QString words;
    QString sound; // the file name; empty when there is none to make
    QString voice; // of espeak-ng
};
using Speech = std::vector<Utterance>;

const QString English = QStringLiteral("en-gb");
const QString Russian = QStringLiteral("ru");

common::Expected<Speech> speechOf(const QString &format, const QByteArray &bytes, const QString &name)
{
    Speech speech;
    if (format == u"text") {
        const auto phrases = readPhraseText(bytes, name);
        if (!phrases)
            return common::Expected<Speech>::failure(phrases.error());
        for (const Phrase &phrase : phrases.value()) {
            speech.push_back({phrase.english, phrase.sound, English});
            speech.push_back({phrase.russian, phrase.russianSound, Russian});
        }
    } else if (format == u"words") {
        const auto cards = readVocabulary(bytes, name);
        if (!cards)
            return common::Expected<Speech>::failure(cards.error());
        for (const WordCard &card : cards.value())
            speech.push_back({card.word, card.sound, English});
    } else if (format == u"sentences") {
        const auto exercise = readScrambledSentences(bytes, name);
        if (!exercise)
            return common::Expected<Speech>::failure(exercise.error());
        for (const ScrambledSentence &sentence : exercise.value().sentences)
            speech.push_back({sentence.sentence(), sentence.sound, English});
    } else {
        return common::Expected<Speech>::failure(QStringLiteral("unknown format %1").arg(format));
    }
    return speech;
}

// The shown words and their spoken forms of the pronunciation file in `folder`, the
// longest shown words first; none when there is no such file.
using Pronunciations = std::vector<std::pair<QString, QString>>;

common::Expected<Pronunciations> pronunciationsIn(const QDir &folder)
{
    using Result = common::Expected<Pronunciations>;
    QFile file(folder.filePath(QStringLiteral("pronunciation.txt")));
    if (!file.exists())
        return Pronunciations{};
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    const auto lines = decodeMaterialText(file.readAll(), file.fileName());
    if (!lines)
        return Result::failure(lines.error());
    Pronunciations pronunciations;
    for (const MaterialTextLine &line : lines.value()) {
        const QString text = line.text.trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList columns = text.split(u'\t', Qt::SkipEmptyParts);
        if (columns.size() != 2)
            return Result::failure(materialLineProblem(file.fileName(), line.number,
                                                       QStringLiteral("нужны два столбца: слова и как их произносить")));
        pronunciations.emplace_back(columns[0].trimmed(), columns[1].trimmed());
    }
    std::stable_sort(pronunciations.begin(), pronunciations.end(),
                     [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return pronunciations;
}

QString spoken(QString words, const Pronunciations &pronunciations)
{
    for (const auto &[shown, said] : pronunciations)
        words.replace(shown, said);
    return words;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: MirvellSpeech <espeak-ng> text|words|sentences <material file> <folder for the sounds>\n");
        return 2;
    }
    const QString &speaker = arguments[1];
    QFile material(arguments[3]);
    if (!material.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[3]), qPrintable(material.errorString()));
        return 1;
    }
    const auto speech = speechOf(arguments[2], material.readAll(), arguments[3]);
    if (!speech) {
        std::fprintf(stderr, "%s\n", qPrintable(speech.error()));
        return 1;
    }
    const auto pronunciations = pronunciationsIn(QFileInfo(arguments[3]).dir());
    if (!pronunciations) {
        std::fprintf(stderr, "%s\n", qPrintable(pronunciations.error()));
        return 1;
    }
    const QDir output(arguments[4]);
    for (const auto &[shownWords, sound, voice] : speech.value()) {
        const QString words = voice == English ? spoken(shownWords, pronunciations.value()) : shownWords;
        if (sound.isEmpty())
            continue;
        const QString target = output.filePath(QString(sound).replace(u'\\', u'/'));
        QDir().mkpath(QFileInfo(target).path());
        QProcess espeak;
        espeak.start(speaker, {QStringLiteral("-v"), voice, QStringLiteral("-w"), target, words});
        if (!espeak.waitForFinished(60000) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0
            || !QFileInfo(target).isFile()) {
            std::fprintf(stderr, "%s: could not speak \"%s\" into %s: %s\n", qPrintable(arguments[3]),
                         qPrintable(words), qPrintable(target), espeak.readAllStandardError().constData());
            return 1;
        }
    }
    return 0;
}
