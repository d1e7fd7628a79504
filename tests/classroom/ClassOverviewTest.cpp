/*
 * Checks the printed class overview from two sides. The cell test asks directly for the text and
 * fill of single cells, given a pupil's results. The page test exports a course of sixty pupils to
 * PDF, has the poppler tools pdfinfo and pdftoppm read it back, and compares pixels of the first
 * page with the palette at places computed by the overview's own layout function. This works only
 * while the paper size, margins and resolution below agree with those of the export, and it needs
 * both tools installed.
 */
#include "ArtworkPalette.h"
#include "ClassOverview.h"
#include "ScratchClass.h"
#include "SectionMark.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// With 25 pupils on a page, sixty fill two pages and put ten on a third.
constexpr int PupilCount = 60;
constexpr double PageWidthMm = 297;
constexpr double MarginMm = 10;
constexpr double PdfResolution = 150; // of the overview's pages

// A program that does not start, runs over a minute or ends with an error code gives an empty
// string, the same as one that prints nothing. Callers must therefore check the output or the file
// it should have made.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Allows a difference of up to 11 in each channel, since a rendered page need not give exact
// colours. Two fills closer than that in all three channels could not be told apart here.
bool near(QRgb pixel, const QColor &colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 12 && std::abs(qGreen(pixel) - colour.green()) < 12
        && std::abs(qBlue(pixel) - colour.blue()) < 12;
}

class ClassOverviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pupils repeat in threes: section completed, one exercise done, nothing done. So row
        // 0 of the page is expected in the grade's colour, row 1 pale and row 2 white, and row 24
        // matches row 0 because 24 divides by 3.
        for (int i = 0; i < PupilCount; ++i) {
            // The number is padded to two digits, from 01 to 60, so that sorting by text keeps the
            // pupils in numeric order; unpadded, 10 would come before 2.
            ScratchClass::Pupil pupil{QStringLiteral("Ученик %1").arg(i + 1, 2, 10, QChar(u'0')), QStringLiteral("Имя"),
                                      QStringLiteral("P%1").arg(i), {}};
            if (i % 3 == 0) { // the first section completed with 95 %
                pupil.results = {{{1, 0}, storedResult(KindResPercentPassed, 95)},
                                 {{1, 1}, storedResult(KindResPercentPassed, 95)},
                                 {{1, 2}, storedResult(KindResViewed, 0)}};
            } else if (i % 3 == 1) { // one exercise of two done
                pupil.results = {{{1, 1}, storedResult(KindResViewed, 0)}};
            }
            scratch.addPupil(pupil);
        }
        // A failure here stops the test before its body runs.
        ASSERT_TRUE(scratch.open());
    }

    // Only the first section gets results, so the columns of the other two must stay white for
    // every pupil.
    ScratchClass scratch{{{QStringLiteral("Семья"), {QStringLiteral("Текст"), QStringLiteral("Слова")}},
                          {QStringLiteral("Дом"), {QStringLiteral("Текст")}},
                          {QStringLiteral("Школа"), {QStringLiteral("Текст"), QStringLiteral("Слова"), QStringLiteral("Тест")}}}};
};

TEST(OverviewCells, SayTheSectionsState)
{
    const ClassSection section{1, QStringLiteral("Семья"), {{1, {}}, {2, {}}, {3, {}}}};
    struct Row {
        const char *name;
        std::vector<NodeResult> results; // item 0 (the section), then its exercises
        QString text;
        QColor fill;
    };
    // Item 0 decides first: a section with its own result shows grade and percentage even when its
    // exercises are blank. Without it the cell counts exercises done, where viewed, passed and a
    // pass/fail value of 1 count, and failures and read instructions do not: viewed, failed with
    // 30 and a pass/fail of 0 make 1/3. The fill is white at none and pale from the first one,
    // even at 3/3.
    const Row rows[] = {
        {"Untouched", {{}, {}, {}, {}}, QStringLiteral("0/3"), palette::white},
        {"OnlyInstructionsRead", {{}, {KindResInstructionOnly, 0, 0}, {}, {}}, QStringLiteral("0/3"), palette::white},
        {"AFailedExerciseIsNotDone",
         {{}, {KindResViewed, 0, 0}, {KindResPercentFailed, 30, 0}, {KindResPassFail, 0, 0}},
         QStringLiteral("1/3"),
         palette::pale},
        {"AllFailedIsNoneDone",
         {{}, {KindResPercentFailed, 10, 0}, {KindResPercentFailed, 30, 0}, {KindResPassFail, 0, 0}},
         QStringLiteral("0/3"),
         palette::white},
        {"PassedAndViewedAreDone",
         {{}, {KindResViewed, 0, 0}, {KindResPercentPassed, 70, 0}, {KindResPassFail, 1, 0}},
         QStringLiteral("3/3"),
         palette::pale},
        {"CompletedWith95", {{KindResPercentPassed, 95, 0}, {}, {}, {}}, QStringLiteral("5 (95%)"), palette::grade5},
        {"CompletedWith85", {{KindResPercentPassed, 85, 0}, {}, {}, {}}, QStringLiteral("4 (85%)"), palette::grade4},
        {"CompletedWith70", {{KindResPercentPassed, 70, 0}, {}, {}, {}}, QStringLiteral("3 (70%)"), palette::grade3},
        {"CompletedWithNothingGraded",
         {{KindResPercentPassed, SectionWithoutMark, 0}, {KindResViewed, 0, 0}, {KindResViewed, 0, 0}, {KindResViewed, 0, 0}},
         QStringLiteral("выполнен"),
         palette::sky},
    };
    for (const Row &row : rows) {
        PupilResults pupil;
        pupil.results = {row.results};
        const OverviewCell cell = overviewCellOf(pupil, section);
        // All rows share one test, so the row's name is printed to show which failed, and the loop
        // goes on to the rest.
        EXPECT_EQ(cell.text, row.text) << row.name;
        EXPECT_EQ(cell.fill, row.fill) << row.name;
    }
}

