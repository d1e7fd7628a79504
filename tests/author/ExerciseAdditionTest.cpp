// Adding an exercise from the terminal: every kind starts with material that the check
// takes (or that only lacks the sounds `speak` makes), the course file gains the exercise in
// the sample course's layout and keeps every other byte, and a refusal changes nothing.

#include "AddExercise.h"
#include "CourseCheck.h"
#include "CourseFile.h"
#include "CourseFileEdit.h"
#include "ExerciseKinds.h"
#include "NewCourseFolder.h"
#include "NodeVariant.h"
#include "ShortStringText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// An empty variant stands for the plain kind: it goes into the request as it is and must come back
// empty from nodeVariant.
struct KindToAdd {
    std::uint8_t kind;
    QString variant;
};

// The plain kinds come first, then each named variant with its kind, so a kind that has variants
// is tried plain and once more for each of them. Both lists come from the program's own tables, so
// a row added there is tested with no change here.
std::vector<KindToAdd> everyKindAndVariant()
{
    std::vector<KindToAdd> kinds;
    for (const ExerciseKind &row : ExerciseKinds)
        kinds.push_back({row.kind, {}});
    for (const ExerciseVariant &variant : ExerciseVariants)
        kinds.push_back({variant.kind, QString::fromLatin1(variant.name.data(), qsizetype(variant.name.size()))});
    return kinds;
}

// Each turn adds one exercise and looks at it from three sides: the values addExercise returns,
// the faults checkCourse finds, and the node read back from the course file.
TEST(ExerciseAddition, EveryKindStartsWithMaterialThatTheCheckTakes)
{
    for (const KindToAdd &wanted : everyKindAndVariant()) {
        // The trace puts the kind and variant into a failure's message. An ASSERT below leaves the
        // whole test, so the kinds after a failed one are not tried.
        SCOPED_TRACE(std::to_string(wanted.kind) + " " + wanted.variant.toStdString());
        // A fresh course for each turn keeps the exercise numbers below the same for every kind.
        // It is also the current folder while it lives, which is how addExercise and checkCourse
        // find it without a path.
        const NewCourseFolder course;
        // Such a kind works on what the pupil recorded earlier and is refused in a section without
        // a recording, so a recording exercise has to go in before it.
        const bool buildsOnARecording = exerciseKind(wanted.kind)->earlier != EarlierRecording::None;
        QStringList folders; // of the exercises added, whose material may lack its sounds
        if (buildsOnARecording) {
            const auto recording = addExercise({.kind = 8, .title = QStringLiteral("Скажите по-английски")});
            ASSERT_TRUE(recording);
            folders << recording.value().folder;
        }
        const auto added = addExercise({.kind = wanted.kind, .variant = wanted.variant, .title = QStringLiteral("Новое упражнение")});
        ASSERT_TRUE(added) << added.error().toStdString();
        folders << added.value().folder;
        // The request names no section, so the exercise goes to the last one, and a new course has
        // 5.
        EXPECT_EQ(added.value().section, 5);
        // The last section starts with one exercise. A plain addition is therefore number 2; after
        // the recording, which took 2, it is number 3 and refers back to 2. A reference of 0 means
        // that there is none.
        EXPECT_EQ(added.value().number, buildsOnARecording ? 3 : 2);
        EXPECT_EQ(added.value().reference, buildsOnARecording ? 2 : 0);

        const CourseCheck check = checkCourse();
        // Missing WAV files in the folders just added are the only faults allowed; anything else,
        // or the same fault elsewhere, fails the test.
        bool soundsMissing = false;
        for (const CourseFault &fault : check.faults) {
            // Drops the last part of the path and leaves the folder: "Disk1\A\text.txt" gives
            // "Disk1\A", the form in which addExercise reports its folder.
            const QString folder = fault.file.section(u'\\', 0, -2);
            EXPECT_TRUE(folders.contains(folder) && fault.what.contains(QStringLiteral(".wav» не найден"))) << faultsText({fault});
            // A fault in the recording exercise's folder is allowed but not counted here, because
            // soundsToMake below speaks only of the exercise added last.
            soundsMissing = soundsMissing || folder == added.value().folder;
        }
        // Compared both ways: sounds that lack without being announced fail, and so do sounds
        // announced when none lack.
        EXPECT_EQ(soundsMissing, added.value().soundsToMake) << faultsText(check.faults);

        // Read back from the bytes on the disk. The new exercise is the last of the last section,
        // since additions go to the end.
        const CourseFileInspection inspected = inspectCourseFile(course.readFile(QStringLiteral("InitDB.inr")), QStringLiteral("InitDB.inr"));
        ASSERT_TRUE(inspected.faults.empty());
        const TRecNode &node = inspected.course.sections.back().exercises.back();
        EXPECT_EQ(node.KindExec, wanted.kind);
        EXPECT_EQ(QString::fromLatin1(nodeVariant(node).data(), qsizetype(nodeVariant(node).size())), wanted.variant);
        // The node's path begins with a backslash and leaves the disk out, so the disk's name is
        // put before it to compare with the reported folder.
        EXPECT_EQ(QStringLiteral("Disk1") + common::textOf(node.PathExec), added.value().folder);
        EXPECT_EQ(node.RefExec, added.value().reference);
    }
}

