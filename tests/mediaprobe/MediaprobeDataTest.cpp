/*
 * Calls MediaprobeData once for each row of a table and compares the answer and the message boxes
 * with what the row expects. For each call the test builds a fresh course folder, with the
 * description file and subfolders that play the drives, and puts a drive table and a message
 * recorder in place of the real backends. The folder and the drives are new for each row, but the
 * disk count kept inside the library is not, so moving, adding or removing a row can change what
 * later rows must expect.
 */
#include "Cp1251.h"
#include "DriveTable.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "ScopedBackend.h"
#include "TemporaryCourse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace common;

namespace {

// No window stands behind this value: the test only checks that each message box request carries
// it on.
constexpr WindowHandle Owner = 0x5A17;

// One call can show several of these. When the description file cannot be opened, CannotRead and
// NoCount come first, and the count kept from earlier calls decides the third: NoDisks while it is
// 0, Broken when it is 1 and disk 1 is asked for.
const char *const CannotRead = "Ошибка открытия файла с информацией о дисках. inidisk.ind";
const char *const NoCount = "Ошибка чтения файла о дисках. Количество дисков. inidisk.ind";
const char *const NoDisks = "Нет информации о дисках. 0 Дисков.";
const char *const NoSuchDisk = "Нет нужного номера диска.";
const char *const Broken = "Ошибка чтения файла о дисках. Информация о диске.";

// A drive as the tested code is to see it: the folder is what the drive table gives as the place
// of that letter.
struct DriveEntry {
    char letter;
    DriveType type;
    const char *folder; // under the course folder
};

// A file to create before the call. Its content is filler, since the rows differ only in path and
// size. A file on a drive is listed under that drive's folder, so "e/disk1.dat" is disk1.dat on
// drive E when E has the folder "e".
struct DiskFile {
    const char *path; // under the course folder, UTF-8
    int size;
};

// Texts are written in UTF-8 here and stored in code page 1251.
struct Row {
    const char *what;
    const char *description = nullptr; // null: no description file
    // Used only when there is a description. One row writes it in capitals to show that the file
    // is still found.
    const char *descriptionName = "inidisk.ind";
    std::vector<DriveEntry> drives = {};
    std::vector<DiskFile> files = {};
    std::int32_t number = 1;
    // Empty when no disk is found: the function then returns an empty text, not null.
    const char *answer = "";
    // The expected texts in the order they are shown. A row that leaves this empty demands that no
    // box appears, even if the disk is not found.
    std::vector<const char *> messages = {};
};

// The usual surroundings of a row: one CD-ROM drive with a file that fits the description Disk1,
// so a search that gets that far answers "E:".
const std::vector<DriveEntry> CdromE = {{'E', DriveType::Cdrom, "e"}};
const std::vector<DiskFile> Disk1InE = {{"e/disk1.dat", 5}};
// The first line is the number of disks, and four lines follow for each disk: its fixed place, the
// test file, the file's size in bytes and one more number. Here the place is empty, so the CD-ROM
// drives are searched for a disk1.dat of 5 bytes.
const char *const Disk1 = "1\r\n\r\ndisk1.dat\r\n5\r\n0\r\n";

// Serves both directions: the description is stored with it, and the expected answer is converted
// by it, so that answers such as "F:\Курс" are compared byte by byte.
QByteArray cp1251(const char *utf8)
{
    return toCp1251Lossy(QString::fromUtf8(utf8));
}

} // namespace

