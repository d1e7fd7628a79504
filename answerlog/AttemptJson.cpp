/*
 * Writes an attempt as one line of JSON and reads it back, whole or as its head alone. attemptLine
 * puts the head's fields first in a fixed order, and scannedHead goes through exactly that order
 * byte by byte, without a JSON parser. headOfLine tries this scan first and hands lines it does
 * not recognise to attemptOfLine, which takes the fields in any order, checks them and gives the
 * reason for a refusal. The writer, the scan and the full reading must therefore be changed
 * together.
 */
#include "AttemptJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// "key" is left out when empty, and attemptOfLine reads a missing key as an empty one, so the item
// comes back equal.
QJsonObject itemObject(const AttemptItem &item)
{
    QJsonObject object{{QStringLiteral("task"), item.task},
                       {QStringLiteral("answer"), item.answer},
                       {QStringLiteral("accepted"), QJsonArray::fromStringList(item.accepted)},
                       {QStringLiteral("right"), item.right}};
    if (!item.key.isEmpty())
        object.insert(QStringLiteral("key"), QJsonArray::fromStringList(item.key));
    return object;
}

// Text and model are left out when empty and come back as empty strings.
QJsonObject takeObject(const AttemptTake &take)
{
    QJsonObject object{{QStringLiteral("phrase"), take.phrase},
                       {QStringLiteral("firstFrame"), qint64(take.firstFrame)},
                       {QStringLiteral("frames"), qint64(take.frames)}};
    if (!take.text.isEmpty())
        object.insert(QStringLiteral("text"), take.text);
    if (!take.model.isEmpty())
        object.insert(QStringLiteral("model"), take.model);
    return object;
}

// Both bounds are included. JSON has one kind of number, held here as a double, so 5.0 passes as 5
// while 5.5, true and "5" do not.
bool isWholeNumber(const QJsonValue &value, double low, double high)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The range first: a number past it has no qint64 to compare with.
    return number >= low && number <= high && number == std::trunc(number);
}

// `ok` is only ever cleared, never set, so one flag can gather the result of several calls. A
// value that is no string still adds an empty text, and the caller has to look at `ok` before
// using the list.
QStringList textsOf(const QJsonArray &array, bool &ok)
{
    QStringList texts;
    for (const QJsonValue &value : array) {
        ok = ok && value.isString();
        texts.append(value.toString());
    }
    return texts;
}

// A time with its offset from UTC, to the millisecond.
QByteArray isoTime(const QDateTime &time)
{
    // Qt writes no offset for a plain local time, so the time is first turned into one with a
    // fixed offset. The clock reading stays the same, which lets the local date be taken from the
    // text.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1();
}

