/*
 * Loads BMP pictures by course path and checks three things: that letter case does not matter,
 * that a file which cannot be loaded raises a BitmapError, and that decoded pictures are cached.
 * The three tests write their files into a TemporaryCourse and load them through relative paths
 * with backslashes. The cache outlives a single test, so a FreshCache empties it at both ends of
 * each one.
 */
#include "Bitmaps.h"

#include "TemporaryCourse.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray bmpOf(QSize size, QColor color)
{
    // This format has no alpha, so a pixel read back is opaque and can be compared with qRgb
    // directly.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

// Forgets the pictures of earlier tests, whose files lay in other folders.
struct FreshCache {
    FreshCache() { clearBitmapCache(); }
    ~FreshCache() { clearBitmapCache(); }
};

} // namespace

TEST(Bitmaps, LoadsABmpByItsCoursePathInAnyLetterCase)
{
    TemporaryCourse course;
    // Declared after the course and so destroyed before it: the cache is empty by the time the
    // course goes.
    FreshCache fresh;
    course.writeFile("BitMap/07.bmp", bmpOf({40, 30}, Qt::red));
    const QImage picture = loadBitmap(u"bitmap\\07.BMP");
    EXPECT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(Bitmaps, AFileThatCannotBeLoadedRaisesAnErrorNamingIt)
{
    TemporaryCourse course;
    FreshCache fresh;
    course.writeFile("BitMap/text.bmp", "not a picture");
    // Fails with the same reason as the text file in spite of its other extension.
    course.writeFile("BitMap/picture.png", QByteArray());
    course.makeFolder("BitMap/folder.bmp");
    struct FailCase {
        const char *what;
        QString coursePath;
        QString reason;
    };
    const FailCase cases[] = {
        {"a missing file", QStringLiteral("BitMap\\NoExecut.bmp"), QStringLiteral("не найден")},
        {"a missing folder", QStringLiteral("Pictures\\00.bmp"), QStringLiteral("не найден")},
        {"a folder of that name", QStringLiteral("BitMap\\folder.bmp"), QStringLiteral("не найден")},
        {"a file that is no picture", QStringLiteral("BitMap\\text.bmp"), QStringLiteral("BMP")},
        {"an empty file", QStringLiteral("BitMap\\picture.png"), QStringLiteral("BMP")},
    };
    for (const FailCase &c : cases) {
        try {
            loadBitmap(c.coursePath);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const BitmapError &error) {
            EXPECT_EQ(error.coursePath(), c.coursePath) << c.what;
            const QString text = QString::fromUtf8(error.what());
            EXPECT_TRUE(text.contains(c.coursePath)) << c.what << ": " << error.what();
            EXPECT_TRUE(text.contains(c.reason)) << c.what << ": " << error.what();
        }
    }
}

TEST(Bitmaps, KeepsDecodedPicturesUntilTheFileChanges)
{
    TemporaryCourse course;
    FreshCache fresh;
    course.writeFile("BitMap/00.bmp", bmpOf({40, 40}, Qt::blue));
    course.writeFile("BitMap/01.bmp", bmpOf({40, 40}, Qt::green));

    const QImage first = loadBitmap(u"BitMap\\00.bmp");
    // Another letter case of the same path must lead to the same cache entry.
    const QImage again = loadBitmap(u"BITMAP\\00.bmp");
    EXPECT_EQ(first.cacheKey(), again.cacheKey()); // the same decoded picture, not a second decoding
    loadBitmap(u"BitMap\\01.bmp");
    EXPECT_EQ(bitmapCacheSize(), 2);

    // The new picture differs in size, 20x10 instead of 40x40, so a stale entry would show. The
    // count stays at 2 because the entry is replaced, not added.
    course.writeFile("BitMap/00.bmp", bmpOf({20, 10}, Qt::yellow));
    const QImage changed = loadBitmap(u"BitMap\\00.bmp");
    EXPECT_EQ(changed.size(), QSize(20, 10));
    EXPECT_EQ(bitmapCacheSize(), 2);

    // This picture was loaded above, so the error shows that a cached copy is not handed out once
    // its file is gone.
    QFile::remove(course.filePath("BitMap/01.bmp"));
    EXPECT_THROW(loadBitmap(u"BitMap\\01.bmp"), BitmapError);

    clearBitmapCache();
    EXPECT_EQ(bitmapCacheSize(), 0);
}