// The new entry is spelled out byte by byte, then cut out again to show that nothing around it
// moved.
TEST(ExerciseAddition, WritesTheSampleLayoutAndKeepsEveryOtherByteOfTheCourseFile)
{
    // The whole sample is copied here, not the small new course, so that the addition lands in the
    // middle of the file with section 3 after it.
    TemporaryCourse course;
    course.copyFrom(QStringLiteral(MIRVELL_DEMO_DIR));
    const QByteArray before = course.readFile(QStringLiteral("InitDB.inr"));
    // Index 1 is section 2, as JSON arrays count from 0 and requests from 1. Counting the
    // exercises, not writing their number down, keeps the test true when the sample gains one.
    const qsizetype inSection2 =
        QJsonDocument::fromJson(before)[QStringLiteral("sections")][1][QStringLiteral("exercises")].toArray().size();

    const auto added = addExercise({.kind = 14, .title = QStringLiteral("Переведите фразы"), .section = 2});
    ASSERT_TRUE(added) << added.error().toStdString();

    const QByteArray number = QByteArray::number(inSection2 + 1);
    // The comma comes first because the entry follows an exercise already there. A plain kind
    // without a reference writes neither a "variant" nor a "reference" key. Each backslash of the
    // folder is doubled once for JSON and once more for C++.
    const QByteArray entry = ",\n"
                             "        {\n"
                             "          \"title\": \"Переведите фразы\",\n"
                             "          \"kind\": 14,\n"
                             "          \"disk\": 1,\n"
                             "          \"folder\": \"\\\\Unit2\\\\Exercise" + number + "\",\n"
                             "          \"files\": [\n"
                             "            \"sentences.txt\",\n"
                             "            \"key.txt\"\n"
                             "          ]\n"
                             "        }";
    const QByteArray after = course.readFile(QStringLiteral("InitDB.inr"));
    const qsizetype at = after.indexOf(entry);
    ASSERT_GE(at, 0) << after.toStdString();
    // With the entry taken out the old file must remain exactly, so a changed indent, key order or
    // line end anywhere else fails here.
    EXPECT_EQ(after.left(at) + after.mid(at + entry.size()), before);
    // The cut alone would pass wherever the entry stood; this pins it to the end of section 2,
    // right before section 3.
    EXPECT_TRUE(after.mid(at + entry.size()).startsWith("\n      ]\n    },\n    {\n      \"title\": \"Раздел 3."));
    EXPECT_TRUE(QFileInfo::exists(course.filePath(QStringLiteral("Disk1/Unit2/Exercise") + QString::fromLatin1(number) + "/key.txt")));

    const CourseCheck check = checkCourse();
    EXPECT_TRUE(check.faults.empty()) << faultsText(check.faults);
}

