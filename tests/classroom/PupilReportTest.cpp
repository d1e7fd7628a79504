/*
 * Checks how pupilReportOf turns a course, one pupil's results and the graded attempts into the
 * texts, marks and days of a report. The data is positional: a row of results belongs to the
 * course section at the same index, with the section's own record first and the exercises after
 * it. The tests build such rows in memory, call the function once per case and compare sections,
 * exercises or the list to repeat. Expected state and result wordings are mostly taken from
 * reportSectionText and reportResultText, so a change in those helpers moves both sides of the
 * comparison together.
 */
#include "DayDate.h"
#include "PupilReport.h"
#include "ResultTexts.h"
#include "U_ReportDataType.h"

#include <gtest/gtest.h>

namespace {

// Lets a table row give only a day of December 2026, converted by dayCountOf to the day count a
// result holds: onDay(KindResViewed, 0, 3) is a viewing on 3 December.
NodeResult onDay(std::uint8_t kind, std::int32_t mark, int dayOfDecember)
{
    return {kind, mark, dayCountOf(QDate(2026, 12, dayOfDecember))};
}

// Three exercises a section; item 0 of each row is the section's own record.
const std::vector<ClassSection> ReportCourse = {
    {1, QStringLiteral("Семья"), {{1, QStringLiteral("Текст")}, {2, QStringLiteral("Слова")}, {3, QStringLiteral("Тест")}}},
    {2, QStringLiteral("Дом"), {{1, QStringLiteral("Текст")}, {2, QStringLiteral("Слова")}, {3, QStringLiteral("Тест")}}},
};

TEST(PupilReport, SectionsSayTheirStateAndMark)
{
    struct Case {
        const char *what;
        std::vector<NodeResult> section; // its own record, then its three exercises
        bool begun;                      // its state then as the reports write it, else «Не начат»
        QString mark;
        QDate day;
    };
    // The section's own record has 0 for its day, so the expected day comes from the exercises:
    // with days 3, 9 and 6 it is 9 December, the latest and not the last in order. A percentage
    // gives a number as the mark, 85 giving "4", while tests alone give a word: two passes of
    // three make 67 and «незачет». A mark of -1 leaves the text empty but keeps the day.
    const Case cases[] = {
        {"not begun", {{}, {}, {}, {}}, false, {}, {}},
        {"only an instruction read is a beginning", {{}, onDay(KindResInstructionOnly, 0, 3), {}, {}}, true, {}, {}},
        {"begun, with a failure", {{}, onDay(KindResViewed, 0, 3), onDay(KindResPercentFailed, 40, 4), {}}, true, {}, {}},
        {"completed with 85%",
         {{KindResPercentPassed, 85, 0}, onDay(KindResViewed, 0, 3), onDay(KindResPercentPassed, 85, 9), onDay(KindResPassFail, 1, 6)},
         true,
         QStringLiteral("4"),
         QDate(2026, 12, 9)},
        {"completed by tests alone, one failed",
         {{KindResPercentPassed, 67, 0}, onDay(KindResPassFail, 1, 3), onDay(KindResPassFail, 1, 4), onDay(KindResPassFail, 0, 5)},
         true,
         QStringLiteral("незачет"),
         QDate(2026, 12, 5)},
        {"completed by tests alone, all passed",
         {{KindResPercentPassed, 100, 0}, onDay(KindResPassFail, 1, 3), onDay(KindResViewed, 0, 4), onDay(KindResPassFail, 1, 5)},
         true,
         QStringLiteral("зачет"),
         QDate(2026, 12, 5)},
        {"completed with nothing to mark",
         {{KindResPercentPassed, -1, 0}, onDay(KindResViewed, 0, 3), onDay(KindResViewed, 0, 3), onDay(KindResViewed, 0, 7)},
         true,
         {},
         QDate(2026, 12, 7)},
    };
    for (const Case &c : cases) {
        PupilResults pupil;
        pupil.key = QStringLiteral("Иванов Петя");
        // The second section has blank records in all cases, so it must read «Не начат» whatever
        // the first one holds.
        pupil.results = {c.section, {{}, {}, {}, {}}};
        const PupilReport report = pupilReportOf(ReportCourse, pupil, {}, QStringLiteral("MIRVELL English"), QDate(2027, 1, 5));
        ASSERT_EQ(report.sections.size(), 2u) << c.what;
        const PupilReportSection &section = report.sections[0];
        EXPECT_EQ(section.begun, c.begun) << c.what;
        // The state is computed from the same pupil, so this checks that the report passes it on,
        // not which state is right.
        EXPECT_EQ(section.state, c.begun ? reportSectionText(pupil.sectionState(ReportCourse[0])) : QStringLiteral("Не начат"))
            << c.what;
        EXPECT_EQ(section.markText, c.mark) << c.what;
        EXPECT_EQ(section.day, c.day) << c.what;
        // A section not begun lists no exercises, although the course has three in it.
        EXPECT_EQ(section.exercises.size(), c.begun ? 3u : 0u) << c.what;
        EXPECT_EQ(report.sections[1].state, QStringLiteral("Не начат")) << c.what;
    }
}

TEST(PupilReport, ExercisesCarryTheirResultsAndAttempts)
{
    PupilResults pupil;
    // The second section's row is empty, without even its own record; the report must still be
    // built from it.
    pupil.results = {{{}, onDay(KindResPercentPassed, 95, 10), onDay(KindResPercentFailed, 40, 11), {}}, {}};
    const std::vector<GradedAttempt> tries = {{QDate(2026, 12, 9), 60, false}, {QDate(2026, 12, 10), 95, true}};
    // Attempts are looked up by section and exercise number, here {1, 1}, so only the first
    // exercise gets the two tries and the others expect 0.
    const PupilReport report = pupilReportOf(ReportCourse, pupil, {{{1, 1}, tries}}, QStringLiteral("MIRVELL English"), {});
    const auto &exercises = report.sections[0].exercises;
    ASSERT_EQ(exercises.size(), 3u);
    struct Want {
        QString result;
        QString mark;
        QDate day;
        std::size_t attempts;
    };
    const Want expected[] = {
        {reportResultText(KindResPercentPassed, 95), QStringLiteral("5"), QDate(2026, 12, 10), 2},
        {reportResultText(KindResPercentFailed, 40), QStringLiteral("2"), QDate(2026, 12, 11), 0},
        {QStringLiteral("Не выполнялось"), {}, {}, 0},
    };
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        EXPECT_EQ(exercises[i].result, expected[i].result) << i;
        EXPECT_EQ(exercises[i].markText, expected[i].mark) << i;
        EXPECT_EQ(exercises[i].day, expected[i].day) << i;
        EXPECT_EQ(exercises[i].attempts.size(), expected[i].attempts) << i;
    }
    EXPECT_EQ(exercises[0].attempts, tries);
}

