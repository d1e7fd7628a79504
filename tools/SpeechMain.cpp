// Speaks every sound of a course from its material, so that a course author's texts are the
// one source of their sounds:
//   MirvellSpeech <espeak-ng> <course folder>
// Each exercise's material is read by its description, as the modules read it: the files
// that name sounds (texts, vocabularies, sentences) have each sound said from the words of
// its line, the English in an English voice, the Russian translations in a Russian one, and
// a pronunciation.txt beside the material changes how English words are said
// (MaterialSpeech.h). A material file that the modules would refuse fails the build with
// their message. Every sound is made anew; the author's tool (mirvell-course speak) takes
// the same steps and keeps the sounds that are there.

#include "CourseSpeech.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: MirvellSpeech <espeak-ng> <course folder>\n");
        return 2;
    }
    if (!QDir::setCurrent(arguments[2])) {
        std::fprintf(stderr, "%s: no such folder\n", qPrintable(arguments[2]));
        return 1;
    }
    const CourseSpeech speech =
        speakCourse(arguments[1], {}, [](const QString &) {}, ExistingSounds::MadeAnew);
    for (const CourseFault &fault : speech.faults)
        std::fprintf(stderr, "%s\n", qPrintable(fault.what));
    return speech.faults.empty() ? 0 : 1;
}
