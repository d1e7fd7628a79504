// The exercise window's picture is drawn by the same layout table the window places its
// parts by; its pictograms are white shapes on black; the sample course's word cards have
// the pictures their vocabulary names.

#include "ArtworkPalette.h"
#include "Backgrounds.h"
#include "ExerciseFrameLayout.h"
#include "Pictograms.h"
#include "Vocabulary.h"
#include "WordPictures.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace exerciseFrame;

namespace {

QRgb rgb(const QImage &picture, QPoint at)
{
    return picture.pixel(at) & RGB_MASK;
}

} // namespace

TEST(ExerciseArtwork, TheBackgroundHasItsPartsWhereTheWindowPutsItsOwn)
{
    const QImage picture = exerciseBackground();
    ASSERT_EQ(picture.size(), WindowSize);
    const QRgb white = qRgb(255, 255, 255) & RGB_MASK;
    const QRgb bar = palette::navy.rgb() & RGB_MASK;
    // The content area lies wholly on the white panel.
    for (const QPoint corner : {ContentArea.topLeft(), ContentArea.topRight(), ContentArea.bottomLeft(),
                                ContentArea.bottomRight(), ContentArea.center()})
        EXPECT_EQ(rgb(picture, corner), white) << corner.x() << "," << corner.y();
    // The title and the buttons sit on the flat bars, the kind's picture on its white plate.
    for (const QPoint at : {TitleText.topRight(), TitleText.bottomLeft(), HelpButton.topLeft(), MenuButton.bottomRight(),
                            CheckButton.topLeft()})
        EXPECT_EQ(rgb(picture, at), bar) << at.x() << "," << at.y();
    for (const QPoint at : {KindBadge + QPoint(4, 4), KindBadge + QPoint(35, 35)})
        EXPECT_EQ(rgb(picture, at), white) << at.x() << "," << at.y();
    // The task's band is light, behind the whole task line.
    for (const QPoint at : {TaskText.topLeft() + QPoint(2, 4), TaskText.bottomRight() - QPoint(20, 4)})
        EXPECT_GT(qGray(picture.pixel(at)), 220) << at.x() << "," << at.y();
}

TEST(ExerciseArtwork, PictogramsAreWhiteShapesOnBlack)
{
    QStringList names;
    for (const Pictogram &pictogram : exercisePictograms()) {
        names << pictogram.fileName;
        const QImage &picture = pictogram.picture;
        EXPECT_EQ(picture.size(), QSize(20, 20)) << qPrintable(pictogram.fileName);
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << qPrintable(pictogram.fileName);
                covered += qGray(pixel) > 128;
            }
        }
        EXPECT_GT(covered, 30) << qPrintable(pictogram.fileName);
        EXPECT_EQ(qGray(picture.pixel(0, 0)), 0) << qPrintable(pictogram.fileName);
    }
    EXPECT_EQ(names, (QStringList{"DrillHelp.bmp", "DrillCheck.bmp", "DrillNext.bmp", "DrillMenu.bmp", "DrillPlay.bmp",
                                  "DrillStop.bmp", "DrillBack.bmp", "DrillForward.bmp", "DrillTranslate.bmp",
                                  "DrillRecord.bmp"}));
}

TEST(ExerciseArtwork, EveryPictureTheSampleVocabularyNamesIsDrawn)
{
    QFile words(QStringLiteral(MIRVELL_SAMPLE_DIR "/Disk1/Unit1/Family/words.txt"));
    ASSERT_TRUE(words.open(QIODevice::ReadOnly));
    const auto cards = readVocabulary(words.readAll(), words.fileName());
    ASSERT_TRUE(cards.ok()) << qPrintable(cards.error());
    QStringList drawn;
    for (const WordPicture &picture : familyWordPictures()) {
        drawn << picture.fileName;
        EXPECT_EQ(picture.picture.size(), QSize(160, 160)) << qPrintable(picture.fileName);
    }
    for (const WordCard &card : cards.value()) {
        ASSERT_TRUE(card.picture.startsWith(QStringLiteral("Pictures\\"))) << qPrintable(card.word);
        EXPECT_TRUE(drawn.contains(card.picture.mid(9))) << qPrintable(card.picture);
    }
    EXPECT_EQ(drawn.size(), static_cast<qsizetype>(cards.value().size()));
}
