#pragma once

#include "Expected.h"
#include "U_UserDataType.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

struct Pupil {
    QByteArray key; // code page 1251: the pupil's entry in the list text
    TRecUser record;
};

struct UserList {
    std::vector<Pupil> pupils; // in file order
    QHash<QByteArray, std::size_t> indexByKey;

    // The entries separated by byte 13, as the user list module hands them out.
    QByteArray listText() const;
    const Pupil *find(const QByteArray &key) const;
};

// Reads the user list file (its format: UserListDocument.h). A failure names the file
// and the line.
common::Expected<UserList> readUserList(const QByteArray &text, const QString &fileName);
