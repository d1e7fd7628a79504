/*
 * Turns a material file's bytes into a list of lines with roles, and that list back into bytes.
 * Item numbers are not stored: the methods that take or return one recount the lines whose role is
 * Item, so an index holds until the next insertion, removal or move. A line's parsed columns are
 * kept beside its text and have to agree with it, which is why edited items are built by itemLine.
 */
#include "MaterialDocument.h"

#include "MaterialText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// "#! pass 80": the directive, and the number where there is one.
const QRegularExpression &settingLine()
{
    // The number is optional as a whole: "#! pass high" still matches, with an empty second
    // capture. Nine digits at most keep the value within an int.
    static const QRegularExpression line(QStringLiteral("^\\s*#!\\s*([A-Za-z]+)(?:\\s+(-?\\d{1,9})\\s*$)?"));
    return line;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

common::Expected<MaterialDocument> MaterialDocument::read(QByteArrayView bytes, FormatName format, const QString &shownName)
{
    MaterialDocument document(format);
    document.m_byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; }) - bytes.begin();
    if (end < bytes.size())
        document.m_lineEnd = bytes.sliced(end).startsWith("\r\n") ? QByteArray("\r\n")
                             : bytes[end] == '\r'                 ? QByteArray("\r")
                                                                  : QByteArray("\n");
    // An empty file counts as ended, so the first item added to it gets a line end too.
    document.m_endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');

    MaterialFaults faults;
    for (const MaterialTextLine &line : decodeMaterialText(bytes, shownName, faults)) {
        if (line.undecodable)
            return common::Expected<MaterialDocument>::failure(faults.all().front().message);
        Line read;
        read.text = line.text;
        // Tested before isMaterialComment, so a directive gets its role whatever that function
        // says of "#!". Comments and blank lines keep the default role.
        if (settingLine().match(line.text).hasMatch()) {
            read.role = Role::Setting;
        } else if (!isBlank(line.text) && !isMaterialComment(line.text)) {
            read.role = Role::Item;
            read.columns = document.columnsOf(line.text);
        }
        document.m_lines.push_back(std::move(read));
    }
    return document;
}

QByteArray MaterialDocument::write() const
{
    return write(QString());
}

QByteArray MaterialDocument::write(const QString &placeholder) const
{
    QByteArray out = m_byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const bool empty = m_lines[i].role == Role::Item && m_lines[i].text.trimmed().isEmpty();
        out += (empty ? placeholder : m_lines[i].text).toUtf8();
        // The last line gets a line end if the file had one there when it was read.
        if (i + 1 < m_lines.size() || m_endsWithLineEnd)
            out += m_lineEnd;
    }
    return out;
}

// The format's shape decides the split. A paragraph is one column, tabs included; a key line drops
// empty answers, so "a", tab, tab, "b" gives two; other shapes keep empty columns, because there
// the position says what a column holds.
QStringList MaterialDocument::columnsOf(const QString &text) const
{
    const MaterialFormat &format = materialFormat(m_format);
    if (format.shape == LineShape::Paragraphs || format.shape == LineShape::GapParagraphs)
        return {text.trimmed()};
    QStringList columns;
    for (const QString &column : text.split(u'\t'))
        columns << column.trimmed();
    if (format.shape == LineShape::KeyLines) {
        columns.removeAll(QString());
        return columns;
    }
    // Extra columns beyond the format's are kept; a short line is padded, so "cat" in a format of
    // three columns reads as "cat" and two empty ones.
    while (columns.size() < static_cast<qsizetype>(format.columns.size()))
        columns << QString();
    return columns;
}

MaterialDocument::Line MaterialDocument::itemLine(const QStringList &columns) const
{
    QStringList written;
    // A tab or line break inside a column would split it when the file is read again, so both
    // become spaces.
    for (const QString &column : columns)
        written << QString(column).replace(u'\t', u' ').replace(u'\n', u' ').trimmed();
    if (materialFormat(m_format).shape == LineShape::KeyLines)
        written.removeAll(QString());
    // Trailing empty columns leave no tabs behind: "cat" and two empty columns are written as
    // "cat", and columnsOf pads them back. An item left wholly empty has empty text but keeps its
    // role.
    while (written.size() > 1 && written.last().isEmpty())
        written.removeLast();
    Line line{Role::Item, written.join(u'\t'), {}};
    line.columns = columnsOf(line.text);
    return line;
}

std::vector<std::size_t> MaterialDocument::itemLines() const
{
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].role == Role::Item)
            lines.push_back(i);
    }
    return lines;
}

