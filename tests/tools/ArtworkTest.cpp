/*
 * Checks the generated pictures in memory, without writing them to files. Marks, exercise titles
 * and buttons go through one shared check that their key colour surrounds a visible shape, while
 * backgrounds are checked for a single flat colour under each button. The file names are compared
 * as well, so adding, dropping or renaming a mark or button picture means changing the lists here.
 */
#include "ArtworkPalette.h"
#include "Backgrounds.h"
#include "ButtonPictures.h"
#include "MarkPictures.h"
#include "TitlePictures.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

QRgb rgb(const QImage &picture, int x, int y)
{
    // Drops the alpha byte, so pictures with and without an alpha channel compare by colour alone.
    return picture.pixel(x, y) & RGB_MASK;
}

// The key colour lies all around the shape, in every corner, and the shape is there.
void expectKeyedAround(const QImage &picture, QRgb key, const QString &name)
{
    const int r = picture.width() - 1;
    const int b = picture.height() - 1;
    for (const QPoint corner : {QPoint(r, 0), QPoint(0, 0), QPoint(0, b), QPoint(r, b)})
        EXPECT_EQ(rgb(picture, corner.x(), corner.y()), key & RGB_MASK) << qPrintable(name);
    int shape = 0;
    for (int y = 0; y <= b; ++y)
        for (int x = 0; x <= r; ++x)
            shape += rgb(picture, x, y) != (key & RGB_MASK);
    // More than a tenth of the pixels must differ from the key. A 40 by 40 picture gives 1600 / 10
    // = 160, so at least 161; a 34 by 28 one gives 952 / 10 = 95 after rounding down, so at least
    // 96.
    EXPECT_GT(shape, picture.width() * picture.height() / 10) << qPrintable(name);
}

} // namespace

TEST(Artwork, MarkPicturesAre40By40OnTheCoursesGreen)
{
    QStringList names;
    for (const MarkPicture &mark : markPictures()) {
        names << mark.fileName;
        EXPECT_EQ(mark.picture.size(), QSize(40, 40)) << qPrintable(mark.fileName);
        // The green is written out here, while the next check takes it from the palette. Both read
        // this corner, so changing the palette's key alone fails the test.
        EXPECT_EQ(rgb(mark.picture, 39, 0), qRgb(102, 255, 0) & RGB_MASK) << qPrintable(mark.fileName);
        expectKeyedAround(mark.picture, palette::markKey, mark.fileName);
    }
    // The order counts here, unlike in the button test, which sorts both lists first.
    EXPECT_EQ(names, (QStringList{"NoExecut.bmp", "Vieving.bmp", "Reject.bmp", "NoReject.bmp", "2.bmp", "3.bmp",
                                  "4.bmp", "5.bmp", "VievingInstr.bmp"}));
}

TEST(Artwork, TitlePicturesAre40By40AndExercisesSitOnWhite)
{
    // Only the size is checked for the section picture; the white surround is required of the
    // exercise pictures.
    EXPECT_EQ(sectionTitlePicture().size(), QSize(40, 40));
    for (const ExerciseKind &kind : ExerciseKinds) {
        const QImage picture = exerciseTitlePicture(kind);
        const QString name = QString::number(kind.kind);
        EXPECT_EQ(picture.size(), QSize(40, 40)) << name.toStdString();
        expectKeyedAround(picture, qRgb(255, 255, 255), name);
    }
}

TEST(Artwork, EveryButtonStateAWindowUsesIsThereWithItsKeyAroundIt)
{
    std::map<QString, QImage> byName;
    for (const ButtonPicture &button : buttonPictures()) {
        EXPECT_EQ(button.picture.size(), QSize(34, 28)) << qPrintable(button.fileName);
        expectKeyedAround(button.picture, palette::buttonKey, button.fileName);
        // Keyed by file name, so a name that occurs twice counts once in the comparison below.
        byName[button.fileName] = button.picture;
    }
    QStringList expected;
    // Three names with five states give 15 files, and the three added below make 18. The empty
    // state gives the plain name, such as btOk.bmp.
    for (const char *name : {"BtnImgUser", "btOk", "btCancel"})
        for (const char *state : {"", "Up", "Over", "Down", "Disabled"})
            expected << QStringLiteral("%1%2.bmp").arg(QLatin1String(name), QLatin1String(state));
    expected << "BtnImgExit.bmp" << "BtnImgExitDown.bmp" << "BtnTeacherClose.bmp";
    QStringList made;
    for (const auto &[name, picture] : byName)
        made << name;
    expected.sort();
    made.sort();
    EXPECT_EQ(made, expected);
}

TEST(Artwork, BackgroundsHaveTheirSizesAndAreFlatWhereTheButtonsSit)
{
    struct BackgroundCase {
        const char *what;
        QImage picture;
        QSize size;
        std::vector<QRect> buttons;
        QColor behind;
    };
    // The prompt's third rectangle, x 139 to 172, overlaps the other two, which cover 122 to 155
    // and 156 to 189. All three must therefore lie on the same band colour.
    const BackgroundCase cases[] = {
        {"main window", mainWindowBackground(), {800, 600}, {{720, 553, 34, 28}, {755, 553, 34, 28}}, palette::mainBar},
        {"teacher's viewer", teacherBackground(), {800, 600}, {{745, 553, 34, 28}}, palette::teacherWave},
        {"prompt dialog", promptBackground(), {310, 130}, {{122, 83, 34, 28}, {156, 83, 34, 28}, {139, 83, 34, 28}},
         palette::dialogBand},
    };
    for (const BackgroundCase &c : cases) {
        EXPECT_EQ(c.picture.size(), c.size) << c.what;
        EXPECT_FALSE(c.picture.hasAlphaChannel()) << c.what;
        for (const QRect &place : c.buttons) {
            int other = 0;
            // QRect's bottom and right are the last pixels inside it, hence <=. A top of 553 and a
            // height of 28 end at 580.
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    other += rgb(c.picture, x, y) != (c.behind.rgb() & RGB_MASK);
            // Counting first gives one result per rectangle, with the number of stray pixels,
            // instead of a failure for each pixel.
            EXPECT_EQ(other, 0) << c.what;
        }
    }
}