TEST(PupilReport, TheListToRepeatHasTheFailuresAndWhatIsLeftInBegunSections)
{
    PupilResults pupil;
    // The first section is completed, at 50, yet its failed exercise 2 is still to be repeated,
    // while the merely viewed exercise 3 is not. The second has no record of its own but is begun,
    // so its blank exercise 3 counts as left to do.
    pupil.results = {
        {{KindResPercentPassed, 50, 0}, onDay(KindResPassFail, 1, 3), onDay(KindResPassFail, 0, 4), onDay(KindResViewed, 0, 5)},
        {{}, onDay(KindResPercentFailed, 40, 6), onDay(KindResInstructionOnly, 0, 7), {}},
    };
    // Copied because the other tests share ReportCourse. The results keep two rows, so the section
    // added here has none at all.
    std::vector<ClassSection> course = ReportCourse;
    course.push_back({3, QStringLiteral("Школа"), {{1, QStringLiteral("Текст")}}}); // not begun: nothing of it to repeat
    const PupilReport report = pupilReportOf(course, pupil, {}, QStringLiteral("MIRVELL English"), {});
    struct Want {
        std::int32_t section;
        std::int32_t exercise;
        QString title;
        QString reason;
    };
    // Order matters: entries follow the course, section by section and then exercise by exercise.
    const Want expected[] = {
        {1, 2, QStringLiteral("Семья — Слова"), QStringLiteral("не сдано (%1)").arg(reportResultText(KindResPassFail, 0))},
        {2, 1, QStringLiteral("Дом — Текст"), QStringLiteral("не сдано (%1)").arg(reportResultText(KindResPercentFailed, 40))},
        {2, 2, QStringLiteral("Дом — Слова"), QStringLiteral("прочитана только инструкция")},
        {2, 3, QStringLiteral("Дом — Тест"), QStringLiteral("не выполнено")},
    };
    // Stops here on a wrong size, since the loop below indexes both lists by the expected count.
    ASSERT_EQ(report.toRepeat.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const PupilReportRepeat &repeat = report.toRepeat[i];
        EXPECT_EQ(repeat.section, expected[i].section) << i;
        EXPECT_EQ(repeat.exercise, expected[i].exercise) << i;
        EXPECT_EQ(repeat.title, expected[i].title) << i;
        EXPECT_EQ(repeat.reason, expected[i].reason) << i;
    }
}

} // namespace
