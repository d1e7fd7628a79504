/*
 * Checks where a DriveTable comes from and what it answers: parsed from text, read from the
 * environment variable, or supplied by an installed backend. The backend goes before the variable,
 * and the variable is not merged with other drives. The tests that set the variable unset it
 * again, since it belongs to the whole process.
 */
#include "DriveTable.h"
#include "ScopedBackend.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DriveTable, ParsesTheDrivesVariable)
{
    const auto table = DriveTable::parse(u"E=cdrom:/media/cdrom0;F=fixed:/srv/course;g=remote:/net;H=removable:/mnt/u");
    ASSERT_TRUE(table.has_value());
    struct Case {
        char16_t letter;
        DriveType type;
        const char *root;
    };
    const Case cases[] = {
        {u'E', DriveType::Cdrom, "/media/cdrom0"}, {u'F', DriveType::Fixed, "/srv/course"},
        {u'G', DriveType::Remote, "/net"},         {u'h', DriveType::Removable, "/mnt/u"},
        {u'C', DriveType::None, ""},               {u'1', DriveType::None, ""},
    };
    // Letters match in either case: the entry g= is found as G, and H= as h. A letter without an
    // entry, or a digit, gives type None and an empty root.
    for (const Case &c : cases) {
        const Drive drive = table->drive(QChar(c.letter));
        EXPECT_EQ(drive.type, c.type) << char(c.letter);
        EXPECT_EQ(drive.root, QString::fromUtf8(c.root)) << char(c.letter);
    }
}

TEST(DriveTable, RefusesMalformedEntriesAndSaysWhich)
{
    // One flaw per entry: no root given, unknown type, two letters, no letter, empty root, a digit
    // as the letter.
    for (const char16_t *spec : {u"E=cdrom", u"E=floppy:/x", u"EE=cdrom:/x", u"=cdrom:/x", u"E=cdrom:", u"1=cdrom:/x"}) {
        QString error;
        EXPECT_FALSE(DriveTable::parse(spec, &error).has_value()) << QString::fromUtf16(spec).toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf16(spec))) << error.toStdString();
    }
    // An empty text is no error.
    EXPECT_TRUE(DriveTable::parse(u"").has_value());
}

TEST(DriveTable, TheVariableReplacesTheWholeTable)
{
    qputenv("MIRVELL_DRIVES", "Q=cdrom:/tmp");
    const DriveTable table = DriveTable::current();
    qunsetenv("MIRVELL_DRIVES");
    EXPECT_EQ(table.drive(u'Q').type, DriveType::Cdrom);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        if (letter != u'Q') {
            EXPECT_EQ(table.drive(QChar(letter)).type, DriveType::None) << char(letter);
        }
    }
}

TEST(DriveTable, AnInstalledBackendWins)
{
    DriveTable fake;
    fake.setDrive(u'Z', {DriveType::Fixed, QStringLiteral("/z")});
    // Set alongside the backend, so that Q missing below shows which of the two wins, and Q
    // returning after the block shows that the guard took the backend out again.
    qputenv("MIRVELL_DRIVES", "Q=cdrom:/tmp");
    {
        ScopedBackend guard(driveTableBackend(), std::function<DriveTable()>([&] { return fake; }));
        EXPECT_EQ(DriveTable::current().drive(u'Z').root, QStringLiteral("/z"));
        EXPECT_EQ(DriveTable::current().drive(u'Q').type, DriveType::None);
    }
    EXPECT_EQ(DriveTable::current().drive(u'Q').type, DriveType::Cdrom);
    qunsetenv("MIRVELL_DRIVES");
}
