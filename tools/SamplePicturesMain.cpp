// Draws the pictures of the sample course into a folder of the demo course:
//   MirvellSamplePictures <folder> [family|travel]
// "family" (the default) is the first unit's word cards; "travel" the pictures that the
// travel section's questions choose from, with the family's among them.

#include "BmpFile.h"
#include "TravelPictures.h"
#include "WordPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv); // for the fonts
    const QStringList arguments = QGuiApplication::arguments();
    const QString set = arguments.value(2, QStringLiteral("family"));
    if (arguments.size() < 2 || arguments.size() > 3 || (set != u"family" && set != u"travel")) {
        std::fprintf(stderr, "usage: MirvellSamplePictures <folder> [family|travel]\n");
        return 2;
    }
    std::vector<WordPicture> pictures = familyWordPictures();
    if (set == u"travel") {
        for (WordPicture &picture : travelWordPictures())
            pictures.push_back(std::move(picture));
    }
    try {
        for (const WordPicture &picture : pictures)
            saveBmp24(picture.picture, QDir(arguments[1]).filePath(picture.fileName));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "MirvellSamplePictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
