/*
 * Keeps a removed pupil's line of the list in the pupil's folder and gets it back by handing the
 * note to the list's own reader, which is why the note has the list's format.
 */
#include "RemovalNote.h"

#include "WholeFile.h"

#include <QDir>
#include <QFile>

common::Outcome writeRemovalNote(const QString &folder, const UserListEntry &pupil, const QDateTime &when)
{
    // The comment ends with its own line break; without it the pupil's line would run on as part
    // of the comment and be lost to the reader.
    const QByteArray text = QStringLiteral("# Ученик убран из списка учеников %1. Вернуть его с этой папкой и всеми результатами: "
                                           "«Вернуть ученика…» в окне «Ученики».\n")
                                .arg(when.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                                .toUtf8()
                            + userListLine(pupil) + '\n';
    return writeWholeFile(QDir(folder).filePath(QString::fromLatin1(RemovalNoteName)), text,
                          FileSharing::LikeItsCourseFolder);
}

std::optional<UserListEntry> readRemovalNote(const QString &folder)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(RemovalNoteName)));
    // A note is two short lines; anything much larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096)
        return std::nullopt;
    const auto note = UserListDocument::read(file.readAll(), file.fileName());
    // A note that parses but holds no pupil counts as none, which also keeps front() off an empty
    // list.
    if (!note || note.value().pupils().empty())
        return std::nullopt;
    return note.value().pupils().front();
}
