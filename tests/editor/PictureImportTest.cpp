// Pictures an author brings, made into what the exercises read.

#include "PictureImport.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PictureImport, APictureIsScaledDownToWhatTheExerciseShowsAndSavedAsABmpOfItsOwn)
{
    struct Row {
        const char *what;
        QSize picture;
        QSize saved;
    };
    // The size given is a box that the picture has to fit with its proportions kept: 1600 by 900
    // is divided by 10 to 160 by 90, and 300 by 600 by 3.75 to 80 by 160.
    const Row rows[] = {
        {"a large photo, wider than high", {1600, 900}, {160, 90}},
        {"a tall one", {300, 600}, {80, 160}},
        {"a small one is not blown up", {64, 48}, {64, 48}},
    };
    // All rows save into one folder under the same title, so each later file has to find a name
    // not yet taken.
    QTemporaryDir folder;
    QStringList names;
    for (const Row &row : rows) {
        QImage picture(row.picture, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        const auto name = savePictureForCourse(picture, {160, 160}, folder.path(), QStringLiteral("A black cat!"));
        ASSERT_TRUE(name.ok()) << row.what;
        names << name.value();
        QImageReader reader(folder.filePath(name.value()));
        EXPECT_EQ(reader.format(), QByteArray("bmp")) << row.what;
        const QImage saved = reader.read();
        EXPECT_EQ(saved.size(), row.saved) << row.what;
        EXPECT_EQ(saved.pixelColor(0, 0), QColor(Qt::white)) << row.what << ": transparency is laid on white";
    }
    // Capitals become small, spaces become hyphens and the closing mark leaves nothing behind; the
    // second and third files are numbered from 2.
    EXPECT_EQ(names, (QStringList{"a-black-cat.bmp", "a-black-cat-2.bmp", "a-black-cat-3.bmp"}));
    // An empty picture gives an error.
    EXPECT_FALSE(savePictureForCourse(QImage(), {160, 160}, folder.path(), QStringLiteral("x")).ok());
}