// The rows run in order against the one library loaded in this process, as the shell's
// successive calls do: the disk count one row reads is what the next row starts from.
// So the first row must be the process's first call.
TEST(MediaprobeData, FindsTheDiskAsTheDescriptionSaysAndReportsItsFaults)
{
    // The last three rows lean on the count 1 read by the row before them. The count line "one" is
    // refused, yet disk 1 is still looked up and found. With the file gone the third message is
    // Broken, not NoDisks as in the first row. With " 2" the count stays 1, so number 2 gives
    // NoSuchDisk; had 2 been accepted, the absent descriptions would have given Broken.
    const Row rows[] = {
        {.what = "the first call without a description file",
         .drives = CdromE, .files = Disk1InE,
         .messages = {CannotRead, NoCount, NoDisks}},
        {.what = "a folder where the description file should be",
         .drives = CdromE, .files = {{"e/disk1.dat", 5}, {"inidisk.ind/x", 1}},
         .messages = {CannotRead, NoCount, NoDisks}},
        {.what = "zero disks", .description = "0\r\n",
         .drives = CdromE, .files = Disk1InE,
         .messages = {NoDisks}},
        {.what = "a number above the count reads no description",
         .description = "2\r\nbroken\r\n",
         .drives = CdromE, .files = Disk1InE, .number = 3,
         .messages = {NoSuchDisk}},
        {.what = "a broken later description does not matter",
         .description = "2\r\n\r\ndisk1.dat\r\n5\r\n0\r\n\r\ndisk2.dat\r\nsix\r\n",
         .drives = CdromE, .files = Disk1InE,
         .answer = "E:"},
        {.what = "number 0 never searches with what an earlier call read",
         .description = "2\r\n\r\ndisk1.dat\r\n5\r\n0\r\n\r\ndisk2.dat\r\nsix\r\n",
         .drives = CdromE, .files = Disk1InE, .number = 0,
         .messages = {NoSuchDisk}},
        {.what = "a negative number",
         .description = Disk1, .drives = CdromE, .files = Disk1InE, .number = -1,
         .messages = {NoSuchDisk}},
        {.what = "descriptions after the one asked for need not exist, nor a last line end",
         .description = "5\r\n\r\ndisk1.dat\r\n5\r\n0",
         .drives = CdromE, .files = Disk1InE,
         .answer = "E:"},
        {.what = "a description before the one asked for must be complete",
         .description = "2\r\n\r\ndisk1.dat\r\n5\r\n\r\n\r\ndisk2.dat\r\n6\r\n0\r\n",
         .drives = CdromE, .files = {{"e/disk1.dat", 5}, {"e/disk2.dat", 6}}, .number = 2,
         .messages = {Broken}},
        {.what = "a fourth line that is not a number",
         .description = "1\r\n\r\ndisk1.dat\r\n5\r\nnone\r\n",
         .drives = CdromE, .files = Disk1InE,
         .messages = {Broken}},
        {.what = "a size that is not a number",
         .description = "1\r\n\r\ndisk1.dat\r\n5 \r\n0\r\n",
         .drives = CdromE, .files = Disk1InE,
         .messages = {Broken}},
        {.what = "a description cut short",
         .description = "1\r\n\r\ndisk1.dat\r\n",
         .drives = CdromE, .files = Disk1InE,
         .messages = {Broken}},
        {.what = "a fixed place with the wrong size; the drives are not searched",
         .description = "1\r\nF:\\course\r\n\\disk1.dat\r\n5\r\n0\r\n",
         .drives = {{'E', DriveType::Cdrom, "e"}, {'F', DriveType::Fixed, "f"}},
         .files = {{"e/disk1.dat", 5}, {"f/course/disk1.dat", 6}}},
        {.what = "a fixed place that holds the disk answers with its root as written",
         .description = "1\r\nF:\\Курс\r\n\\disk1.dat\r\n5\r\n0\r\n",
         .drives = {{'F', DriveType::Fixed, "f"}},
         .files = {{"f/Курс/disk1.dat", 5}},
         .answer = "F:\\Курс"},
        {.what = "a fixed place is followed by the test file's text directly",
         .description = "1\r\nmaterial\\disk\r\n1.dat\r\n5\r\n0\r\n",
         .files = {{"material/disk1.dat", 5}},
         .answer = "material\\disk"},
        {.what = "two CD-ROM drives hold the disk: the later letter wins",
         .description = Disk1,
         .drives = {{'E', DriveType::Cdrom, "e"}, {'G', DriveType::Cdrom, "g"}, {'H', DriveType::Cdrom, "h"}},
         .files = {{"e/disk1.dat", 5}, {"g/disk1.dat", 5}},
         .answer = "G:"},
        {.what = "only CD-ROM drives are searched",
         .description = Disk1,
         .drives = {{'C', DriveType::Fixed, "c"}, {'D', DriveType::Remote, "d"}, {'E', DriveType::Cdrom, "e"},
                    {'F', DriveType::Removable, "f"}},
         .files = {{"c/disk1.dat", 5}, {"d/disk1.dat", 5}, {"f/disk1.dat", 5}}},
        {.what = "drives A and B are never tried",
         .description = Disk1,
         .drives = {{'A', DriveType::Cdrom, "a"}, {'B', DriveType::Cdrom, "b"}},
         .files = {{"a/disk1.dat", 5}, {"b/disk1.dat", 5}}},
        {.what = "one byte more or less is no match",
         .description = Disk1,
         .drives = {{'E', DriveType::Cdrom, "e"}, {'G', DriveType::Cdrom, "g"}},
         .files = {{"e/disk1.dat", 6}, {"g/disk1.dat", 4}}},
        {.what = "lone CR line ends",
         .description = "1\r\rdisk1.dat\r5\r0\r",
         .drives = CdromE, .files = Disk1InE,
         .answer = "E:"},
        {.what = "lone LF line ends",
         .description = "1\n\ndisk1.dat\n5\n0\n",
         .drives = CdromE, .files = Disk1InE,
         .answer = "E:"},
        {.what = "a hidden test file",
         .description = "1\r\n\r\n.disk1.dat\r\n5\r\n0\r\n",
         .drives = CdromE, .files = {{"e/.disk1.dat", 5}},
         .answer = "E:"},
        {.what = "a test file in a folder of the disk, in another letter case",
         .description = "1\r\n\r\nCOURSE\\Disk1.DAT\r\n5\r\n0\r\n",
         .drives = CdromE, .files = {{"e/course/disk1.dat", 5}},
         .answer = "E:"},
        {.what = "a test file name is taken literally, not as a pattern",
         .description = "1\r\n\r\ndisk?.dat\r\n5\r\n0\r\n",
         .drives = CdromE, .files = Disk1InE},
        {.what = "the description file's name in another letter case",
         .description = Disk1, .descriptionName = "INIDISK.IND",
         .drives = CdromE, .files = Disk1InE,
         .answer = "E:"},
        {.what = "a count line that is no number keeps the earlier count",
         .description = "one\r\n\r\ndisk1.dat\r\n5\r\n0\r\n",
         .drives = CdromE, .files = Disk1InE,
         .answer = "E:", .messages = {NoCount}},
        {.what = "the description file gone after an earlier count",
         .drives = CdromE, .files = Disk1InE,
         .messages = {CannotRead, NoCount, Broken}},
        {.what = "a count line with a leading space keeps the earlier count too",
         .description = " 2\r\n",
         .drives = CdromE, .files = Disk1InE, .number = 2,
         .messages = {NoCount, NoSuchDisk}},
    };

    std::vector<MessageBoxRequest> shown;
    // One recorder serves all rows. It answers OK at once, so no real box waits for a click.
    ScopedBackend recorder(messageBoxBackend(), std::function<int(const MessageBoxRequest &)>([&](const MessageBoxRequest &r) {
                               shown.push_back(r);
                               return MessageBoxOk;
                           }));
    for (const Row &row : rows) {
        // Adds the row's name to each failure below, which would otherwise not tell the rows
        // apart.
        SCOPED_TRACE(row.what);
        TemporaryCourse course;
        DriveTable drives;
        for (const DriveEntry &entry : row.drives) {
            // The folder is made even when no file goes into it, as for drive H in the row with
            // two matching drives.
            course.makeFolder(QString::fromLatin1(entry.folder));
            drives.setDrive(QLatin1Char(entry.letter), {entry.type, course.filePath(QString::fromLatin1(entry.folder))});
        }
        // The size in bytes is what the description is compared with: the same name with 4 or 6
        // bytes must not match a 5.
        for (const DiskFile &file : row.files)
            course.writeFile(QString::fromUtf8(file.path), QByteArray(file.size, 'x'));
        if (row.description)
            course.writeFile(QString::fromLatin1(row.descriptionName), cp1251(row.description));
        // The lambda refers to this row's drives, so it is declared after them and goes away
        // before them at the end of the row.
        ScopedBackend table(driveTableBackend(), std::function<DriveTable()>([&] { return drives; }));
        // Leaves only this row's messages to be compared.
        shown.clear();

        const char *answer = MediaprobeData(Owner, row.number);

        // A null pointer would turn into an empty QByteArray below and pass for the empty answer
        // many rows expect.
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(QByteArray(answer), cp1251(row.answer));
        std::vector<std::string> texts;
        for (const MessageBoxRequest &request : shown) {
            texts.push_back(request.text.toStdString());
            EXPECT_EQ(request.owner, Owner);
            EXPECT_EQ(request.caption, QStringLiteral("Ошибка"));
            EXPECT_EQ(request.style, 64u);
        }
        // Comparing whole lists catches a message that is absent, extra or out of order. The
        // expected pointers become strings first, so the texts are compared and not their
        // addresses.
        EXPECT_EQ(texts, std::vector<std::string>(row.messages.begin(), row.messages.end()));
    }
}
