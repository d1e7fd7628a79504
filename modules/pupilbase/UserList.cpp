/*
 * Turns the text of the user list file into pupils whose key, name and folder are code page 1251
 * bytes. UserListDocument::read checks and splits the text, and readUserList fills one record per
 * entry and the index in the same pass. The index holds positions in the vector, so the two must
 * change together.
 */
#include "UserList.h"

#include "Cp1251.h"
#include "UserListDocument.h"

#include <cstring>

using common::Expected;

QByteArray UserList::listText() const
{
    QByteArray text;
    for (const Pupil &pupil : pupils) {
        // Keys from readUserList are not empty, so an empty text means the first pupil.
        if (!text.isEmpty())
            text += PupilListSeparator;
        text += pupil.key;
    }
    return text;
}

const Pupil *UserList::find(const QByteArray &key) const
{
    const auto it = indexByKey.constFind(key);
    return it == indexByKey.constEnd() ? nullptr : &pupils[*it];
}

Expected<UserList> readUserList(const QByteArray &text, const QString &fileName)
{
    auto document = UserListDocument::read(text, fileName);
    if (!document)
        return Expected<UserList>::failure(document.error());

    UserList list;
    for (const UserListEntry &entry : document.value().pupils()) {
        // The line was read, so each text fits a short string in code page 1251.
        const auto bytesOf = [](const QString &field) { return common::toCp1251(field).value_or(QByteArray()); };
        const QByteArray folder = bytesOf(entry.folder);
        const QByteArray name = bytesOf(entry.name);
        Pupil pupil;
        pupil.key = bytesOf(entry.key);
        // Fields not assigned below stay zero.
        std::memset(&pupil.record, 0, sizeof pupil.record);
        assignBytes(pupil.record.PathUser, std::string_view(folder.constData(), static_cast<std::size_t>(folder.size())));
        assignBytes(pupil.record.NameUser, std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
        pupil.record.OrderStrict = entry.order;
        // The position is taken before the push, so the first pupil gets 0.
        list.indexByKey.insert(pupil.key, list.pupils.size());
        list.pupils.push_back(std::move(pupil));
    }
    return list;
}
