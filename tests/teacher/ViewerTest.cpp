/*
 * Prepares what the viewer's tests share and turns widget contents into string lists they can
 * compare. The course folder and its pictures are made once per suite and kept in a static
 * pointer, while the fakes are reset before each test. Pupils given by a test therefore last only
 * until the next one starts.
 */
#include "ViewerTest.h"

#include "Cp1251.h"
#include "TemporaryCourse.h"

#include <QImage>
#include <QListWidget>
#include <QTableWidget>

namespace {

void savePicture(const TemporaryCourse &course, const QString &name, QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // A key colour of its own in the top-right pixel, so nothing else is left out.
    picture.setPixelColor(size.width() - 1, 0, QColor(1, 2, 3));
    course.makeFolder(QStringLiteral("BitMap"));
    // The assertion returns from the function it stands in, which therefore has to return void.
    ASSERT_TRUE(picture.save(course.filePath(QStringLiteral("BitMap/") + name), "BMP"));
}

} // namespace

void ViewerTest::SetUpTestSuite()
{
    s_course = new TemporaryCourse;
    savePicture(*s_course, QStringLiteral("FormTeacher.bmp"), {800, 600}, backgroundColour);
    savePicture(*s_course, QStringLiteral("BtnTeacherClose.bmp"), {34, 28}, buttonColour);
}

void ViewerTest::TearDownTestSuite()
{
    delete s_course;
    s_course = nullptr;
}

void ViewerTest::SetUp()
{
    // The fakes are one shared instance, so failures and calls set up by one test would otherwise
    // reach the next.
    fake().reset();
}

void ViewerTest::givePupils(const std::vector<Pupil> &pupils)
{
    QStringList entries;
    for (const Pupil &pupil : pupils) {
        entries.append(pupil.entry);
        fake().usersByEntry[cp1251(pupil.entry)] = FakeModules::user(pupil.folder, pupil.entry);
    }
    // Replaces any earlier list. Entries A and B become "A\rB" with no separator at the end, and
    // no pupils give an empty text.
    fake().userListText = cp1251(entries.join(u'\r'));
}

std::string cp1251(const QString &text)
{
    return common::toCp1251Lossy(text).toStdString();
}

QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}

QStringList columnOf(const QTableWidget *grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem *item = grid->item(row, column);
        // A cell that was never filled has no item. An empty string stands in for it, so index n
        // in the result is still row n.
        cells.append(item ? item->text() : QString());
    }
    return cells;
}
