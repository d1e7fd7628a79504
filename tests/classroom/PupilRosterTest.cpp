/*
 * Runs PupilRoster on a real temporary course and compares UserList.dat with the expected bytes
 * after a change. Single edits are rows of one table: a row holds a function that changes the
 * roster and returns the failure's text, the list expected afterwards and a part of the message,
 * and one parameterised test runs them all. The separate tests cover what a row cannot express:
 * the folder given to a new pupil, the way back for a removed one, malformed and locked lists,
 * line ends, and two processes writing at once. The fixture writes the list and folders anew for
 * each test, so no edit reaches the next one.
 */
#include "PupilRoster.h"
#include "TemporaryCourse.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A line holds the key, the shown name, the folder and the order setting, separated by tabs. The
// comments and the blank line make it visible when an edit touches more than its own line. The
// table of edits appends to this constant while it is being initialised, so it must stay above
// that table in the file.
const QByteArray StartingList = "# Ученики: ключ, имя, папка, порядок\n"
                                "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n"
                                "\n"
                                "  # Смирнова пришла во второй четверти\n"
                                "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n";

// Only Смирнова's folder has a results file, so checks that results survive look there.
class PupilRosterTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the roster already exists when the list is first
    // written; it must not depend on reading the list in its constructor.
    void SetUp() override
    {
        course.writeFile(QStringLiteral("UserList.dat"), StartingList);
        course.makeFolder(QStringLiteral("Pupils/Ivanov"));
        course.makeFolder(QStringLiteral("Pupils/Smirnova"));
        course.writeFile(QStringLiteral("Pupils/Smirnova/Progress.rep"), "results");
    }

    TemporaryCourse course;
    // Has to stay below course: members are initialised in the order of declaration, and this one
    // calls course.path().
    PupilRoster roster{course.path()};
};

// The list and the message are judged separately. A row may expect both a changed list and a
// failure, when its first step succeeds and its second is refused.
struct RosterEdit {
    const char *name;
    std::function<QString(PupilRoster &)> edit; // the failure's text; empty when it succeeded
    QByteArray listAfter;                        // empty: the list is unchanged
    // Rows that stop after listAfter get this default and so expect success.
    const char *messagePart = "";                // in the failure's text; empty: no failure
};

// Turns success into an empty text, so the failures of two steps can be joined with + and a
// failure of either one still shows.
QString failureOf(const common::Outcome &outcome)
{
    return outcome ? QString() : outcome.error();
}

// The same for calls that return a value. The value is dropped here, so tests that need the new
// entry or the returned path call the roster directly.
template <typename T>
QString failureOf(const common::Expected<T> &expected)
{
    return expected ? QString() : expected.error();
}

