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
// comment line, else a pupil. A failure says what is wrong with the line.
common::Expected<std::optional<UserListEntry>> readUserListLine(const QByteArray &line);

// A pupil's line as the file keeps it, without its end: key, name, folder and order
// separated by tabs, in UTF-8.
QByteArray userListLine(const UserListEntry &entry);

// The user list file as a whole, for editing it: every line kept as it was written
// (comments, blank lines, the pupils' own spacing), a pupil's line rewritten only when that
// pupil changes. The file is UTF-8 text, one pupil a line as key, name, folder and order
// setting separated by tabs; blank lines and lines starting with '#' hold no pupil.
class UserListDocument {
public:
    // A failure names the file and the line.
    static common::Expected<UserListDocument> read(const QByteArray &text, const QString &fileName);

    std::vector<UserListEntry> pupils() const; // in file order
    const UserListEntry *find(const QString &key) const;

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

    Line *lineOf(const QString &key);

    std::vector<Line> m_lines;
    QByteArray m_lineEnd = "\n";
};
