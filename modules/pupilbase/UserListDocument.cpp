/*
 * Parses the tab-separated user list into lines that keep their own bytes and, where one was read,
 * a pupil, and writes the edited list back. readEveryLine splits the bytes, hands each line to
 * readUserListLine and turns failures into numbered faults; read gives up the whole document if
 * there is a fault. Lookups and edits work on the same vector of lines, whose index plus one is
 * the line number, so lines without a pupil must keep their place. Edits take the entry unchecked
 * and build its line with userListLine.
 */
#include "UserListDocument.h"

#include "Cp1251.h"
#include "U_UserDataType.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <map>

using common::Expected;

namespace {

constexpr int FieldCount = 4;

// Worded as the readers of course material word a fault of a line (MaterialText.h).
QString userListLineProblem(const QString &fileName, int line, const QString &what)
{
    // The full stop is added here, so `what` comes as a fragment without one.
    return QStringLiteral("Файл «%1», строка %2: %3.").arg(fileName).arg(line).arg(what);
}

} // namespace

// A failure carries neither file nor line number, since only the caller knows them; readEveryLine
// adds both.
Expected<std::optional<UserListEntry>> readUserListLine(const QByteArray &rawLine)
{
    using Result = Expected<std::optional<UserListEntry>>;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding happens on the conversion to QString, so the result must be stored before
    // hasError() can tell anything.
    const QString line = utf8.decode(rawLine);
    if (utf8.hasError())
        return Result::failure(QStringLiteral("текст не в кодировке UTF-8"));
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return std::optional<UserListEntry>();

    // Splits the untrimmed line: trimming would eat a leading tab, and an empty key followed by
    // three fields would be reported as three fields instead of as a missing key.
    const QStringList fields = line.split(u'\t');
    if (fields.size() != FieldCount)
        return Result::failure(QStringLiteral("нужно четыре поля через табуляцию (ключ, имя, папка, порядок работы), "
                                              "а полей здесь %1")
                                   .arg(fields.size()));
    UserListEntry entry;
    entry.key = fields[0].trimmed();
    entry.name = fields[1].trimmed();
    entry.folder = fields[2].trimmed();
    if (entry.key.isEmpty())
        return Result::failure(QStringLiteral("ключ ученика не заполнен"));
    // The key is an entry of the list text, whose entries byte 13 separates.
    if (std::any_of(entry.key.begin(), entry.key.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return Result::failure(QStringLiteral("в ключе ученика есть управляющий знак (возврат каретки или другой)"));
    // The limit is counted in code page 1251 bytes after trimming, not in the file's UTF-8 bytes:
    // a Cyrillic letter takes two bytes in the file but one here. Name and folder may be empty;
    // only the key must be filled.
    for (const auto &[text, field] : {std::pair{&entry.key, "ключ"}, {&entry.name, "имя"}, {&entry.folder, "папка"}}) {
        const auto bytes = common::toCp1251(*text);
        if (!bytes)
            return Result::failure(QStringLiteral("поле «%1» содержит знак %2, которого нет в кодировке Windows-1251")
                                       .arg(QString::fromUtf8(field), common::firstOutsideCp1251(*text)->named));
        if (static_cast<std::size_t>(bytes->size()) > ShortStringCapacity)
            return Result::failure(QStringLiteral("поле «%1» занимает %2 байт в кодировке Windows-1251, а помещается не больше %3")
                                       .arg(QString::fromUtf8(field))
                                       .arg(bytes->size())
                                       .arg(ShortStringCapacity));
    }
    bool numeric = false;
    const uint order = fields[3].trimmed().toUInt(&numeric);
    // Checked before the narrowing to eight bits, which would turn 256 into 0. An empty field or a
    // negative number already fails in toUInt.
    if (!numeric || order > 255)
        return Result::failure(QStringLiteral("порядок работы должен быть целым числом от 0 до 255 (1 — строгий порядок)"));
    entry.order = static_cast<std::uint8_t>(order);
    return std::optional<UserListEntry>(entry);
}

QByteArray userListLine(const UserListEntry &entry)
{
    return (QStringList{entry.key, entry.name, entry.folder, QString::number(entry.order)}.join(u'\t')).toUtf8();
}

UserListReading UserListDocument::readEveryLine(const QByteArray &text, const QString &fileName)
{
    UserListReading reading;
    UserListDocument &document = reading.document;
    QList<QByteArray> lines = text.split('\n');
    // A first line without a line feed after it says nothing about line ends, so the default "\n"
    // stays.
    if (lines.size() > 1 && lines.first().endsWith('\r'))
        document.m_lineEnd = "\r\n";
    // Only one empty piece is dropped: "a\n\n" splits into "a", "" and "", and the blank second
    // line is kept.
    if (lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        auto pupil = readUserListLine(line);
        if (!pupil) {
            reading.faults.push_back({number, userListLineProblem(fileName, number, pupil.error())});
            // The faulty line still takes its place without a pupil; skipping it would shift the
            // numbers lineOf gives for later lines and lose its text from bytes().
            document.m_lines.push_back({line, std::nullopt});
            continue;
        }
        if (pupil.value()) {
            // lineOf returns 0 when no line read so far holds the key, so the condition is true
            // only for a duplicate. The earlier pupil stays and the later line loses its own.
            if (const int earlier = document.lineOf(pupil.value()->key)) {
                reading.faults.push_back(
                    {number, userListLineProblem(fileName, number,
                                                 QStringLiteral("ключ «%1» уже есть в строке %2: у каждого ученика свой ключ")
                                                     .arg(pupil.value()->key)
                                                     .arg(earlier))});
                document.m_lines.push_back({line, std::nullopt});
                continue;
            }
        }
        document.m_lines.push_back({line, std::move(pupil).value()});
    }
    return reading;
}

Expected<UserListDocument> UserListDocument::read(const QByteArray &text, const QString &fileName)
{
    UserListReading reading = readEveryLine(text, fileName);
    if (!reading.faults.empty())
        return Expected<UserListDocument>::failure(reading.faults.front().message);
    return std::move(reading.document);
}

QString comparableCourseFolder(const QString &folder)
{
    // Slashes are unified first, so that cleanPath sees the separators on every platform:
    // "Pupils\.\Ivanov\" becomes "Pupils/./Ivanov/", then "Pupils/Ivanov", then "pupils/ivanov".
    return QDir::cleanPath(QString(folder).replace(u'\\', u'/')).toCaseFolded();
}

std::vector<UserListFault> UserListDocument::sharedFolders(const QString &fileName) const
{
    std::vector<UserListFault> faults;
    std::map<QString, std::size_t> firstLines; // of each folder
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i].pupil)
            continue;
        const UserListEntry &pupil = *m_lines[i].pupil;
        const auto [first, isNew] = firstLines.emplace(comparableCourseFolder(pupil.folder), i);
        if (isNew)
            continue;
        const UserListEntry &earlier = *m_lines[first->second].pupil;
        const int number = static_cast<int>(i + 1);
        faults.push_back({number, userListLineProblem(fileName, number,
                                                      QStringLiteral("у ученика «%1» та же папка «%2», что у ученика «%3» "
                                                                     "в строке %4: у каждого ученика должна быть своя "
                                                                     "папка, иначе их результаты смешаются")
                                                          .arg(pupil.key, pupil.folder, earlier.key)
                                                          .arg(first->second + 1))});
    }
    return faults;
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

// Keys match exactly, letter case included. The pointer leads into m_lines and must not be kept
// across add, replace or remove.
const UserListEntry *UserListDocument::find(const QString &key) const
{
    for (const Line &line : m_lines) {
        if (line.pupil && line.pupil->key == key)
            return &*line.pupil;
    }
    return nullptr;
}

int UserListDocument::lineOf(const QString &key) const
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &line) { return line.pupil && line.pupil->key == key; });
    return it == m_lines.end() ? 0 : static_cast<int>(it - m_lines.begin() + 1);
}

UserListDocument::Line *UserListDocument::entryLine(const QString &key)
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
    Line *line = entryLine(key);
    // An entry that keeps its key would find its own line, so the search for a clash runs only
    // when the key changes.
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
    // Later lines move up by one, so line numbers obtained before no longer hold.
    m_lines.erase(it);
    return true;
}

QByteArray UserListDocument::bytes() const
{
    QByteArray text;
    // Every line gets the end, the last one too: "a\r\nb" comes back as "a\r\nb\r\n". A document
    // without lines gives empty bytes.
    for (const Line &line : m_lines)
        text += line.text + m_lineEnd;
    return text;
}