// Works on text alone, without a course folder: each row gives a file, a section and the exact
// bytes expected.
TEST(CourseFileEdit, AppendsAnExerciseWhereItsSectionEnds)
{
    // Made to be awkward: the title has quotes and a backslash to escape, and the empty file name
    // must stay as "" so that "b.txt" keeps its third place. Variant and reference are set, so
    // both optional keys are written.
    const AppendedExercise exercise{.title = QStringLiteral("Диктант \"1\" \\ A"),
                                 .kind = 14,
                                 .variant = QStringLiteral("dictation"),
                                 .folder = QStringLiteral("\\U\\D"),
                                 .files = {QStringLiteral("text.txt"), QString(), QStringLiteral("b.txt")},
                                 .reference = 2};
    // The opening brace has no indent of its own, since what stands before it differs from row to
    // row.
    const auto entry = [](const QByteArray &lineEnd) {
        return QByteArray("{\n"
                          "          \"title\": \"Диктант \\\"1\\\" \\\\ A\",\n"
                          "          \"kind\": 14,\n"
                          "          \"variant\": \"dictation\",\n"
                          "          \"disk\": 1,\n"
                          "          \"folder\": \"\\\\U\\\\D\",\n"
                          "          \"files\": [\n"
                          "            \"text.txt\",\n"
                          "            \"\",\n"
                          "            \"b.txt\"\n"
                          "          ],\n"
                          "          \"reference\": 2\n"
                          "        }")
            .replace("\n", lineEnd);
    };
    const QByteArray sample = "{\n"
                              "  \"sections\": [\n"
                              "    {\n"
                              "      \"title\": \"S\",\n"
                              "      \"exercises\": [\n"
                              "        {\n"
                              "          \"title\": \"E\",\n"
                              "          \"kind\": 2,\n"
                              "          \"disk\": 1\n"
                              "        }\n"
                              "      ]\n"
                              "    }\n"
                              "  ]\n"
                              "}\n";
    // The replaced text, an exercise's closing brace followed by the end of the list, occurs once
    // in the sample, so a single entry goes in.
    const QByteArray sampleAfter = QByteArray(sample).replace("        }\n      ]", "        },\n        " + entry("\n") + "\n      ]");
    const QByteArray windows = QByteArray(sample).replace("\n", "\r\n");
    // Made from the finished text, so the inserted lines must end in \r\n too; an entry with bare
    // \n in a Windows file would not match.
    const QByteArray windowsAfter = QByteArray(sampleAfter).replace("\n", "\r\n");
    // The first title holds closing and opening brackets and an escaped quote, so counting
    // brackets without skipping strings, or ending a string at \", would insert in the wrong
    // place.
    const QByteArray awkward = R"({"sections": [{"title": "a ]} \" [{", "exercises": [{"title": "x", "kind": 1, "disk": 1}]}, )"
                               R"({"title": "T", "exercises": []}]})";
    struct Row {
        const char *what;
        QByteArray before;
        int section;
        // Empty when the edit must give no text at all.
        std::optional<QByteArray> after;
    };
    // Sections count from 1: the sample has one, so 2 is already past its end.
    const Row rows[] = {
        {"after the last exercise", sample, 1, sampleAfter},
        {"with the file's Windows line ends", windows, 1, windowsAfter},
        {"into an empty list", R"({"sections": [{"title": "S", "exercises": []}]})", 1,
         R"({"sections": [{"title": "S", "exercises": [)" "\n        " + entry("\n") + "\n      ]}]}"},
        {"into a section without a list", R"({"sections": [{"title": "S"}]})", 1,
         R"({"sections": [{"title": "S",)" "\n      \"exercises\": [\n        " + entry("\n") + "\n      ]}]}"},
        {"past brackets and quotes in a title", awkward, 1,
         QByteArray(awkward).replace(R"("disk": 1})", R"("disk": 1},)" "\n        " + entry("\n"))},
        {"into the second section", awkward, 2, QByteArray(awkward).replace(R"("exercises": []}]})", R"("exercises": [)" "\n        " + entry("\n") + "\n      ]}]}")},
        {"into a section the file has not", sample, 2, std::nullopt},
    };
    for (const Row &row : rows) {
        const auto after = withExerciseAppended(row.before, row.section, exercise);
        // After this either both hold a value or neither does, so the one test below guards both
        // dereferences.
        ASSERT_EQ(after.has_value(), row.after.has_value()) << row.what;
        if (!after)
            continue;
        EXPECT_EQ(*after, *row.after) << row.what << "\n" << after->toStdString();
        // Equal bytes only show that the edit matches this table; reading them as a course shows
        // that the result is valid and that the escaped title comes back as it was given.
        const CourseFileInspection read = inspectCourseFile(*after, QStringLiteral("InitDB.inr"));
        EXPECT_TRUE(read.faults.empty()) << row.what;
        ASSERT_GE(read.course.sections.size(), std::size_t(row.section)) << row.what;
        EXPECT_EQ(common::textOf(read.course.sections[std::size_t(row.section - 1)].exercises.back().Title), exercise.title) << row.what;
    }
}

