// The course file as the editor reads and writes it.

#include "CourseDocument.h"
#include "CourseFile.h"
#include "ShortStringText.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that does not open fails the test here and gives empty bytes, which the callers then try
// to read.
QByteArray sampleCourseFile()
{
    QFile file(QStringLiteral(MIRVELL_SAMPLE_DIR "/InitDB.inr"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The reader puts this name in front of its messages, as the expected texts below show.
const QString CourseFileName = QStringLiteral("InitDB.inr");

} // namespace

TEST(CourseDocument, TheSampleCourseIsWrittenBackToTheByte)
{
    const QByteArray original = sampleCourseFile();
    const auto document = CourseDocument::read(original, CourseFileName);
    ASSERT_TRUE(document.ok()) << qPrintable(document.error());
    EXPECT_EQ(document.value().sections.size(), 4u);
    // Compared as bytes, not as values: order of fields, spacing and line ends must survive too,
    // or saving an untouched course would change its file.
    EXPECT_EQ(document.value().write(), original);
}

// The editor's output is read by readCourseFile(), the reader that fills the course's own records,
// so the two sides must agree on the format. Reading it back with the editor alone would not show
// a mistake made both in writing and in reading.
TEST(CourseDocument, WhatItWritesTheCourseReadsAsItWasEdited)
{
    auto document = CourseDocument::read(sampleCourseFile(), CourseFileName).value();
    ExerciseEntry dictation;
    // The quotes and the final backslash need escaping in JSON: a bare backslash at the end would
    // swallow the closing quote.
    dictation.title = QStringLiteral("Диктант «Еда» — «a \"quoted\" word»\\");
    dictation.kind = 14;
    dictation.variant = QStringLiteral("dictation");
    dictation.disk = 2;
    dictation.folder = QStringLiteral("\\Unit5\\Food");
    // The empty middle name must keep its place, so that "key.txt" arrives as the third file and
    // does not slide into the second.
    dictation.files = {QStringLiteral("dictation.txt"), QString(), QStringLiteral("key.txt")};
    dictation.reference = 2;
    // Hexadecimal text, two digits a byte: "01020304" has to arrive as the bytes 1, 2, 3, 4, so
    // index 3 of Reserved0 holds 4.
    dictation.reserved = QJsonObject{{QStringLiteral("0"), QStringLiteral("01020304")}};
    document.sections.push_back({QStringLiteral("Раздел 5. Еда"), {dictation}});
    document.sections.push_back({QStringLiteral("Раздел 6. Пока пуст"), {}});

    const QByteArray written = document.write();
    const auto course = readCourseFile(written, CourseFileName);
    ASSERT_TRUE(course.ok()) << qPrintable(course.error());
    // The sample's four sections and the two added: the dictation is in the one at index 4, the
    // empty one is at index 5.
    ASSERT_EQ(course.value().sections.size(), 6u);
    const TRecNode &node = course.value().sections[4].exercises.at(0);
    EXPECT_EQ(common::textOf(node.Title), dictation.title);
    EXPECT_EQ(node.KindExec, 14);
    EXPECT_EQ(node.NumDisk, 2);
    EXPECT_EQ(common::textOf(node.PathExec), dictation.folder);
    EXPECT_EQ(common::textOf(node.FileName3), QStringLiteral("key.txt"));
    EXPECT_EQ(node.RefExec, 2);
    EXPECT_EQ(node.Reserved0[3], 4);
    EXPECT_TRUE(course.value().sections[5].exercises.empty());
    // And read again by the editor, it is the same document.
    EXPECT_EQ(CourseDocument::read(written, CourseFileName).value(), document);
}

// Values the course refuses are kept for the author to mend; a file the editor could not
// write back whole is not taken.
TEST(CourseDocument, AFileItCannotShowIsRefusedWithTheReason)
{
    struct Row {
        const char *what;
        QByteArray json;
        const char *message; // a part of it; empty when it is read
    };
    // Two things are told apart: a wrong value in a known field, such as kind 30, is kept, while
    // an unknown field, a missing title or a value of the wrong type is refused. The reason names
    // the section and the exercise, counted from 1.
    const Row rows[] = {
        {"a kind no module runs, kept", R"({"sections":[{"title":"A","exercises":[{"title":"x","kind":30,"disk":1}]}]})", ""},
        {"a text code page 1251 cannot hold, kept",
         R"({"sections":[{"title":"✓ done","exercises":[]}]})", ""},
        {"not JSON", R"({"sections": [)", "InitDB.inr: это не документ JSON (строка 1"},
        {"no sections", R"({"parts": []})", "InitDB.inr: нет массива разделов \"sections\""},
        {"a field beside the sections", R"({"sections": [], "parts": []})", "поля \"parts\" в файле курса не бывает"},
        {"an array", R"([1, 2])", "нет массива разделов \"sections\""},
        {"a section without a title", R"({"sections":[{"exercises":[]}]})", "InitDB.inr: раздел 1: раздел должен быть объектом"},
        {"a kind that is a text", R"({"sections":[{"title":"A","exercises":[{"title":"x","kind":"2","disk":1}]}]})",
         "раздел 1, упражнение 1: у упражнения должны быть"},
        {"a field the course has not",
         R"({"sections":[{"title":"A","exercises":[{"title":"x","kind":2,"disk":1,"comment":"later"}]}]})",
         "InitDB.inr: раздел 1, упражнение 1: поля \"comment\" в файле курса не бывает"},
    };
    for (const Row &row : rows) {
        const auto document = CourseDocument::read(row.json, CourseFileName);
        const QString expected = QString::fromUtf8(row.message);
        // An empty message stands for "must be read", so success and an empty expectation have to
        // agree.
        ASSERT_EQ(document.ok(), expected.isEmpty()) << row.what << ": " << (document ? "" : qPrintable(document.error()));
        if (!document.ok()) {
            EXPECT_TRUE(document.error().contains(expected)) << row.what << ": " << qPrintable(document.error());
        }
    }
}

// An exercise that plays the pupil's recording of an earlier one follows it as the order changes.
TEST(CourseDocument, AReferenceFollowsTheExerciseItNamesAsTheOrderChanges)
{
    const auto exercise = [](const char *title, std::optional<int> reference = {}) {
        ExerciseEntry made;
        made.title = QString::fromLatin1(title);
        made.reference = reference;
        return made;
    };
    // Draws the document in one line, the starting one being "a b c d→2 | e": sections are parted
    // by a bar, and the arrow gives the reference. An exercise without a title shows as nothing,
    // which is why one expected text begins with a space.
    const auto layout = [](const CourseDocument &document) {
        QStringList shown;
        for (const SectionEntry &section : document.sections) {
            QStringList exercises;
            for (const ExerciseEntry &entry : section.exercises)
                exercises << entry.title + (entry.reference ? QStringLiteral("→%1").arg(*entry.reference) : QString());
            shown << exercises.join(u' ');
        }
        return shown.join(QStringLiteral(" | "));
    };
    struct Row {
        const char *what;
        std::function<void(CourseDocument &)> change;
        const char *after;
    };
    // A reference is the place of an exercise in its own section, counted from 1, while the moves
    // take indexes from 0. At the start d names b, the second. Moving b to index 3 gives a c d b,
    // so d must say 4; moving d to the front gives d a b c, so it must say 3. When b is removed or
    // goes to another section the reference becomes 0 and is not dropped. Swapping sections leaves
    // it alone.
    const Row rows[] = {
        {"the recorded one moved down", [](CourseDocument &d) { d.moveExercise({0, 1}, {0, 3}); }, "a c d→4 b | e"},
        {"one put in front", [](CourseDocument &d) { d.insertExercise({0, 0}, ExerciseEntry{}); }, " a b c d→3 | e"},
        {"one before it removed", [](CourseDocument &d) { d.removeExercise({0, 0}); }, "b c d→1 | e"},
        {"the recorded one removed", [](CourseDocument &d) { d.removeExercise({0, 1}); }, "a c d→0 | e"},
        {"the recorded one taken to the next section",
         [](CourseDocument &d) { d.moveExercise({0, 1}, {1, 0}); }, "a c d→0 | b e"},
        {"the listening one moved to the front", [](CourseDocument &d) { d.moveExercise({0, 3}, {0, 0}); },
         "d→3 a b c | e"},
        {"sections swapped", [](CourseDocument &d) { d.moveSection(1, 0); }, "e | a b c d→2"},
    };
    for (const Row &row : rows) {
        // Built anew for each row, so that one change does not carry over into the next.
        CourseDocument document;
        document.sections = {{QStringLiteral("S1"), {exercise("a"), exercise("b"), exercise("c"), exercise("d", 2)}},
                             {QStringLiteral("S2"), {exercise("e")}}};
        row.change(document);
        EXPECT_EQ(layout(document), QString::fromUtf8(row.after)) << row.what;
    }
}
