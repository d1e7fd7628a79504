// Each state a pupil's progress can be in, as the journal's grid shows it, sorts it and
// filters it: a damaged file (with and without a sound copy), a section with nothing
// graded, a section whose exercises were all done but failed, and a good one. The course's
// outline and the list are the test doubles'; the files are real.

#include "Bitmaps.h"
#include "FakeModules.h"
#include "JournalModel.h"
#include "JournalScratch.h"
#include "JournalWindow.h"
#include "SectionMark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

const QColor ViewedColour(0x20, 0x60, 0xF0);
const QColor Mark3Colour(0xF0, 0x90, 0x20);

// A mark picture of one colour; its lower left pixel, the key colour, is left out.
void writeMarkPicture(const TemporaryCourse &course, const QString &name, const QColor &colour)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixelColor(0, 7, Qt::magenta);
    course.makeFolder(QStringLiteral("BitMap"));
    ASSERT_TRUE(picture.save(course.filePath(QStringLiteral("BitMap/") + name), "BMP"));
}

class JournalStatesTest : public ::testing::Test {
protected:
    JournalStatesTest()
    {
        platform::clearBitmapCache();
        FakeModules::instance().addSection(QStringLiteral("Семья"), {FakeModules::exercise(QStringLiteral("Текст"), 14),
                                                                      FakeModules::exercise(QStringLiteral("Слова"), 2)});
        for (const char *pupil : {"Good", "Viewer", "Failer", "Copy", "Damaged"})
            scratch.addPupil(pupil);
        scratch.writeProgress("Good", {{{1, 0}, storedOn(KindResPercentPassed, 95)},
                                       {{1, 1}, storedOn(KindResPercentPassed, 95)},
                                       {{1, 2}, storedOn(KindResViewed, 0)}});
        scratch.writeProgress("Viewer", {{{1, 0}, storedOn(KindResPercentPassed, SectionWithoutMark)},
                                         {{1, 1}, storedOn(KindResViewed, 0)},
                                         {{1, 2}, storedOn(KindResViewed, 0)}});
        scratch.writeProgress("Failer", {{{1, 1}, storedOn(KindResPercentFailed, 30)}, {{1, 2}, storedOn(KindResPassFail, 0)}});
        // Cut short by a crash; the copy of the save before holds a completed section.
        const ProgressRecords copied{{{1, 0}, storedOn(KindResPercentPassed, 85)},
                                     {{1, 1}, storedOn(KindResPercentPassed, 85)},
                                     {{1, 2}, storedOn(KindResViewed, 0)}};
        scratch.writeProgress("Copy", copied, "Progress.bak");
        scratch.writeFile("Copy", QStringLiteral("Progress.rep"), progressFileBytes(copied).left(1500));
        scratch.writeFile("Damaged", QStringLiteral("Progress.rep"), QByteArray(3000, '\0'));
        writeMarkPicture(scratch.course, QStringLiteral("Vieving.bmp"), ViewedColour);
        writeMarkPicture(scratch.course, QStringLiteral("3.bmp"), Mark3Colour);
    }

    static QString text(const QAbstractItemModel *model, int row, int column, int role = Qt::DisplayRole)
    {
        return model->index(row, column).data(role).toString();
    }
    static int rowOf(const QAbstractItemModel *model, const char *pupil)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (text(model, row, 0).startsWith(QString::fromLatin1(pupil)))
                return row;
        }
        return -1;
    }
    static QStringList pupilsInOrder(const QAbstractItemModel *model)
    {
        QStringList order;
        for (int row = 0; row < model->rowCount(); ++row)
            order << text(model, row, 0).section(u' ', 0, 0);
        return order;
    }

    JournalScratch scratch;
};

