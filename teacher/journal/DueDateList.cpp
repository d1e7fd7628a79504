/*
 * Turns the text of the due dates into two stores, the lines as read and a map of dates by
 * section, and back into text. read fills both and stops at the first fault; set changes both
 * together, and bytes writes from the lines alone, which is how comments survive a change.
 */
#include "DueDateList.h"

#include <QStringDecoder>

#include <algorithm>

using common::Expected;

namespace {

constexpr char DateFormat[] = "yyyy-MM-dd";

// Section 3 due on 20 March 2026 gives 3, a tab and 2026-03-20, the form read accepts.
QByteArray lineOf(std::int32_t section, QDate due)
{
    return QByteArray::number(section) + '\t' + due.toString(QLatin1String(DateFormat)).toLatin1();
}

} // namespace

Expected<DueDateList> DueDateList::read(const QByteArray &text, const QString &fileName)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoded text serves only to check the encoding; the parsing below works on the bytes.
    const QString decoded = utf8.decode(text);
    if (utf8.hasError())
        return Expected<DueDateList>::failure(
            QStringLiteral("Файл сроков «%1» не в кодировке UTF-8: его нужно сохранить в ней.").arg(fileName));

    DueDateList list;
    // The byte order mark would otherwise stick to the first line and spoil its number or its '#'.
    // It is not kept, so bytes() writes none.
    QByteArray body = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    // The final line end closes the last line and does not begin another. Left in, it would give
    // an extra empty line, and the file would grow by one at every change.
    if (body.endsWith('\n'))
        body.chop(1);
    const QList<QByteArray> lines = body.isEmpty() ? QList<QByteArray>() : body.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Windows line ends are accepted, but the '\r' is not stored, so bytes() ends every line
        // with '\n' alone.
        if (line.endsWith('\r'))
            line.chop(1);
        const auto fault = [&](const QString &what) {
            return Expected<DueDateList>::failure(QStringLiteral("Файл сроков «%1», строка %2: %3").arg(fileName, QString::number(i + 1), what));
        };
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#')) {
            list.m_lines.push_back({line, 0});
            continue;
        }
        // Spaces around a field are tolerated, but a second tab makes a third field and is
        // refused, even at the end of the line.
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2)
            return fault(QStringLiteral("нужны номер раздела и дата через табуляцию, например «3<TAB>2026-03-20»."));
        bool number = false;
        const int section = fields[0].trimmed().toInt(&number);
        if (!number || section < 1)
            return fault(QStringLiteral("«%1» — не номер раздела (число от 1).").arg(QString::fromUtf8(fields[0])));
        const QString dateText = QString::fromUtf8(fields[1].trimmed());
        const QDate due = QDate::fromString(dateText, QLatin1String(DateFormat));
        if (!due.isValid())
            return fault(QStringLiteral("«%1» — не дата вида ГГГГ-ММ-ДД.").arg(dateText));
        // A section may have one line only, because set changes the first line it finds and a
        // second would keep the old date.
        if (list.m_dates.contains(section))
            return fault(QStringLiteral("срок раздела %1 уже задан выше.").arg(section));
        list.m_dates.emplace(section, due);
        list.m_lines.push_back({line, section});
    }
    return list;
}

// A new section's line goes to the end, whatever its number; a changed one keeps its place. Taking
// away a date that is not there changes nothing.
void DueDateList::set(std::int32_t section, QDate due)
{
    const auto line = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &one) { return one.section == section; });
    if (!due.isValid()) {
        if (line != m_lines.end())
            m_lines.erase(line);
        m_dates.erase(section);
        return;
    }
    if (line != m_lines.end())
        line->text = lineOf(section, due);
    else
        m_lines.push_back({lineOf(section, due), section});
    m_dates[section] = due;
}

QByteArray DueDateList::bytes() const
{
    QByteArray text;
    for (const Line &line : m_lines)
        text += line.text + '\n';
    return text;
}
