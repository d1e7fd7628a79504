// Draws the pictures of the sample course's word cards into a folder of the demo course:
//   MirvellSamplePictures <folder>

#include "BmpFile.h"
#include "WordPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv); // for the fonts
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: MirvellSamplePictures <folder>\n");
        return 2;
    }
    try {
        for (const WordPicture &picture : familyWordPictures())
            saveBmp24(picture.picture, QDir(arguments[1]).filePath(picture.fileName));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "MirvellSamplePictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
