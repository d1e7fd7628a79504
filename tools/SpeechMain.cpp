// Speaks the English of a material file into the sounds it names, so that a course
// author's text is the one source of its sounds:
//   MirvellSpeech <espeak-ng> text|words|sentences <material file> <folder for the sounds>
// "text" is a text phrase by phrase (the phrase's English into its sound), "words" a
// vocabulary (the word into its sound), "sentences" the sentences that an exercise
// assembles from their words (the sentence into its sound). The file is read as the exercise modules read it,
// so a material file that they would refuse fails the build, with the same message.

#include "PhraseText.h"
#include "ScrambledSentences.h"
#include "Vocabulary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Speech = std::vector<std::pair<QString, QString>>; // English, sound file name

platform::Expected<Speech> speechOf(const QString &format, const QByteArray &bytes, const QString &name)
{
    Speech speech;
    if (format == u"text") {
        const auto phrases = readPhraseText(bytes, name);
        if (!phrases)
            return platform::Expected<Speech>::failure(phrases.error());
        for (const Phrase &phrase : phrases.value())
            speech.emplace_back(phrase.english, phrase.sound);
    } else if (format == u"words") {
        const auto cards = readVocabulary(bytes, name);
        if (!cards)
            return platform::Expected<Speech>::failure(cards.error());
        for (const WordCard &card : cards.value())
            speech.emplace_back(card.word, card.sound);
    } else if (format == u"sentences") {
        const auto exercise = readScrambledSentences(bytes, name);
        if (!exercise)
            return platform::Expected<Speech>::failure(exercise.error());
        for (const ScrambledSentence &sentence : exercise.value().sentences)
            speech.emplace_back(sentence.sentence(), sentence.sound);
    } else {
        return platform::Expected<Speech>::failure(QStringLiteral("unknown format %1").arg(format));
    }
    return speech;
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
    const QDir output(arguments[4]);
    for (const auto &[english, sound] : speech.value()) {
        if (sound.isEmpty())
            continue;
        const QString target = output.filePath(QString(sound).replace(u'\\', u'/'));
        QDir().mkpath(QFileInfo(target).path());
        QProcess espeak;
        espeak.start(speaker, {QStringLiteral("-v"), QStringLiteral("en-gb"), QStringLiteral("-w"), target, english});
        if (!espeak.waitForFinished(60000) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0
            || !QFileInfo(target).isFile()) {
            std::fprintf(stderr, "%s: could not speak \"%s\" into %s: %s\n", qPrintable(arguments[3]),
                         qPrintable(english), qPrintable(target), espeak.readAllStandardError().constData());
            return 1;
        }
    }
    return 0;
}
