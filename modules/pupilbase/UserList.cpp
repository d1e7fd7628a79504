#include "UserList.h"

#include "Cp1251.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>

using common::Expected;

namespace {

constexpr int FieldCount = 4;

std::optional<QByteArray> shortText(const QString &text)
{
    auto bytes = common::toCp1251(text);
    if (!bytes || static_cast<std::size_t>(bytes->size()) > ShortStringCapacity)
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray UserList::listText() const
{
    QByteArray text;
    for (const Pupil &pupil : pupils) {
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
    auto failure = [&](int lineNumber, const QString &problem) {
        return Expected<UserList>::failure(QStringLiteral("%1: line %2: %3").arg(fileName).arg(lineNumber).arg(problem));
    };

    UserList list;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        QByteArray rawLine = lines[i];
        if (rawLine.endsWith('\r'))
            rawLine.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8.decode(rawLine);
        if (utf8.hasError())
            return failure(lineNumber, QStringLiteral("the text is not valid UTF-8"));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;

        const QStringList fields = line.split(u'\t');
        if (fields.size() != FieldCount)
            return failure(lineNumber, QStringLiteral("expected 4 fields separated by tabs (key, name, folder, order), found %1")
                                           .arg(fields.size()));
        const QString key = fields[0].trimmed();
        if (key.isEmpty())
            return failure(lineNumber, QStringLiteral("the key is empty"));
        // The key is an entry of the list text, whose entries byte 13 separates.
        if (std::any_of(key.begin(), key.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            return failure(lineNumber, QStringLiteral("the key holds a control character"));
        const auto keyBytes = shortText(key);
        const auto name = shortText(fields[1].trimmed());
        const auto folder = shortText(fields[2].trimmed());
        if (!keyBytes || !name || !folder) {
            const char *field = !keyBytes ? "key" : !name ? "name" : "folder";
            return failure(lineNumber, QStringLiteral("the %1 has a character code page 1251 cannot hold or is longer than 255 bytes")
                                           .arg(QLatin1String(field)));
        }
        bool numeric = false;
        const uint order = fields[3].trimmed().toUInt(&numeric);
        if (!numeric || order > 255)
            return failure(lineNumber, QStringLiteral("the order setting must be a whole number from 0 to 255 (1: strict order)"));
        if (list.indexByKey.contains(*keyBytes))
            return failure(lineNumber, QStringLiteral("the key \"%1\" is already used by an earlier line").arg(key));

        Pupil pupil;
        pupil.key = *keyBytes;
        std::memset(&pupil.record, 0, sizeof pupil.record);
        assignBytes(pupil.record.PathUser, std::string_view(folder->constData(), static_cast<std::size_t>(folder->size())));
        assignBytes(pupil.record.NameUser, std::string_view(name->constData(), static_cast<std::size_t>(name->size())));
        pupil.record.OrderStrict = static_cast<std::uint8_t>(order);
        list.indexByKey.insert(pupil.key, list.pupils.size());
        list.pupils.push_back(std::move(pupil));
    }
    return list;
}
