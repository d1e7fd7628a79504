#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// One pupil's line of the user list file.
struct UserListEntry {
    QString key;    // how the pupil is chosen and listed; unique in the list
    QString name;   // shown to the pupil
    QString folder; // a course path, such as Pupils\Ivanov
    std::uint8_t order = 0; // 1: strict order of work

    bool operator==(const UserListEntry &) const = default;
};

// What one line of the user list file holds (without its end): nothing for a blank or
// comment line, else a pupil. A failure says what is wrong with the line, in Russian.
common::Expected<std::optional<UserListEntry>> readUserListLine(const QByteArray &line);

// A pupil's line as the file keeps it, without its end: key, name, folder and order
// separated by tabs, in UTF-8.
QByteArray userListLine(const UserListEntry &entry);

// A pupil's folder in the form in which two ways of writing one folder are equal, as the
// course finds a folder: either slash, any letter case, "." and a final slash left out
// ("Pupils\Ivanov" and "pupils/IVANOV/" are one folder).
QString comparableCourseFolder(const QString &folder);

// A fault of the user list file: its line and the message, which names the file and the line
// («Файл «UserList.dat», строка 3: …»).
struct UserListFault {
    int line = 0;
    QString message;
};

struct UserListReading;

// The user list file as a whole, for editing it: every line kept as it was written
// (comments, blank lines, the pupils' own spacing), a pupil's line rewritten only when that
// pupil changes. The file is UTF-8 text, one pupil a line as key, name, folder and order
// setting separated by tabs; blank lines and lines starting with '#' hold no pupil.
class UserListDocument {
public:
    // Reads every line of the file, telling every fault in the order of the lines: a line
    // that is not a pupil's as the format wants it, or whose key an earlier line has,
    // holds no pupil.
    static UserListReading readEveryLine(const QByteArray &text, const QString &fileName);
    // The same reading, refused with its first fault.
    static common::Expected<UserListDocument> read(const QByteArray &text, const QString &fileName);

    std::vector<UserListEntry> pupils() const; // in file order
    const UserListEntry *find(const QString &key) const;
    // The line of the pupil with the key, from 1; 0 for none.
    int lineOf(const QString &key) const;
    // A pupil whose folder is an earlier pupil's, compared as the course finds a folder
    // (either slash, any letter case): a fault on the later pupil's line naming both pupils.
    // The course's programs take such a list; its author is told.
    std::vector<UserListFault> sharedFolders(const QString &fileName) const;

    // Each returns false, changing nothing, when the key is (add) or is not (the others)
    // in the list. The caller checks the entry's fields first (readUserListLine).
    bool add(const UserListEntry &entry);
    bool replace(const QString &key, const UserListEntry &entry);
    bool remove(const QString &key);

    // The file's bytes, each line ended as the file's first line was.
    QByteArray bytes() const;

private:
    struct Line {
        QByteArray text;
        std::optional<UserListEntry> pupil;
    };

    Line *entryLine(const QString &key);

    std::vector<Line> m_lines;
    QByteArray m_lineEnd = "\n";
};

struct UserListReading {
    UserListDocument document;
    std::vector<UserListFault> faults;
};