// A JSON text of its own, for a value written into the line by hand.
QByteArray jsonOf(const QJsonValue &value)
{
    // A QJsonDocument holds an array or an object, not a bare value, so the value is wrapped in an
    // array and the two brackets are cut off: ["A"] has 5 bytes, of which the middle 3 are kept.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Reads the line's start as this program writes it; false where it differs in any way.
class HeadScanner {
public:
    explicit HeadScanner(QByteArrayView line) : m_line(line) {}

    // Moves on only when it matches, so a caller can try one text and then another at the same
    // place, as is done for a result and for null.
    bool literal(std::string_view expected)
    {
        const auto size = static_cast<qsizetype>(expected.size());
        if (m_line.size() - m_at < size || std::memcmp(m_line.data() + m_at, expected.data(), expected.size()) != 0)
            return false;
        m_at += expected.size();
        return true;
    }
    // On failure the position and `value` may already have changed, so a caller has to give up the
    // scan and not try something else.
    bool number(std::int64_t low, std::int64_t high, std::int64_t &value)
    {
        const bool negative = m_at < m_line.size() && m_line[m_at] == '-';
        qsizetype at = m_at + (negative ? 1 : 0);
        const qsizetype first = at;
        std::int64_t magnitude = 0;
        // At most 12 digits are taken, far below what 64 bits hold, so the sum cannot overflow.
        while (at < m_line.size() && at - first < 12 && m_line[at] >= '0' && m_line[at] <= '9')
            magnitude = magnitude * 10 + (m_line[at++] - '0');
        // Refuses an empty number, such as a lone minus, and one with a thirteenth digit, which
        // would otherwise be read as its first twelve.
        if (at == first || (at < m_line.size() && m_line[at] >= '0' && m_line[at] <= '9'))
            return false;
        value = negative ? -magnitude : magnitude;
        m_at = at;
        return value >= low && value <= high;
    }
    // The text up to the closing quote, which is passed.
    bool quoted(QByteArrayView &text)
    {
        // Searches from the current place on, so the opening quote must have been passed by the
        // literal before.
        const void *quote = std::memchr(m_line.data() + m_at, '"', static_cast<std::size_t>(m_line.size() - m_at));
        if (!quote)
            return false;
        const qsizetype close = static_cast<const char *>(quote) - m_line.data();
        text = m_line.sliced(m_at, close - m_at);
        m_at = close + 1;
        return true;
    }
    // An ISO time up to the closing quote, and the local date at its start.
    bool time(QByteArrayView &whole, QDate &date)
    {
        if (!quoted(whole) || whole.size() < 10)
            return false;
        // The date is read from the text itself, without turning the time to another zone, so it
        // is the day on the clock where the attempt was made, the same day that the full reading
        // gives.
        const QByteArrayView text = whole.first(10);
        int parts[3] = {0, 0, 0};
        // Start and length of year, month and day within the ten characters; the dashes at 4 and 7
        // are checked at the end.
        const int digits[3][2] = {{0, 4}, {5, 2}, {8, 2}};
        for (int part = 0; part < 3; ++part) {
            for (int i = digits[part][0]; i < digits[part][0] + digits[part][1]; ++i) {
                if (text[i] < '0' || text[i] > '9')
                    return false;
                parts[part] = parts[part] * 10 + (text[i] - '0');
            }
        }
        // QDate refuses days that do not exist, such as 30 February.
        date = QDate(parts[0], parts[1], parts[2]);
        return date.isValid() && text[4] == '-' && text[7] == '-';
    }

private:
    QByteArrayView m_line;
    qsizetype m_at = 0;
};

std::optional<AttemptHead> scannedHead(QByteArrayView line)
{
    // The scan stops before the title and the items, so this is all it asks of the rest of the
    // line. One that breaks off in the middle of a word goes to the full reading, which tells what
    // is wrong.
    if (!line.endsWith('}'))
        return std::nullopt;
    HeadScanner scan(line);
    AttemptHead head;
    std::int64_t section = 0, exercise = 0, kind = 0, resultKind = 0, mark = 0;
    QByteArrayView ended;
    // Each step begins where the last one ended, so the order of the calls is the format. The
    // version is part of the first literal and has to follow AttemptFormatVersion; a line of
    // another version leaves here for the full reading.
    if (!scan.literal("{\"version\":1,\"time\":\"") || !scan.time(ended, head.day) || !scan.literal(",\"section\":")
        || !scan.number(0, 2147483647, section) || !scan.literal(",\"exercise\":") || !scan.number(0, 2147483647, exercise)
        || !scan.literal(",\"kind\":") || !scan.number(0, 255, kind) || !scan.literal(",\"result\":"))
        return std::nullopt;
    // The numbers are range-checked before the narrowing casts, so the casts lose nothing.
    if (scan.literal("{\"kind\":")) {
        if (!scan.number(0, 255, resultKind) || !scan.literal(",\"mark\":") || !scan.number(-2147483648LL, 2147483647, mark)
            || !scan.literal("}"))
            return std::nullopt;
        head.result = AttemptResult{static_cast<std::uint8_t>(resultKind), static_cast<std::int32_t>(mark)};
    } else if (!scan.literal("null")) {
        return std::nullopt;
    }
    // An absent field leaves the position alone and the scan goes on. attemptLine must keep
    // "remarkOf" before "began" and put nothing new between the result and them: the scan would
    // not find them there, and would return a head without them.
    if (QByteArrayView remarkOf; scan.literal(",\"remarkOf\":\"")) {
        if (!scan.quoted(remarkOf) || !QDateTime::fromString(QString::fromLatin1(remarkOf), Qt::ISODateWithMs).isValid())
            return std::nullopt;
        head.remark = true;
    }
    if (QByteArrayView began; scan.literal(",\"began\":\"")) {
        // Read as the whole line's reading reads it; a time it would refuse is left to it.
        if (!scan.quoted(began))
            return std::nullopt;
        const QDateTime from = QDateTime::fromString(QString::fromLatin1(began), Qt::ISODateWithMs);
        if (!from.isValid())
            return std::nullopt;
        // Empty when the start lies after the end; the head is still good then. From 14:00:00 to
        // 14:02:05 gives 125.
        head.seconds = secondsSpent(from, QDateTime::fromString(QString::fromLatin1(ended), Qt::ISODateWithMs));
    }
    head.section = static_cast<std::int32_t>(section);
    head.exercise = static_cast<std::int32_t>(exercise);
    return head;
}

} // namespace

