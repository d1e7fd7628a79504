// Speaks the phrases of a material file into the sounds it names, so that a course
// author's text is the one source of its sounds:
//   MirvellSpeech <espeak-ng> text|words|sentences <material file> <folder for the sounds>
// "text" is a text phrase by phrase (the phrase's English into its sound, in an English
// voice, and its Russian translation into the translation's sound, in a Russian voice),
// "words" a vocabulary (the word into its sound), "sentences" the sentences that an
// exercise assembles from their words (the sentence into its sound). The file is read as
// the exercise modules read it, so a material file that they would refuse fails the build,
// with the same message. A pronunciation.txt beside the material changes how English words
// are said (MaterialSpeech.h). The author's tool (mirvell-course speak) takes the same steps.

#include "MaterialSpeech.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto format = arguments.size() == 5 ? speechFormatNamed(arguments[2]) : std::nullopt;
    if (!format) {
        std::fprintf(stderr, "usage: MirvellSpeech <espeak-ng> text|words|sentences <material file> <folder for the sounds>\n");
        return 2;
    }
    const QString &speaker = arguments[1];
    QFile material(arguments[3]);
    if (!material.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[3]), qPrintable(material.errorString()));
        return 1;
    }
    const auto speech = speechOf(*format, material.readAll(), arguments[3]);
    if (!speech) {
        std::fprintf(stderr, "%s\n", qPrintable(speech.error()));
        return 1;
    }
    const auto pronunciations = pronunciationsBeside(arguments[3]);
    if (!pronunciations) {
        std::fprintf(stderr, "%s\n", qPrintable(pronunciations.error()));
        return 1;
    }
    const QDir output(arguments[4]);
    for (Utterance utterance : speech.value()) {
        if (utterance.sound.isEmpty())
            continue;
        utterance.words = spokenWords(utterance, pronunciations.value());
        const auto spoken = speakInto(speaker, {}, utterance, output.filePath(QString(utterance.sound).replace(u'\\', u'/')));
        if (!spoken) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(arguments[3]), qPrintable(spoken.error()));
            return 1;
        }
    }
    return 0;
}
