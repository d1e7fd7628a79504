/*
 * Writes a small course to a temporary folder and opens it through the course database and user
 * list functions. Construction writes the course file, and each added pupil gets a line in a list
 * held in memory and, if readable, a progress file at once. The list reaches the disk only in
 * open(), so pupils have to be added before it. Closing happens in the destructor, and only after
 * a successful opening.
 */
#include "ScratchClass.h"

#include "DayDate.h"
#include "ModuleFunctions.h"
#include "ProgressRecord.h"
#include "ReportFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>


ScratchClass::ScratchClass(const std::vector<Section> &sections)
{
    QJsonArray sectionList;
    for (const Section &section : sections) {
        QJsonArray exercises;
        for (const QString &title : section.exercises)
            exercises.append(QJsonObject{{"title", title}, {"kind", 1}, {"disk", 1}});
        sectionList.append(QJsonObject{{"title", section.title}, {"exercises", exercises}});
    }
    m_course.writeFile(QStringLiteral("InitDB.inr"), QJsonDocument(QJsonObject{{"sections", sectionList}}).toJson());
    m_userList = "# the class\n";
}

// The body runs before the members are destroyed, so both are closed while the temporary folder
// still exists, in the reverse of the order they were opened.
ScratchClass::~ScratchClass()
{
    if (m_open) {
        PupilbaseDestroy();
        DBDestroy();
    }
}

void ScratchClass::addPupil(const Pupil &pupil)
{
    // The list's size in bytes grows with each pupil, so two unreadable pupils get different
    // names; the first after the opening comment line would be Missing_12. The folder is listed
    // but never created.
    const QString folder = pupil.folder.isEmpty() ? QStringLiteral("Missing_") + QString::number(m_userList.size()) : pupil.folder;
    m_userList += (QStringList{pupil.key, pupil.name, QStringLiteral("Pupils\\") + folder, QStringLiteral("0")}.join(u'\t') + u'\n')
                      .toUtf8();
    if (!pupil.folder.isEmpty()) {
        ProgressRecords records(pupil.results.begin(), pupil.results.end());
        m_course.writeFile(QStringLiteral("Pupils/%1/%2").arg(folder, QLatin1String(ProgressFileName)), progressFileBytes(records));
    }
}

void ScratchClass::addTeacherProgramFiles()
{
    m_course.writeFile(QStringLiteral("ScreenSetings.inr"), QByteArray(1, '\1'));
    m_course.writeFile(QStringLiteral("inidisk.ind"), "0\r\n");
    m_course.makeFolder(QStringLiteral("BitMap"));
}

bool ScratchClass::open()
{
    m_course.writeFile(QStringLiteral("UserList.dat"), m_userList);
    // Both calls return 0 on success. If the user list fails, the database is closed here and
    // m_open stays false, so the destructor does not close it again.
    m_open = DBInit("InitDB.inr", 1) == 0;
    if (m_open && PupilbaseInit("UserList.dat", true) != 0) {
        DBDestroy();
        m_open = false;
    }
    return m_open;
}

// The day must be one of December's, 1 to 31; another number makes an invalid QDate.
TRecReport storedResult(std::uint8_t kind, std::int32_t mark, int dayOfDecember)
{
    TRecReport record = progressRecord(kind, mark, dayCountOf(QDate(2026, 12, dayOfDecember)));
    // The result begins and ends on the same day, so a test sets both with one number.
    record.DateEnd = record.DateBegin;
    return record;
}