// Put together by hand because a QJsonObject sorts its keys and would lose the order that
// scannedHead needs. Compact JSON has no line breaks of its own, and those inside texts are
// escaped, so an attempt stays on one line.
QByteArray attemptLine(const Attempt &attempt)
{
    // The fields that every reader needs come first, in a fixed order, so that the journal
    // can take them from the line's start without reading the items (summaryOfLine).
    QByteArray line = "{\"version\":" + QByteArray::number(AttemptFormatVersion) + ",\"time\":\""
                      + isoTime(attempt.time) + "\",\"section\":"
                      + QByteArray::number(attempt.section) + ",\"exercise\":" + QByteArray::number(attempt.exercise)
                      + ",\"kind\":" + QByteArray::number(attempt.kind) + ",\"result\":";
    // "result" is written even when there is none, as null, because the scan expects the field in
    // this place.
    if (attempt.result)
        line += "{\"kind\":" + QByteArray::number(attempt.result->kind) + ",\"mark\":"
                + QByteArray::number(attempt.result->mark) + "}";
    else
        line += "null";
    // Both times are left out when invalid; a reader takes a missing field as an invalid time.
    if (attempt.remarkOf.isValid())
        line += ",\"remarkOf\":\"" + isoTime(attempt.remarkOf) + '"';
    if (attempt.began.isValid())
        line += ",\"began\":\"" + isoTime(attempt.began) + '"';
    // The title is free text and may hold quotes, so it goes through jsonOf, unlike the numbers
    // and times before it.
    line += ",\"title\":" + jsonOf(attempt.title);
    QJsonArray items;
    for (const AttemptItem &item : attempt.items)
        items.append(itemObject(item));
    line += ",\"items\":" + QJsonDocument(items).toJson(QJsonDocument::Compact);
    // Recording and takes are written together when either is there, and left out together for an
    // exercise without sound.
    if (!attempt.recording.isEmpty() || !attempt.takes.empty()) {
        QJsonArray takes;
        for (const AttemptTake &take : attempt.takes)
            takes.append(takeObject(take));
        line += ",\"recording\":" + jsonOf(attempt.recording) + ",\"takes\":"
                + QJsonDocument(takes).toJson(QJsonDocument::Compact);
    }
    // The feed belongs to the line: AnswerLog joins lines without adding one, and cuts it off for
    // the heads file.
    return line + "}\n";
}

