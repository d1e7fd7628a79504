/*
 * Sets up pupils for journal tests in two places that must agree, the shared FakeModules instance
 * and a temporary course on disk, with the entry name as the link between them.
 */
#include "JournalScratch.h"

#include "DayDate.h"
#include "FakeModules.h"
#include "ProgressRecord.h"

JournalScratch::JournalScratch()
{
    // The fake outlives each scratch, so sections and pupils are added only after construction.
    FakeModules::instance().reset();
}

void JournalScratch::addPupil(const std::string &entry)
{
    FakeModules &fake = FakeModules::instance();
    // Every entry ends in a carriage return: "Good\rViewer\r".
    fake.userListText += entry + "\r";
    fake.usersByEntry[entry] = FakeModules::user(QStringLiteral("Pupils\\") + QString::fromStdString(entry),
                                                 QString::fromStdString(entry));
    course.makeFolder(QStringLiteral("Pupils/") + QString::fromStdString(entry));
}

void JournalScratch::writeProgress(const std::string &entry, const ProgressRecords &records, const char *file) const
{
    writeFile(entry, QString::fromLatin1(file), progressFileBytes(records));
}

void JournalScratch::writeFile(const std::string &entry, const QString &file, const QByteArray &bytes) const
{
    // Both values go in at once, so a "%2" inside an entry stays literal.
    course.writeFile(QStringLiteral("Pupils/%1/%2").arg(QString::fromStdString(entry), file), bytes);
}

QString JournalScratch::folder(const std::string &entry) const
{
    return course.filePath(QStringLiteral("Pupils/") + QString::fromStdString(entry));
}

TRecReport storedOn(std::uint8_t kind, std::int32_t mark, int dayOfMarch)
{
    // Days outside 1 to 31 give an invalid QDate.
    return progressRecord(kind, mark, dayCountOf(QDate(2026, 3, dayOfMarch)));
}
