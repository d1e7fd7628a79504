/*
 * Reads the tab-separated user list, edits it in memory and gives it back as bytes. read splits
 * the text at line feeds and passes each line through readUserListLine; the raw bytes are kept
 * beside the parsed entry, so bytes writes unedited lines back with their own text. add and
 * replace build the line anew with userListLine and do not check field contents, so a caller must
 * do that first. Keys are compared exactly, and read, add and replace keep them unique.
 */
#include "UserListDocument.h"

#include "Cp1251.h"
#include "U_UserDataType.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

using common::Expected;

namespace {

constexpr int FieldCount = 4;

// The length is counted in code page 1251 bytes, one per character, not in UTF-8 bytes: 200
// Cyrillic letters take 200 bytes here though the file spends 400 on them.
bool fitsShortString(const QString &text)
{
    const auto bytes = common::toCp1251(text);
    return bytes && static_cast<std::size_t>(bytes->size()) <= ShortStringCapacity;
}

} // namespace

Expected<std::optional<UserListEntry>> readUserListLine(const QByteArray &rawLine)
{
    using Result = Expected<std::optional<UserListEntry>>;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString line = utf8.decode(rawLine);
    if (utf8.hasError())
        return Result::failure(QStringLiteral("the text is not valid UTF-8"));
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return std::optional<UserListEntry>();

    // The untrimmed line is split, because trimming would eat a tab beside an empty outer field: a
    // line with no key would then show 3 fields instead of the empty key.
    const QStringList fields = line.split(u'\t');
    if (fields.size() != FieldCount)
        return Result::failure(QStringLiteral("expected 4 fields separated by tabs (key, name, folder, order), found %1")
                                   .arg(fields.size()));
    UserListEntry entry;
    entry.key = fields[0].trimmed();
    entry.name = fields[1].trimmed();
    entry.folder = fields[2].trimmed();
    if (entry.key.isEmpty())
        return Result::failure(QStringLiteral("the key is empty"));
    // The key is an entry of the list text, whose entries byte 13 separates.
    if (std::any_of(entry.key.begin(), entry.key.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return Result::failure(QStringLiteral("the key holds a control character"));
    for (const auto &[text, field] : {std::pair{&entry.key, "key"}, {&entry.name, "name"}, {&entry.folder, "folder"}}) {
        if (!fitsShortString(*text))
            return Result::failure(QStringLiteral("the %1 has a character code page 1251 cannot hold or is longer than 255 bytes")
                                       .arg(QLatin1String(field)));
    }
    bool numeric = false;
    const uint order = fields[3].trimmed().toUInt(&numeric);
    // The range is checked before the cast, which would turn 256 into 0; a minus sign already
    // fails toUInt.
    if (!numeric || order > 255)
        return Result::failure(QStringLiteral("the order setting must be a whole number from 0 to 255 (1: strict order)"));
    entry.order = static_cast<std::uint8_t>(order);
    return std::optional<UserListEntry>(entry);
}

QByteArray userListLine(const UserListEntry &entry)
{
    return (QStringList{entry.key, entry.name, entry.folder, QString::number(entry.order)}.join(u'\t')).toUtf8();
}

Expected<UserListDocument> UserListDocument::read(const QByteArray &text, const QString &fileName)
{
    UserListDocument document;
    // split gives at least one part even for an empty text, so first and last below are valid; an
    // empty text ends as a document with no lines.
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() > 1 && lines.first().endsWith('\r'))
        document.m_lineEnd = "\r\n";
    if (lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        auto pupil = readUserListLine(line);
        if (!pupil)
            return Expected<UserListDocument>::failure(QStringLiteral("%1: line %2: %3").arg(fileName).arg(i + 1).arg(pupil.error()));
        // The document holds just the lines before this one, so the later of two equal keys is the
        // one reported.
        if (pupil.value() && document.find(pupil.value()->key))
            return Expected<UserListDocument>::failure(QStringLiteral("%1: line %2: the key \"%3\" is already used by an earlier line")
                                                           .arg(fileName)
                                                           .arg(i + 1)
                                                           .arg(pupil.value()->key));
        document.m_lines.push_back({line, std::move(pupil).value()});
    }
    return document;
}

std::vector<UserListEntry> UserListDocument::pupils() const
{
    std::vector<UserListEntry> pupils;
    for (const Line &line : m_lines) {
        if (line.pupil)
            pupils.push_back(*line.pupil);
    }
    return pupils;
}

// The pointer leads into m_lines and holds until the next add, replace or remove.
const UserListEntry *UserListDocument::find(const QString &key) const
{
    for (const Line &line : m_lines) {
        if (line.pupil && line.pupil->key == key)
            return &*line.pupil;
    }
    return nullptr;
}

UserListDocument::Line *UserListDocument::lineOf(const QString &key)
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &line) { return line.pupil && line.pupil->key == key; });
    return it == m_lines.end() ? nullptr : &*it;
}

bool UserListDocument::add(const UserListEntry &entry)
{
    if (find(entry.key))
        return false;
    m_lines.push_back({userListLine(entry), entry});
    return true;
}

bool UserListDocument::replace(const QString &key, const UserListEntry &entry)
{
    Line *line = lineOf(key);
    // An entry that keeps its key would find itself, so the new key is looked up only when it
    // differs. The line keeps its place in the file.
    if (!line || (entry.key != key && find(entry.key)))
        return false;
    *line = {userListLine(entry), entry};
    return true;
}

bool UserListDocument::remove(const QString &key)
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &line) { return line.pupil && line.pupil->key == key; });
    if (it == m_lines.end())
        return false;
    m_lines.erase(it);
    return true;
}

QByteArray UserListDocument::bytes() const
{
    // The last line gets an end too, even if the text read had none.
    QByteArray text;
    for (const Line &line : m_lines)
        text += line.text + m_lineEnd;
    return text;
}