// Stops at the first thing wrong and names it, and that text ends up in the list of problems.
// Fields it does not know are passed over.
common::Expected<Attempt> attemptOfLine(QByteArrayView line)
{
    using Failure = common::Expected<Attempt>;
    QJsonParseError parsing{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &parsing);
    if (parsing.error != QJsonParseError::NoError)
        return Failure::failure(QStringLiteral("not JSON (%1 at byte %2)").arg(parsing.errorString()).arg(parsing.offset));
    if (!document.isObject())
        return Failure::failure(QStringLiteral("not a JSON object"));
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("version"));
    // The version is settled before the other fields, as their meaning depends on it. The upper
    // bound keeps the number within an int for toInt.
    if (!isWholeNumber(version, 1, 1e9))
        return Failure::failure(QStringLiteral("no version"));
    if (version.toInt() != AttemptFormatVersion)
        return Failure::failure(QStringLiteral("version %1, this program reads version %2")
                                    .arg(version.toInt())
                                    .arg(AttemptFormatVersion));

    Attempt attempt;
    // A missing "time", or one that is no string, gives an empty text and so an invalid time,
    // which is refused.
    attempt.time = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    if (!attempt.time.isValid())
        return Failure::failure(QStringLiteral("no valid \"time\""));
    // Both fields follow one rule, so the loop pairs each name with the member it fills.
    for (const auto &[name, target] : {std::pair{"section", &attempt.section}, std::pair{"exercise", &attempt.exercise}}) {
        const QJsonValue value = object.value(QLatin1String(name));
        if (!isWholeNumber(value, 0, 2147483647))
            return Failure::failure(QStringLiteral("no valid \"%1\"").arg(QLatin1String(name)));
        *target = value.toInt();
    }
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    // The range is that of the one byte that holds it.
    if (!isWholeNumber(kind, 0, 255))
        return Failure::failure(QStringLiteral("no valid \"kind\""));
    attempt.kind = static_cast<std::uint8_t>(kind.toInt());
    attempt.title = object.value(QStringLiteral("title")).toString();
    // A missing field is fine and leaves the time invalid, but one that is there must be readable.
    // "began" below follows the same rule.
    if (const QJsonValue remarkOf = object.value(QStringLiteral("remarkOf")); !remarkOf.isUndefined()) {
        attempt.remarkOf = QDateTime::fromString(remarkOf.toString(), Qt::ISODateWithMs);
        if (!attempt.remarkOf.isValid())
            return Failure::failure(QStringLiteral("no valid \"remarkOf\""));
    }
    if (const QJsonValue began = object.value(QStringLiteral("began")); !began.isUndefined()) {
        attempt.began = QDateTime::fromString(began.toString(), Qt::ISODateWithMs);
        if (!attempt.began.isValid())
            return Failure::failure(QStringLiteral("no valid \"began\""));
    }

    const QJsonValue result = object.value(QStringLiteral("result"));
    // An object gives a result, null or a missing field gives none, and anything else is refused,
    // so that a damaged result is not taken for an exercise without one.
    if (result.isObject()) {
        const QJsonValue resultKind = result.toObject().value(QStringLiteral("kind"));
        const QJsonValue mark = result.toObject().value(QStringLiteral("mark"));
        if (!isWholeNumber(resultKind, 0, 255) || !isWholeNumber(mark, -2147483648.0, 2147483647))
            return Failure::failure(QStringLiteral("no valid \"result\""));
        attempt.result = AttemptResult{static_cast<std::uint8_t>(resultKind.toInt()), mark.toInt()};
    } else if (!result.isNull() && !result.isUndefined()) {
        return Failure::failure(QStringLiteral("no valid \"result\""));
    }

    const QJsonValue items = object.value(QStringLiteral("items"));
    // A missing list is read as an empty one.
    if (!items.isArray() && !items.isUndefined())
        return Failure::failure(QStringLiteral("\"items\" is no list"));
    for (const QJsonValue &value : items.toArray()) {
        const QJsonObject item = value.toObject();
        const QJsonValue key = item.value(QStringLiteral("key"));
        // "right" and "accepted" are required and "key" may be missing. Task and answer are not
        // checked: a missing one becomes an empty text.
        bool ok = value.isObject() && item.value(QStringLiteral("right")).isBool()
                  && item.value(QStringLiteral("accepted")).isArray() && (key.isUndefined() || key.isArray());
        // Both calls of textsOf may still clear `ok`, which is why it is tested after the item is
        // built and not before.
        AttemptItem read{item.value(QStringLiteral("task")).toString(), item.value(QStringLiteral("answer")).toString(),
                         textsOf(item.value(QStringLiteral("accepted")).toArray(), ok),
                         item.value(QStringLiteral("right")).toBool(), textsOf(key.toArray(), ok)};
        // Items are counted from 1 in the message, and the valid ones so far are already in the
        // list, so its size plus one is this item's number.
        if (!ok)
            return Failure::failure(QStringLiteral("item %1 is not valid").arg(attempt.items.size() + 1));
        attempt.items.push_back(std::move(read));
    }

    attempt.recording = object.value(QStringLiteral("recording")).toString();
    for (const QJsonValue &value : object.value(QStringLiteral("takes")).toArray()) {
        const QJsonObject take = value.toObject();
        const QJsonValue phrase = take.value(QStringLiteral("phrase"));
        const QJsonValue first = take.value(QStringLiteral("firstFrame"));
        const QJsonValue frames = take.value(QStringLiteral("frames"));
        const QJsonValue text = take.value(QStringLiteral("text"));
        const QJsonValue model = take.value(QStringLiteral("model"));
        // The bound of 9e15 lies below 2^53, up to which a double holds every whole number
        // exactly, so frame counts come through unrounded.
        if (!isWholeNumber(phrase, 1, 1e6) || !isWholeNumber(first, 0, 9e15) || !isWholeNumber(frames, 0, 9e15)
            || !(text.isUndefined() || text.isString()) || !(model.isUndefined() || model.isString()))
            return Failure::failure(QStringLiteral("take %1 is not valid").arg(attempt.takes.size() + 1));
        attempt.takes.push_back(AttemptTake{phrase.toInt(), static_cast<std::int64_t>(first.toDouble()),
                                            static_cast<std::int64_t>(frames.toDouble()), text.toString(),
                                            model.toString()});
    }
    return attempt;
}

std::optional<std::int32_t> secondsSpent(const QDateTime &began, const QDateTime &ended)
{
    // Times are compared as moments, so different offsets do no harm. Equal times give 0, which is
    // a known duration and not an empty one.
    if (!began.isValid() || !ended.isValid() || began > ended)
        return std::nullopt;
    // Capped before the cast, so that a start wrong by many years gives the largest value and not
    // an overflow.
    return static_cast<std::int32_t>(std::min<qint64>(began.secsTo(ended), std::numeric_limits<std::int32_t>::max()));
}

common::Expected<AttemptHead> headOfLine(QByteArrayView line)
{
    // The usual case for lines written by attemptLine: neither the items nor the title are looked
    // at.
    if (std::optional<AttemptHead> head = scannedHead(line))
        return *head;
    // Costs a full parse, but takes lines with other spacing or order of fields, and has the
    // reason when a line is bad.
    const common::Expected<Attempt> attempt = attemptOfLine(line);
    if (!attempt)
        return common::Expected<AttemptHead>::failure(attempt.error());
    const Attempt &read = attempt.value();
    // These must be the values the scan would give, as a head may come by either way and the
    // journal cannot tell which.
    return AttemptHead{read.time.date(), read.section, read.exercise, read.result, secondsSpent(read.began, read.time),
                       read.remarkOf.isValid()};
}