int MaterialDocument::firstEmptyItem() const
{
    const auto lines = itemLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (m_lines[lines[i]].text.trimmed().isEmpty())
            return static_cast<int>(i);
    }
    return -1;
}

int MaterialDocument::itemCount() const
{
    return static_cast<int>(itemLines().size());
}

// The index is checked by at(), which throws when it is out of range, a negative one included.
QStringList MaterialDocument::item(int index) const
{
    const auto lines = itemLines();
    return m_lines[lines.at(static_cast<std::size_t>(index))].columns;
}

void MaterialDocument::setItem(int index, const QStringList &columns)
{
    Line &line = m_lines[itemLines().at(static_cast<std::size_t>(index))];
    // Compares in the form the columns would have after writing, so setting an item to what it
    // already holds leaves the line alone, with its own spacing around the tabs.
    if (line.columns != columnsOf(itemLine(columns).text))
        line = itemLine(columns);
}

// Inserts before the item now at index, below the comments that stand above that item. An index
// past the end puts the line right after the last item, ahead of closing comments, or at the end
// of a file without items. The index must not be negative.
void MaterialDocument::insertItem(int index, const QStringList &columns)
{
    const auto lines = itemLines();
    std::size_t at = m_lines.size();
    if (index < static_cast<int>(lines.size()))
        at = lines[static_cast<std::size_t>(index)];
    else if (!lines.empty())
        at = lines.back() + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), itemLine(columns));
}

void MaterialDocument::removeItem(int index)
{
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(itemLines().at(static_cast<std::size_t>(index))));
}

void MaterialDocument::moveItem(int from, int to)
{
    if (from == to)
        return;
    const auto lines = itemLines();
    // A copy, because removeItem erases the line it comes from.
    const Line moved = m_lines[lines.at(static_cast<std::size_t>(from))];
    removeItem(from);
    // The target is counted among the items left after the removal. With A, B, C, moving 0 to 2
    // leaves B, C, finds no item 2 and puts A after C; moving 2 to 0 puts C before A.
    const auto after = itemLines();
    std::size_t at = to < static_cast<int>(after.size()) ? after[static_cast<std::size_t>(to)]
                     : after.empty()                    ? m_lines.size()
                                                        : after.back() + 1;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), moved);
}

void MaterialDocument::setItems(const std::vector<QStringList> &items)
{
    const int kept = std::min(itemCount(), static_cast<int>(items.size()));
    for (int i = 0; i < kept; ++i)
        setItem(i, items[static_cast<std::size_t>(i)]);
    // Surplus items go from the end, so the ones already set keep their indexes.
    while (itemCount() > static_cast<int>(items.size()))
        removeItem(itemCount() - 1);
    for (std::size_t i = static_cast<std::size_t>(kept); i < items.size(); ++i)
        insertItem(itemCount(), items[i]);
}

int MaterialDocument::lineOfItem(int index) const
{
    return static_cast<int>(itemLines().at(static_cast<std::size_t>(index))) + 1;
}

int MaterialDocument::itemAtLine(int line) const
{
    const auto lines = itemLines();
    const auto found = std::find(lines.begin(), lines.end(), static_cast<std::size_t>(line - 1));
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

std::optional<int> MaterialDocument::setting(const QString &directive) const
{
    for (const Line &line : m_lines) {
        const auto match = settingLine().match(line.text);
        if (line.role != Role::Setting || match.captured(1).compare(directive, Qt::CaseInsensitive) != 0)
            continue;
        bool number = false;
        const int value = match.captured(2).toInt(&number);
        // The first line with the directive decides: without a readable number it gives none, even
        // if a later line has one.
        return number ? std::optional<int>(value) : std::nullopt;
    }
    return std::nullopt;
}

void MaterialDocument::setSetting(const QString &directive, std::optional<int> value)
{
    const Line written{Role::Setting, value ? QStringLiteral("#! %1 %2").arg(directive).arg(*value) : QString(), {}};
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
        const auto match = settingLine().match(it->text);
        if (it->role != Role::Setting || match.captured(1).compare(directive, Qt::CaseInsensitive) != 0)
            continue;
        // Erasing invalidates the iterator, so the loop has to be left at once.
        if (!value)
            m_lines.erase(it);
        else if (setting(directive) != value)
            *it = written;
        return;
    }
    if (!value)
        return;
    const auto lines = itemLines();
    const std::size_t at = lines.empty() ? m_lines.size() : lines.front();
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), written);
}