TEST_F(ClassOverviewTest, SixtyPupilsFillThreeLandscapePagesWhoseFirstShowsTheCells)
{
    const QString pdf = scratch.course().filePath(QStringLiteral("overview.pdf"));
    const auto written = exportClassOverview(pdf);
    ASSERT_TRUE(written) << qPrintable(written.error());

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) could not read the file";
    // The line break after the 3 keeps a count such as 30 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << qPrintable(info);
    // A landscape A4 sheet is 297 by 210 mm, about 841.9 by 595.3 points; the pattern takes 841 or
    // 842 for the width.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))))
        << qPrintable(info);

    const QString picture = scratch.course().filePath(QStringLiteral("page"));
    // Renders page 1 alone at 100 dots an inch. With -singlefile the name gets just ".png" and no
    // page number, which the next line relies on. The result of run() is not looked at: a failure
    // shows as a null image.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                     pdf, picture});
    const QImage page(picture + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    ASSERT_GT(page.width(), page.height());

    // Where a point of the overview's page lies in the picture of the whole sheet.
    const double pixelsPerMm = page.width() / PageWidthMm;
    // The width between the margins in the page's own units: 277 mm / 25.4 * 150, about 1636.
    const double printable = (PageWidthMm - 2 * MarginMm) / 25.4 * PdfResolution;
    // 190 by 277 is the sheet's 210 by 297 mm less a 10 mm margin on each side; 3 is the number of
    // sections.
    const OverviewLayout layout = overviewLayout(QSizeF(printable, printable * 190 / 277), 3);
    // Turns page units into millimetres, adds the margin the layout does not know of, and scales
    // to the picture. A point at x = 150 lies 25.4 mm into the printable area, 35.4 mm from the
    // sheet's edge, near pixel 139.
    const auto pixelAt = [&](QPointF point) {
        const QPoint at((MarginMm + point.x() / PdfResolution * 25.4) * pixelsPerMm,
                        (MarginMm + point.y() / PdfResolution * 25.4) * pixelsPerMm);
        return page.pixel(at);
    };
    // Samples a little inside the left edge, at half height: a point on the border or on a letter
    // would give that colour instead of the fill.
    const auto insideLeft = [](const QRectF &cell) { return QPointF(cell.left() + cell.width() * 0.08, cell.center().y()); };

    EXPECT_TRUE(near(pixelAt(insideLeft(layout.headingCell(1))), palette::pale));
    EXPECT_TRUE(near(pixelAt(insideLeft(layout.cell(0, 0))), palette::grade5));
    EXPECT_TRUE(near(pixelAt(insideLeft(layout.cell(1, 0))), palette::pale));
    EXPECT_TRUE(near(pixelAt(insideLeft(layout.cell(2, 0))), palette::white));
    EXPECT_TRUE(near(pixelAt(insideLeft(layout.cell(24, 0))), palette::grade5)); // the 25th pupil, last of the page
    // The first pupil completed section one but has nothing in section two, so a result must not
    // spill into the next column.
    EXPECT_TRUE(near(pixelAt(insideLeft(layout.cell(0, 1))), palette::white));
}

} // namespace
