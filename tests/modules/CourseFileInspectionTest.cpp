// The course file read through for its author: every fault with its place, the exercises
// without a fault kept in their places, and the course database's refusal still the first
// of those faults.

#include "CourseFile.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Section, exercise, field.
using Place = std::tuple<int, int, std::string>;

// Puts the title in front of fields, which is raw JSON without the outer braces. Nothing is
// escaped, so a test can pass a wrong type or an unknown field just as it would stand in the file.
QByteArray exercise(const char *title, const char *fields)
{
    return QByteArray(R"({"title":")") + title + R"(",)" + fields + "}";
}

// Each row is read twice: inspectCourseFile has to give exactly the listed faults and faultless
// exercises, and readCourseFile has to accept the file or refuse it with the first of those
// faults.
TEST(CourseFileInspection, TellsEveryFaultWithItsPlaceAndKeepsTheExercisesWithout)
{
    const QByteArray plain = exercise("plain", R"("kind":2,"disk":1,"files":["a.txt"])");
    // One byte more than the 255 a file name may take.
    const QByteArray longName(256, 'n');
    // Sections and exercises are numbered from 1, and 0 means that the fault belongs to no single
    // one: {1, 0, "title"} is a fault of section 1 itself, {0, 0, "extra"} one of the document.
    struct Row {
        const char *what;
        QByteArray json;
        std::vector<Place> faults;
        std::vector<std::pair<int, int>> faultlessExercises;
    };
    // In the first row exercises 1 and 3 are at fault, and the one between them is still expected
    // as {1, 2}: a faulty neighbour does not shift the numbers. In the same way the section after
    // the 3 that is no object stays section 2.
    const Row rows[] = {
        {"faults in two exercises around one without",
         "{\"sections\":[{\"title\":\"S\",\"exercises\":[" + exercise("A", R"("kind":2,"disk":1,"flies":[])") + ","
             + plain + "," + exercise("C", R"("kind":0,"disk":1)") + "]}]}",
         {{1, 1, "flies"}, {1, 3, "kind"}},
         {{1, 2}}},
        {"every fault of one exercise", "{\"sections\":[{\"title\":\"S\",\"exercises\":[" + exercise("☺", R"("kind":"x","disk":1.5)") + "]}]}",
         {{1, 1, "title"}, {1, 1, "kind"}, {1, 1, "disk"}},
         {}},
        {"a section without a title keeps its exercises", "{\"sections\":[{\"exercises\":[" + plain + "]}]}",
         {{1, 0, "title"}},
         {{1, 1}}},
        {"a section that is no object, and the next one read", "{\"sections\":[3,{\"title\":\"T\",\"exercises\":[" + plain + "]}]}",
         {{1, 0, ""}},
         {{2, 1}}},
        {"a field the document has not", "{\"extra\":1,\"sections\":[{\"title\":\"S\",\"exercises\":[" + plain + "]}]}",
         {{0, 0, "extra"}},
         {{1, 1}}},
        {"seven files, the seventh too long",
         "{\"sections\":[{\"title\":\"S\",\"exercises\":["
             + exercise("E", QByteArray(R"("kind":2,"disk":1,"files":["1","2","3","4","5","6",")") + longName + "\"]") + "]}]}",
         {{1, 1, "files"}, {1, 1, "files[6]"}},
         {}},
        {"a variant is not judged by a kind that was refused",
         "{\"sections\":[{\"title\":\"S\",\"exercises\":[" + exercise("E", R"("kind":0,"variant":"dictation","disk":1)") + "]}]}",
         {{1, 1, "kind"}},
         {}},
        {"a course without a fault", "{\"sections\":[{\"title\":\"S\",\"exercises\":[" + plain + "," + plain + "]}]}", {}, {{1, 1}, {1, 2}}},
    };
    for (const Row &row : rows) {
        const CourseFileInspection inspection = inspectCourseFile(row.json, QStringLiteral("InitDB.inr"));
        std::vector<Place> places;
        for (const CourseFileFault &fault : inspection.faults) {
            places.emplace_back(fault.section, fault.exercise, fault.field.toStdString());
            EXPECT_TRUE(fault.message.startsWith(QStringLiteral("InitDB.inr"))) << row.what << ": " << fault.message.toStdString();
            EXPECT_EQ(fault.line, 0) << row.what;
        }
        // Whole vectors are compared, so the order of the faults counts, and a fault told twice
        // fails the row.
        EXPECT_EQ(places, row.faults) << row.what;

        std::vector<std::pair<int, int>> faultless;
        // The loops go over the course as it was read, faulty entries included, so index plus one
        // is the number in the file.
        for (std::size_t s = 0; s < inspection.course.sections.size(); ++s) {
            for (std::size_t e = 0; e < inspection.course.sections[s].exercises.size(); ++e) {
                if (inspection.isFaultless(int(s + 1), int(e + 1)))
                    faultless.emplace_back(int(s + 1), int(e + 1));
            }
        }
        EXPECT_EQ(faultless, row.faultlessExercises) << row.what;

        // The course database refuses the same file with the first of them.
        const auto loaded = readCourseFile(row.json, QStringLiteral("InitDB.inr"));
        // Where a fault is expected but the file loads, the empty text is compared with the
        // message and the row fails, without asking a loaded course for its error.
        if (inspection.faults.empty())
            EXPECT_TRUE(loaded) << row.what;
        else
            EXPECT_EQ(loaded ? QString() : loaded.error(), inspection.faults.front().message) << row.what;
    }
}

// In the third line the "]" that cannot close the object is the 18th character, and the place told
// is the one just after it, 19. Nothing of a broken document is kept, not even the sections before
// the break.
TEST(CourseFileInspection, AFileThatIsNotJsonIsOneFaultWithItsLineAndCharacter)
{
    const CourseFileInspection inspection = inspectCourseFile("{\n  \"sections\": [\n    { \"title\": 1 ]", QStringLiteral("InitDB.inr"));
    ASSERT_EQ(inspection.faults.size(), 1u);
    EXPECT_EQ(inspection.faults[0].line, 3);
    EXPECT_EQ(inspection.faults[0].character, 19);
    EXPECT_EQ(inspection.faults[0].section, 0);
    EXPECT_EQ(inspection.faults[0].message.toStdString(),
              "InitDB.inr: ошибка записи JSON в строке 3, знак 19: объект не закрыт знаком «}»");
    EXPECT_TRUE(inspection.course.sections.empty());
}

} // namespace