// Names become parts of googletest test names, so each must be unique and made of letters and
// digits. The expected folders show how a new one is named: «Козлов Костя» gives Kozlov_Kostya, in
// Latin letters with an underscore for the space. Rows with {} as the list also require that no
// folder was added.
const RosterEdit Edits[] = {
    {"AddWritesALineAtTheEnd",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Козлов Костя"), QStringLiteral("Костя"), true})); },
     StartingList + "Козлов Костя\tКостя\tPupils\\Kozlov_Kostya\t1\n"},
    {"AddWithoutANameShowsTheKey",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("  Ильин  "), QString(), false})); },
     StartingList + "Ильин\tИльин\tPupils\\Ilin\t0\n"},
    {"AddOfAKeyAlreadyThereIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Смирнова Аня"), QStringLiteral("Аня"), false})); },
     {}, "уже есть в списке"},
    {"AKeyWithATabIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Петров\tВася"), QString(), false})); }, {}, "табуляцию"},
    {"ANameWithALineBreakIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Петров"), QStringLiteral("Вася\nПетров"), false})); }, {},
     "перевод строки"},
    {"AKeyWithAPathSeparatorIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("../Петров"), QString(), false})); }, {}, "«/»"},
    {"ANameWithABackslashIsRefused",
     [](PupilRoster &r) { return failureOf(r.rename(QStringLiteral("Иванов Петя"), QStringLiteral("Петя\\Иванов"))); }, {},
     "«\\»"},
    {"AnEmptyKeyIsRefused", [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("   "), QString(), false})); }, {},
     "не заполнено"},
    {"ALetterOutsideTheCodePageIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Ōno Yūki"), QString(), false})); }, {}, "Windows-1251"},
    {"ATooLongNameIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Петров"), QString(256, u'я'), false})); }, {},
     "слишком длинное"},
    {"RenameChangesTheShownNameOnly",
     [](PupilRoster &r) { return failureOf(r.rename(QStringLiteral("Иванов Петя"), QStringLiteral("Пётр Иванов"))); },
     "# Ученики: ключ, имя, папка, порядок\n"
     "Иванов Петя\tПётр Иванов\tPupils\\Ivanov\t0\n"
     "\n"
     "  # Смирнова пришла во второй четверти\n"
     "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n"},
    {"RenameOfAPupilNotInTheListIsRefused",
     [](PupilRoster &r) { return failureOf(r.rename(QStringLiteral("Никто"), QStringLiteral("Никто"))); }, {}, "нет в списке"},
    {"OrderIsSetAndCleared",
     [](PupilRoster &r) {
         // The operands of + may be evaluated in either order. That does no harm here, since the
         // two calls change different pupils and the final list is the same.
         return failureOf(r.setStrictOrder(QStringLiteral("Иванов Петя"), true))
             + failureOf(r.setStrictOrder(QStringLiteral("Смирнова Аня"), false));
     },
     "# Ученики: ключ, имя, папка, порядок\n"
     "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t1\n"
     "\n"
     "  # Смирнова пришла во второй четверти\n"
     "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t0\n"},
    {"RemoveTakesTheLineAndKeepsTheComments",
     [](PupilRoster &r) { return failureOf(r.remove(QStringLiteral("Смирнова Аня"))); },
     "# Ученики: ключ, имя, папка, порядок\n"
     "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n"
     "\n"
     "  # Смирнова пришла во второй четверти\n"},
    {"RemoveOfAPupilNotInTheListIsRefused",
     [](PupilRoster &r) { return failureOf(r.remove(QStringLiteral("Никто"))); }, {}, "нет в списке"},
    {"AddTidiesTheSpacesOfTheNames",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral(" Козлов   Костя "), QStringLiteral("Костя  К."), false})); },
     StartingList + "Козлов Костя\tКостя К.\tPupils\\Kozlov_Kostya\t0\n"},
    {"AddOfAKeyDifferingOnlyInCaseIsRefusedNamingThePupil",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("смирнова аня"), QString(), false})); }, {},
     "почти совпадает с именем ученика «Смирнова Аня»"},
    {"AddOfAKeyDifferingOnlyInSpacesIsRefused",
     [](PupilRoster &r) { return failureOf(r.add({QStringLiteral("Смирнова\u00a0 Аня"), QString(), false})); }, {},
     "Ученик «Смирнова Аня» уже есть в списке"},
    {"AddOfAKeyDifferingOnlyInYoIsRefusedNamingThePupil",
     [](PupilRoster &r) {
         // Kept in a variable so that this add is finished before the second starts. It must
         // succeed and leave its line, hence the longer list; the second key differs in letter
         // case and in «е» for «ё», and is refused with the first pupil's name.
         const QString first = failureOf(r.add({QStringLiteral("Королёв Лёша"), QString(), false}));
         return first + failureOf(r.add({QStringLiteral("королев леша"), QString(), false}));
     },
     StartingList + "Королёв Лёша\tКоролёв Лёша\tPupils\\Korolev_Lesha\t0\n", "«Королёв Лёша»"},
    {"ChangeKeyKeepsTheFolderTheShownNameAndTheOrder",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Смирнова Аня"), QStringLiteral("Смирнова Анна"))); },
     "# Ученики: ключ, имя, папка, порядок\n"
     "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n"
     "\n"
     "  # Смирнова пришла во второй четверти\n"
     "Смирнова Анна\tАня Смирнова\tPupils\\Smirnova\t1\n"},
    {"ChangeKeyCorrectsThePupilsOwnLetterCase",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Иванов Петя"), QStringLiteral("  ИВАНОВ  ПЕТЯ"))); },
     "# Ученики: ключ, имя, папка, порядок\n"
     "ИВАНОВ ПЕТЯ\tПетя Иванов\tPupils\\Ivanov\t0\n"
     "\n"
     "  # Смирнова пришла во второй четверти\n"
     "Смирнова Аня\tАня Смирнова\tPupils\\Smirnova\t1\n"},
    {"ChangeKeyTakesAShownNameThatWasTheKeyAlong",
     [](PupilRoster &r) {
         // Added without a shown name, the pupil is shown by the key «ильин», so the corrected key
         // replaces both fields. Compare Смирнова above, whose own shown name stays. The folder
         // keeps its first spelling, ilin.
         const QString first = failureOf(r.add({QStringLiteral("ильин"), QString(), false}));
         return first + failureOf(r.changeKey(QStringLiteral("ильин"), QStringLiteral("Ильин")));
     },
     StartingList + "Ильин\tИльин\tPupils\\ilin\t0\n"},
    {"ChangeKeyToAnotherPupilsKeyIsRefused",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Иванов Петя"), QStringLiteral("Смирнова Аня"))); }, {},
     "Ученик «Смирнова Аня» уже есть в списке"},
    {"ChangeKeyToAnotherPupilsKeyInOtherLettersIsRefusedNamingThePupil",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Иванов Петя"), QStringLiteral("СМИРНОВА АНЯ"))); }, {},
     "почти совпадает с именем ученика «Смирнова Аня»"},
    {"ChangeKeyOfAPupilNotInTheListIsRefused",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Никто"), QStringLiteral("Некто"))); }, {}, "нет в списке"},
    {"ChangeKeyToANameWithASlashIsRefused",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Иванов Петя"), QStringLiteral("Иванов/Петя"))); }, {},
     "Имя в журнале не может содержать знаки «/»"},
    {"ChangeKeyToNothingIsRefused",
     [](PupilRoster &r) { return failureOf(r.changeKey(QStringLiteral("Иванов Петя"), QStringLiteral("  "))); }, {},
     "Имя в журнале не заполнено"},
    {"BringBackUnderAKeyDifferingOnlyInCaseIsRefusedNamingThePupil",
     [](PupilRoster &r) {
         // Removing the pupil first frees the folder. Otherwise the refusal would be about a
         // folder in use, as in the next row, and not about the key. The removal stands after the
         // refusal, so the expected list lacks that line.
         const QString first = failureOf(r.remove(QStringLiteral("Смирнова Аня")));
         return first + failureOf(r.bringBack(QStringLiteral("Pupils\\Smirnova"), {QStringLiteral("иванов петя"), QString(), false}));
     },
     "# Ученики: ключ, имя, папка, порядок\n"
     "Иванов Петя\tПетя Иванов\tPupils\\Ivanov\t0\n"
     "\n"
     "  # Смирнова пришла во второй четверти\n",
     "почти совпадает с именем ученика «Иванов Петя»"},
    {"BringBackOfAFolderAPupilUsesIsRefusedNamingThePupil",
     [](PupilRoster &r) { return failureOf(r.bringBack(QStringLiteral("Pupils\\Smirnova"), {QStringLiteral("Аня"), QString(), false})); },
     {}, "Папка «Pupils\\Smirnova» уже у ученика «Смирнова Аня»"},
    {"BringBackOfAFolderOutsidePupilsIsRefused",
     [](PupilRoster &r) { return failureOf(r.bringBack(QStringLiteral("Pupils\\.."), {QStringLiteral("Курс"), QString(), false})); },
     {}, "нет в папке"},
    {"BringBackOfAFolderThatIsNotThereIsRefused",
     [](PupilRoster &r) { return failureOf(r.bringBack(QStringLiteral("Pupils\\Petrov"), {QStringLiteral("Петров"), QString(), false})); },
     {}, "Папки ученика «Pupils\\Petrov» нет"},
};

