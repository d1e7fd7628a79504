// The editor's window on Qt's offscreen platform: the faults of the course's check take the
// author to where they stand.

#include "ColumnsTable.h"
#include "CourseEditorWindow.h"
#include "CourseOutline.h"
#include "EditedCourse.h"
#include "ExerciseKinds.h"
#include "KindPicture.h"

#include "TemporaryCourse.h"

#include <QApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

// One phrase of a copied course is spoilt before the window opens. The window's own check has to
// list the fault, and activating it has to choose the exercise in the outline and the row in its
// table.
TEST(EditorWindow, AFaultOfTheCheckLeadsToItsExerciseAndItsRow)
{
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    // The sample's first text, line 4 of its file (its second phrase), without its translation.
    QByteArray text = course.readFile(QStringLiteral("Disk1/Unit1/Family/text.txt"));
    QList<QByteArray> lines = text.split('\n');
    lines[3] = lines[3].split('\t').front();
    course.writeFile(QStringLiteral("Disk1/Unit1/Family/text.txt"), lines.join('\n'));

    auto opened = EditedCourse::open(course.path());
    ASSERT_TRUE(opened.ok());
    CourseEditorWindow window(std::move(opened).value());
    window.show();
    // The wait runs the event loop, which lets the check finish; the list is read only after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isChecking(); }, 20000));
    QListWidget *faults = window.faultList();
    QListWidgetItem *found = nullptr;
    for (int i = 0; i < faults->count(); ++i) {
        // The fault is known by the line number in its text. If several match, the last is taken.
        if (faults->item(i)->text().contains(QStringLiteral("строка 4")))
            found = faults->item(i);
    }
    ASSERT_TRUE(found) << (faults->count() > 0 ? qPrintable(faults->item(0)->text()) : "no faults listed");
    // Enter on the fault in the list.
    faults->setCurrentItem(found);
    // The signal is emitted directly, so the test needs neither the focus nor a real key.
    emit faults->itemActivated(found);
    const auto chosen = window.outline()->chosen();
    ASSERT_TRUE(chosen.has_value());
    // The bounds are checked by at(): if a section alone were chosen, with -1 for the exercise, it
    // would throw and fail the test, not read outside the list.
    const ExerciseEntry &exercise = window.course().course().sections.at(static_cast<std::size_t>(chosen->section))
                                        .exercises.at(static_cast<std::size_t>(chosen->exercise));
    EXPECT_EQ(exercise.folder, QStringLiteral("\\Unit1\\Family"));
    auto *table = window.findChild<ColumnsTable *>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->table()->currentRow(), 1);
}

// The editor offers a kind by its name with a picture of its window: every kind has one.
TEST(EditorWindow, EveryKindAndVariantShowsAPictureOfItsWindow)
{
    for (const ExerciseKind &row : ExerciseKinds)
        EXPECT_FALSE(kindWindowPicture(row.kind, {}).isNull()) << int{row.kind};
    for (const ExerciseVariant &variant : ExerciseVariants) {
        // The name is taken with its length, so it need not end in a zero byte.
        const QString name = QString::fromLatin1(variant.name.data(), qsizetype(variant.name.size()));
        const QPixmap picture = kindWindowPicture(variant.kind, name);
        EXPECT_FALSE(picture.isNull()) << int{variant.kind} << " " << qPrintable(name);
        // The pictures are compared as images because pixmaps have no comparison of their own. The
        // empty name asks for the picture of the plain kind.
        EXPECT_NE(picture.toImage(), kindWindowPicture(variant.kind, {}).toImage()) << "a variant has a window of its own";
    }
}

TEST(EditorWindow, AnEntryDroppedGoesWhereTheCourseCanHoldIt)
{
    using Place = CourseDocument::Place;
    // An exercise of -1 means the section itself. The count is how many exercises the section
    // dropped onto has, and an exercise dropped on that section goes to that place: with 4 it
    // becomes {1, 4}.
    struct Row {
        const char *what;
        Place from;
        Place onto;
        DropSide where;
        int exercisesOnto;
        std::optional<Place> to;
    };
    // The result is the place after the entry has been taken out of its old one. Exercise 1
    // dropped below exercise 3 would go to 4, but its leaving moves the later ones up, so it is 3.
    // Between sections nothing shifts. A drop that leaves the entry where it was gives no place,
    // as does an exercise dropped between sections or a section between exercises.
    const Row rows[] = {
        {"an exercise below a later one of its section", {0, 1}, {0, 3}, DropSide::Below, 0, Place{0, 3}},
        {"an exercise above an earlier one", {0, 3}, {0, 1}, DropSide::Above, 0, Place{0, 1}},
        {"an exercise onto another section: at its end", {0, 1}, {1, -1}, DropSide::On, 4, Place{1, 4}},
        {"an exercise above another section's exercise", {0, 1}, {1, 0}, DropSide::Above, 0, Place{1, 0}},
        {"an exercise among the sections", {0, 1}, {1, -1}, DropSide::Above, 4, std::nullopt},
        {"an exercise just below itself", {0, 1}, {0, 0}, DropSide::Below, 0, std::nullopt},
        {"a section below a later one", {0, -1}, {2, -1}, DropSide::Below, 3, Place{2, -1}},
        {"a section above an earlier one", {2, -1}, {0, -1}, DropSide::Above, 3, Place{0, -1}},
        {"a section among the exercises", {0, -1}, {1, 2}, DropSide::Below, 0, std::nullopt},
        {"a section just above the next", {0, -1}, {1, -1}, DropSide::Above, 3, std::nullopt},
    };
    for (const Row &row : rows) {
        const auto to = dropPlace(row.from, row.onto, row.where, row.exercisesOnto);
        // This has to be fatal: the expected place is read below and may be read only when there
        // is one.
        ASSERT_EQ(to.has_value(), row.to.has_value()) << row.what;
        if (to) {
            EXPECT_EQ(to->section, row.to->section) << row.what;
            EXPECT_EQ(to->exercise, row.to->exercise) << row.what;
        }
    }
}
