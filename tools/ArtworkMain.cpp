// Draws the course's pictures and its entry sound into a course folder:
//   MirvellArtwork <course folder>

#include "Backgrounds.h"
#include "BmpFile.h"
#include "ButtonPictures.h"
#include "ClickSound.h"
#include "MarkPictures.h"
#include "Pictograms.h"
#include "TitlePictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv); // for the fonts
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: MirvellArtwork <course folder>\n");
        return 2;
    }
    // QDir only holds the path here. The folders themselves are made by saveBmp24() and
    // writeClickSound() as they write.
    const QDir course(arguments[1]);
    const QString bitmaps = course.filePath(QStringLiteral("BitMap"));
    const auto inBitmaps = [&](const QString &name) { return QDir(bitmaps).filePath(name); };

    // The writers report failure by throwing, so one handler serves the whole list. The first
    // failure skips everything after it, and files already written stay in the folder.
    try {
        saveBmp24(sectionTitlePicture(), inBitmaps(QStringLiteral("00.bmp")));
        // The kind's number is padded to two digits, so kind 7 becomes 07.bmp and kind 12 becomes
        // 12.bmp. The name 00.bmp is taken by the section title above, so a kind numbered 0 would
        // overwrite it.
        for (const ExerciseKind &kind : ExerciseKinds)
            saveBmp24(exerciseTitlePicture(kind),
                      inBitmaps(QStringLiteral("%1.bmp").arg(kind.kind, 2, 10, QLatin1Char('0'))));
        for (const MarkPicture &mark : markPictures())
            saveBmp24(mark.picture, inBitmaps(mark.fileName));
        for (const ButtonPicture &button : buttonPictures())
            saveBmp24(button.picture, inBitmaps(button.fileName));
        saveBmp24(mainWindowBackground(), inBitmaps(QStringLiteral("FormMain.bmp")));
        saveBmp24(teacherBackground(), inBitmaps(QStringLiteral("FormTeacher.bmp")));
        saveBmp24(promptBackground(), inBitmaps(QStringLiteral("DlgOkCancel.bmp")));
        saveBmp24(exerciseBackground(), inBitmaps(QStringLiteral("FormDrill.bmp")));
        for (const Pictogram &pictogram : exercisePictograms())
            saveBmp24(pictogram.picture, inBitmaps(pictogram.fileName));
        // The sound goes into the course folder itself, not into BitMap.
        writeClickSound(course.filePath(QStringLiteral("error.WAV")));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "MirvellArtwork: %s\n", error.what());
        return 1;
    }
    return 0;
}