TEST_F(JournalStatesTest, EachStateInItsRowItsCellAndItsTooltip)
{
    JournalWindow window;
    window.load();
    const QAbstractItemModel *grid = window.grid()->model();
    ASSERT_EQ(grid->columnCount(), 2); // the whole course: its one section

    struct Row {
        const char *pupil;
        const char *name;
        const char *section;
        const char *sectionTip; // a part of the section cell's tooltip
        const char *nameTip;    // a part of the name's tooltip; empty: none
        bool passed;
    };
    const Row rows[] = {
        {"Good", "Good", "95%", "Раздел выполнен: 95% (оценка 5).", "", true},
        {"Viewer", "Viewer", "выполнен", "Раздел выполнен; оценок в нём нет, только просмотр.", "", true},
        {"Failer", "Failer", "", "Раздел не выполнен: сдано 0 из 2.", "", false},
        {"Copy", "Copy — повреждён, показана копия", "85%", "Раздел выполнен: 85% (оценка 4).",
         "повреждён: в файле 1500 байт, а по заголовку в нём 3 записи", true},
        {"Damaged", "Damaged — повреждён", "повреждён", "повреждён: заголовок испорчен", "Копии Progress.bak нет.", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.pupil);
        const int at = rowOf(grid, row.pupil);
        ASSERT_GE(at, 0);
        EXPECT_EQ(text(grid, at, 0), QString::fromUtf8(row.name));
        EXPECT_EQ(text(grid, at, 1), QString::fromUtf8(row.section));
        EXPECT_TRUE(text(grid, at, 1, Qt::ToolTipRole).contains(QString::fromUtf8(row.sectionTip)))
            << qPrintable(text(grid, at, 1, Qt::ToolTipRole));
        if (*row.nameTip) {
            EXPECT_TRUE(text(grid, at, 0, Qt::ToolTipRole).contains(QString::fromUtf8(row.nameTip)))
                << qPrintable(text(grid, at, 0, Qt::ToolTipRole));
        }
        EXPECT_EQ(grid->index(at, 1).data(JournalModel::PassedRole).toBool(), row.passed);
    }
    EXPECT_TRUE(text(grid, rowOf(grid, "Copy"), 0, Qt::ToolTipRole).contains(QStringLiteral("Показаны результаты из копии Progress.bak")));

    // A section with nothing graded shows the picture of a viewed exercise, never «-1%» with a 3.
    const QPixmap viewed = grid->index(rowOf(grid, "Viewer"), 1).data(Qt::DecorationRole).value<QPixmap>();
    ASSERT_FALSE(viewed.isNull());
    EXPECT_EQ(viewed.toImage().pixelColor(viewed.width() / 2, viewed.height() / 2), ViewedColour);
    EXPECT_FALSE(text(grid, rowOf(grid, "Viewer"), 1).contains(u'%'));
}

TEST_F(JournalStatesTest, SortedByTheSectionAndFilteredToWhatIsNotPassed)
{
    JournalWindow window;
    window.load();
    QTableView *grid = window.grid();
    grid->sortByColumn(1, Qt::DescendingOrder);
    // Nothing graded counts as a viewed exercise; one not completed comes below every mark;
    // one that cannot be read below all.
    EXPECT_EQ(pupilsInOrder(grid->model()), (QStringList{"Viewer", "Good", "Copy", "Failer", "Damaged"}));

    window.notPassedFilter()->setChecked(true);
    EXPECT_EQ(pupilsInOrder(grid->model()), (QStringList{"Failer", "Damaged"}))
        << "a failed exercise is still to do; a damaged file cannot be told and stays";

    // In the section itself: every exercise of the one who failed both is not passed.
    window.sectionChoice()->setCurrentIndex(1);
    const QAbstractItemModel *shown = grid->model();
    const int failer = rowOf(shown, "Failer");
    ASSERT_GE(failer, 0);
    EXPECT_EQ(text(shown, failer, 1), QStringLiteral("30%"));
    EXPECT_EQ(text(shown, failer, 2), QStringLiteral("незачет"));
    EXPECT_FALSE(shown->index(failer, 1).data(JournalModel::PassedRole).toBool());
    EXPECT_FALSE(shown->index(failer, 2).data(JournalModel::PassedRole).toBool());
    EXPECT_TRUE(text(shown, failer, 1, Qt::ToolTipRole).startsWith(QStringLiteral("Не выполнено 30%. Сохранено:")))
        << qPrintable(text(shown, failer, 1, Qt::ToolTipRole));
}

} // namespace