// Joins the fixture to the table, which gives each row a course folder and a roster of its own.
class RosterEditTest : public PupilRosterTest, public ::testing::WithParamInterface<RosterEdit> {};

// One body for successes and refusals: the edit runs first, then the message, the list, the
// folders, the lock file and the stored results are compared with the row.
TEST_P(RosterEditTest, ChangesTheListAsAsked)
{
    const RosterEdit &row = GetParam();
    const QString failure = row.edit(roster);
    // The first character of messagePart decides: the terminating zero means that no failure is
    // expected, any other character that there must be one.
    EXPECT_EQ(failure.isEmpty(), !*row.messagePart) << qPrintable(failure);
    EXPECT_TRUE(failure.contains(QString::fromUtf8(row.messagePart))) << qPrintable(failure);
    if (row.listAfter.isEmpty()) {
        EXPECT_EQ(course.readFile(QStringLiteral("UserList.dat")), StartingList);
        // A refused add must leave no folder behind, even when the key itself could have given a
        // folder name.
        EXPECT_EQ(QDir(course.filePath(QStringLiteral("Pupils"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("Ivanov"), QStringLiteral("Smirnova")}));
    } else {
        // Compared as std::string, which googletest prints as text when the two differ.
        EXPECT_EQ(course.readFile(QStringLiteral("UserList.dat")).toStdString(), row.listAfter.toStdString());
    }
    // The lock must be released on refusals as well as on success, or the next change would find
    // the list held.
    EXPECT_FALSE(QFileInfo::exists(roster.lockFile()));
    // Whatever happened, the folders and the results in them are all there.
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Smirnova/Progress.rep")), "results");
}

// Takes the test names from the rows, so a failure names its edit and not an index.
INSTANTIATE_TEST_SUITE_P(Table, RosterEditTest, ::testing::ValuesIn(Edits),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(PupilRosterTest, AnAddedPupilGetsAnEmptyFolderOfItsOwn)
{
    // A folder of a pupil taken off the list earlier keeps its results: never reused.
    course.makeFolder(QStringLiteral("Pupils/Kozlov"));
    course.writeFile(QStringLiteral("Pupils/Kozlov/Progress.rep"), "old results");
    const auto added = roster.add({QStringLiteral("Козлов"), QStringLiteral("Костя"), false});
    ASSERT_TRUE(added) << qPrintable(added.error());
    // «Козлов» would give Kozlov, but that folder exists, so a number is added: Kozlov_2.
    EXPECT_EQ(added.value().folder, QStringLiteral("Pupils\\Kozlov_2"));
    // The list writes folders with a backslash; hostFolder gives the path that QDir can open on
    // this machine.
    const QDir folder(roster.hostFolder(added.value().folder));
    EXPECT_TRUE(folder.exists());
    EXPECT_TRUE(folder.isEmpty());
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Kozlov/Progress.rep")), "old results");
}

TEST_F(PupilRosterTest, APupilTakenOffComesBackWithTheFolderAndItsResults)
{
    // Removal also leaves a note in the pupil's folder, RemovedFromList.txt, from which the names
    // and the order are read back below.
    ASSERT_TRUE(roster.remove(QStringLiteral("Смирнова Аня")));
    const auto former = roster.formerPupils();
    ASSERT_TRUE(former) << qPrintable(former.error());
    // Only folders without a line in the list count: Ivanov is still listed, so one is left.
    ASSERT_EQ(former.value().size(), 1u);
    // A reference into former, which therefore has to live until the pupil is brought back.
    const FormerPupil &smirnova = former.value().front();
    EXPECT_EQ(smirnova.folder, QStringLiteral("Pupils\\Smirnova"));
    EXPECT_EQ(smirnova.name(), QStringLiteral("Смирнова Аня")); // from the note, not the folder's name
    // Must hold before the lines below dereference asListed.
    ASSERT_TRUE(smirnova.asListed);
    EXPECT_EQ(smirnova.asListed->name, QStringLiteral("Аня Смирнова"));

    // The list keeps the order setting as a number and the call takes a flag, so the listed 1
    // becomes true.
    const auto returned = roster.bringBack(smirnova.folder, {smirnova.name(), smirnova.asListed->name, smirnova.asListed->order == 1});
    ASSERT_TRUE(returned) << qPrintable(returned.error());
    EXPECT_EQ(returned.value().folder, QStringLiteral("Pupils\\Smirnova"));
    EXPECT_EQ(course.readFile(QStringLiteral("UserList.dat")), StartingList); // the line as it was, at the end again
    EXPECT_EQ(course.readFile(QStringLiteral("Pupils/Smirnova/Progress.rep")), "results");
    // The note has to go once the pupil is listed again.
    EXPECT_FALSE(QFileInfo::exists(course.filePath(QStringLiteral("Pupils/Smirnova/RemovedFromList.txt"))));
    EXPECT_TRUE(roster.formerPupils().value().empty());
    EXPECT_FALSE(QFileInfo::exists(roster.lockFile()));
}

TEST_F(PupilRosterTest, RemoveSaysWhereTheResultsAreKept)
{
    const auto removed = roster.remove(QStringLiteral("Смирнова Аня"));
    ASSERT_TRUE(removed) << qPrintable(removed.error());
    // The answer is a full path on this machine, not the list's own form with a backslash.
    EXPECT_EQ(removed.value(), QDir::cleanPath(course.filePath(QStringLiteral("Pupils/Smirnova"))));
}

TEST_F(PupilRosterTest, AMalformedListIsNeverOverwritten)
{
    const QByteArray broken = StartingList + "Петров\tВася\tPupils\\Petrov\n";
    course.writeFile(QStringLiteral("UserList.dat"), broken);
    const auto added = roster.add({QStringLiteral("Козлов"), QString(), false});
    ASSERT_FALSE(added);
    EXPECT_TRUE(added.error().contains(QStringLiteral("строка 6"))) << qPrintable(added.error());
    EXPECT_EQ(course.readFile(QStringLiteral("UserList.dat")), broken);
    // The refusal has to come before a folder is made for the new pupil.
    EXPECT_FALSE(QFileInfo::exists(course.filePath(QStringLiteral("Pupils/Kozlov"))));
}

// A list that another computer is changing: the refusal names that computer and how long
// it has held the list, and nothing is changed.
TEST_F(PupilRosterTest, AListLockedElsewhereNamesTheComputerHoldingIt)
{
    using namespace std::chrono_literals;
    // Stands in for a lock taken by another computer. The message is expected to take the computer
    // from the third line and the time from the last one, where 3000 is told as 3 seconds.
    course.writeFile(QStringLiteral("UserList.lock"),
                     "4242\nmirvell-teacher\nteacher-pc\n0123456789abcdef0123456789abcdef\nboot\nheld 000000003000\n");
    // Built with 200 ms in place of the default that the fixture's roster uses, because the lock
    // here is never released.
    PupilRoster waitingBriefly(course.path(), 200ms);
    const auto added = waitingBriefly.add({QStringLiteral("Козлов"), QString(), false});
    ASSERT_FALSE(added);
    EXPECT_TRUE(added.error().startsWith(QStringLiteral("Список учеников сейчас изменяет компьютер «teacher-pc» (уже 3 с)")))
        << qPrintable(added.error());
    EXPECT_EQ(course.readFile(QStringLiteral("UserList.dat")), StartingList);
    EXPECT_FALSE(QFileInfo::exists(course.filePath(QStringLiteral("Pupils/Kozlov"))));
}

TEST_F(PupilRosterTest, WindowsLineEndsStayWindowsLineEnds)
{
    // Replaces the fixture's list with one whose lines end in \r\n. The whole file is compared, so
    // both a new line ending in \n alone and a rewritten old line would fail.
    course.writeFile(QStringLiteral("UserList.dat"), "# list\r\nA\tA\tPupils\\A\t0\r\n");
    ASSERT_TRUE(roster.add({QStringLiteral("B"), QString(), false}));
    EXPECT_EQ(course.readFile(QStringLiteral("UserList.dat")), "# list\r\nA\tA\tPupils\\A\t0\r\nB\tB\tPupils\\B\t0\r\n");
}

TEST_F(PupilRosterTest, TwoProcessesAddingAtOnceLoseNoPupil)
{
    constexpr int PerProcess = 12;
    QProcess first;
    QProcess second;
    // Both workers are started before either is waited for, so that their changes can overlap.
    // They get the same course and count but different words, which keeps their pupils apart.
    first.start(QStringLiteral(ROSTER_WORKER), {course.path(), QStringLiteral("Первый"), QString::number(PerProcess)});
    second.start(QStringLiteral(ROSTER_WORKER), {course.path(), QStringLiteral("Второй"), QString::number(PerProcess)});
    for (QProcess *worker : {&first, &second}) {
        // Waits up to a minute; a worker still running then fails the test instead of hanging it.
        ASSERT_TRUE(worker->waitForFinished(60000));
        EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().toStdString();
    }
    const auto pupils = roster.pupils();
    ASSERT_TRUE(pupils) << qPrintable(pupils.error());
    // The fixture's 2 pupils and 12 from each worker make 26. A smaller number means that one
    // process wrote over the other's line.
    ASSERT_EQ(pupils.value().size(), 2u + 2 * PerProcess);
    QStringList folders;
    for (const UserListEntry &pupil : pupils.value()) {
        EXPECT_TRUE(QFileInfo(roster.hostFolder(pupil.folder)).isDir()) << qPrintable(pupil.folder);
        // Lower case, because on Windows two folders whose names differ only in letter case are
        // the same folder.
        folders << pupil.folder.toLower();
    }
    folders.removeDuplicates();
    // Still 26 after duplicates are dropped, so no two pupils were given one folder.
    EXPECT_EQ(folders.size(), 2 + 2 * PerProcess);
    EXPECT_TRUE(course.readFile(QStringLiteral("UserList.dat")).contains("# Смирнова пришла во второй четверти\n"));
}

} // namespace
