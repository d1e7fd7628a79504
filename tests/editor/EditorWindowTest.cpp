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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isChecking(); }, 20000));
    QListWidget *faults = window.faultList();
    QListWidgetItem *found = nullptr;
    for (int i = 0; i < faults->count(); ++i) {
        if (faults->item(i)->text().contains(QStringLiteral("строка 4")))
            found = faults->item(i);
    }
    ASSERT_TRUE(found) << (faults->count() > 0 ? qPrintable(faults->item(0)->text()) : "no faults listed");
    // Enter on the fault in the list.
    faults->setCurrentItem(found);
    emit faults->itemActivated(found);
    const auto chosen = window.outline()->chosen();
    ASSERT_TRUE(chosen.has_value());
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
        const QString name = QString::fromLatin1(variant.name.data(), qsizetype(variant.name.size()));
        const QPixmap picture = kindWindowPicture(variant.kind, name);
        EXPECT_FALSE(picture.isNull()) << int{variant.kind} << " " << qPrintable(name);
        EXPECT_NE(picture.toImage(), kindWindowPicture(variant.kind, {}).toImage()) << "a variant has a window of its own";
    }
}