// The plant spoils a new course before the request is made; saying is a part of the expected
// message, not the whole of it.
struct Refusal {
    const char *what;
    std::function<void(const NewCourseFolder &)> plant;
    ExerciseRequest request;
    QString saying;
};

TEST(ExerciseAddition, RefusesSayingWhyAndChangesNothing)
{
    // Each row names the one obstacle it sets. The JSON row takes away a comma after a value, and
    // replaceIn fails the test if that text is no longer in the course file.
    const Refusal refusals[] = {
        {"no course file", [](const NewCourseFolder &c) { QFile::remove(c.filePath(QStringLiteral("InitDB.inr"))); },
         {.kind = 1, .title = QStringLiteral("И")}, QStringLiteral("не папка курса")},
        {"a section past the last", [](const NewCourseFolder &) {}, {.kind = 1, .title = QStringLiteral("И"), .section = 6},
         QStringLiteral("Раздела 6 нет: в курсе разделов 5")},
        {"no recording to listen to", [](const NewCourseFolder &) {}, {.kind = 9, .title = QStringLiteral("Послушайте себя")},
         QStringLiteral("записывает себя (виды 5, 8, 10, 12)")},
        {"a title code page 1251 cannot hold", [](const NewCourseFolder &) {}, {.kind = 1, .title = QStringLiteral("☺")},
         QStringLiteral("поле \"title\": содержит знак «☺» (U+263A), которого нет в кодировке Windows-1251")},
        {"a course file that is not JSON",
         [](const NewCourseFolder &c) { c.replaceIn(QStringLiteral("InitDB.inr"), "\"kind\": 6,", "\"kind\": 6"); },
         {.kind = 1, .title = QStringLiteral("И")}, QStringLiteral("исправьте его ошибки")},
        {"disk 1 not there", [](const NewCourseFolder &c) { c.writeFile(QStringLiteral("Disk1/disk1.id"), "changed"); },
         {.kind = 1, .title = QStringLiteral("И")}, QStringLiteral("Диск 1 не найден")},
    };
    for (const Refusal &refusal : refusals) {
        const NewCourseFolder course;
        refusal.plant(course);
        // Read after the planting, so the comparison below is with the spoilt file and not with
        // the one first laid out.
        const QByteArray before = course.readFile(QStringLiteral("InitDB.inr"));
        const auto added = addExercise(refusal.request);
        ASSERT_FALSE(added) << refusal.what;
        EXPECT_TRUE(added.error().contains(refusal.saying)) << refusal.what << ": " << added.error().toStdString();
        EXPECT_EQ(course.readFile(QStringLiteral("InitDB.inr")), before) << refusal.what;
        // A new course has no folder for section 5, where a request without a section goes, so
        // anything left by an addition given up halfway would show here.
        EXPECT_FALSE(QFileInfo::exists(course.filePath(QStringLiteral("Disk1/Unit5")))) << refusal.what;
    }
}

} // namespace
