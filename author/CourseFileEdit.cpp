/*
 * Adds one exercise to a course file by editing its bytes instead of parsing it and writing it out
 * again. JsonOutline finds where values begin and end, and withExerciseAppended follows those
 * spans from the document to "sections", to the chosen section and to its "exercises", while
 * exerciseText builds the entry. The spans are positions in the original text, so they serve for a
 * single insert or replace in a copy of it. The walk does not check the JSON itself: it counts
 * brackets and relies on a text that the reader has already taken.
 */
#include "CourseFileEdit.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace {

// The course file as text, walked by its brackets and strings alone. The course file's
// reader (QJsonDocument) has taken the text already, but it keeps no positions and sorts an
// object's fields: a change goes into the text where it belongs, leaving the rest as written.
class JsonOutline {
public:
    // Only a reference to the text is kept, so the byte array must outlive the outline and stay
    // unchanged while spans are in use.
    explicit JsonOutline(const QByteArray &text) : m_text(text) {}

    struct Span {
        qsizetype begin = 0; // the value's first byte
        qsizetype end = 0;   // after its last
    };
    struct Member {
        QString name;
        Span value;
    };

    qsizetype skipSpace(qsizetype at) const
    {
        while (at < m_text.size() && (m_text[at] == ' ' || m_text[at] == '\t' || m_text[at] == '\n' || m_text[at] == '\r'))
            ++at;
        return at;
    }

    // A string ends after its closing quote, a number or word before the next comma, bracket or
    // space, and an object or array after the bracket that brings the depth back to 0. For
    // [{"a":1}] the depth goes 1, 2, 1, 0.
    Span value(qsizetype begin) const
    {
        qsizetype at = begin;
        if (at >= m_text.size())
            return {begin, at};
        const char first = m_text[at];
        if (first == '"')
            return {begin, stringEnd(at)};
        if (first != '{' && first != '[') {
            while (at < m_text.size() && !QByteArrayView(",]} \t\r\n").contains(m_text[at]))
                ++at;
            return {begin, at};
        }
        int depth = 0;
        while (at < m_text.size()) {
            const char c = m_text[at];
            // Strings are passed over whole: a bracket inside one, as in "a ] b", must not change
            // the depth.
            if (c == '"') {
                at = stringEnd(at);
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return {begin, at + 1};
            ++at;
        }
        return {begin, at};
    }

    // The members of the object at `object`, in the order of the text.
    std::vector<Member> members(const Span &object) const
    {
        std::vector<Member> found;
        // Starts past the opening brace and goes on while a quoted name follows; the closing brace
        // is no quote, so it ends the loop, at once for an empty object.
        for (qsizetype at = skipSpace(object.begin + 1); at < object.end && m_text[at] == '"';) {
            const Span name = value(at);
            const qsizetype valueBegin = skipSpace(skipSpace(name.end) + 1); // past the colon
            const Span member = value(valueBegin);
            found.push_back({nameOf(name), member});
            at = skipSpace(member.end);
            if (at < object.end && m_text[at] == ',')
                at = skipSpace(at + 1);
        }
        return found;
    }

    // The elements of the array at `array`.
    std::vector<Span> elements(const Span &array) const
    {
        std::vector<Span> found;
        // The closing bracket stands at array.end - 1, so for "[ ]" the skipped space already
        // leads there and nothing is found.
        for (qsizetype at = skipSpace(array.begin + 1); at < array.end - 1 && m_text[at] != ']';) {
            const Span element = value(at);
            found.push_back(element);
            at = skipSpace(element.end);
            if (at < array.end && m_text[at] == ',')
                at = skipSpace(at + 1);
        }
        return found;
    }

    // The value of the object's last member named `name` (the one the reader takes).
    std::optional<Span> member(const Span &object, const QString &name) const
    {
        // Overwritten at each match, so of two fields with one name the later counts.
        std::optional<Span> found;
        for (const Member &candidate : members(object)) {
            if (candidate.name == name)
                found = candidate.value;
        }
        return found;
    }

    // Past the end this gives a zero byte, which equals no bracket, so the callers' checks for '{'
    // and '[' fail without reading outside the text.
    char at(qsizetype position) const { return position < m_text.size() ? m_text[position] : '\0'; }

private:
    qsizetype stringEnd(qsizetype quote) const
    {
        qsizetype at = quote + 1;
        // A backslash takes the next byte with it, so an escaped quote does not end the string: in
        // "a\"b" the quote at byte 3 is stepped over and the result is 6, just after the one at
        // byte 5.
        while (at < m_text.size() && m_text[at] != '"')
            at += m_text[at] == '\\' ? 2 : 1;
        return at + 1;
    }

    QString nameOf(const Span &name) const
    {
        const QByteArray array = '[' + m_text.mid(name.begin, name.end - name.begin) + ']';
        return QJsonDocument::fromJson(array).array().first().toString();
    }

    const QByteArray &m_text;
};

// The reverse of nameOf: Qt escapes the text as the one element of an array, and the array's two
// brackets are cut off.
QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The exercise as an object whose brace stands at nesting level `level`.
QByteArray exerciseText(const AppendedExercise &exercise, int level, const QByteArray &lineEnd)
{
    const auto indent = [](int depth) { return QByteArray(2 * depth, ' '); };
    QList<QByteArray> fields;
    const QByteArray field = lineEnd + indent(level + 1);
    fields << field + "\"title\": " + jsonString(exercise.title);
    fields << field + "\"kind\": " + QByteArray::number(exercise.kind);
    if (!exercise.variant.isEmpty())
        fields << field + "\"variant\": " + jsonString(exercise.variant);
    fields << field + "\"disk\": " + QByteArray::number(exercise.disk);
    fields << field + "\"folder\": " + jsonString(exercise.folder);
    // A name a line. Empty names are written too, as "", because a name's position in the list
    // tells which field it fills.
    if (!exercise.files.isEmpty()) {
        QList<QByteArray> names;
        for (const QString &name : exercise.files)
            names << lineEnd + indent(level + 2) + jsonString(name);
        fields << field + "\"files\": [" + names.join(',') + lineEnd + indent(level + 1) + ']';
    }
    if (exercise.reference > 0)
        fields << field + "\"reference\": " + QByteArray::number(exercise.reference);
    return '{' + fields.join(',') + lineEnd + indent(level) + '}';
}

} // namespace

std::optional<QByteArray> withExerciseAppended(const QByteArray &courseFile, int section, const AppendedExercise &exercise)
{
    // Nesting levels of the course file: the document 0, "sections" 1, a section, "exercises", an exercise.
    constexpr int SectionLevel = 2;
    constexpr int ExercisesLevel = 3;
    // With two spaces a level the exercise's brace gets 8 spaces and its fields, one level deeper,
    // 10.
    constexpr int ExerciseLevel = 4;
    // A single CRLF anywhere in the file makes all the added lines end in CRLF.
    const QByteArray lineEnd = courseFile.contains("\r\n") ? "\r\n" : "\n";
    const auto indent = [&](int level) { return lineEnd + QByteArray(2 * level, ' '); };

    const JsonOutline outline(courseFile);
    const qsizetype start = outline.skipSpace(0);
    if (outline.at(start) != '{')
        return std::nullopt;
    const auto sections = outline.member(outline.value(start), QStringLiteral("sections"));
    if (!sections || outline.at(sections->begin) != '[')
        return std::nullopt;
    const auto sectionSpans = outline.elements(*sections);
    if (section < 1 || static_cast<std::size_t>(section) > sectionSpans.size())
        return std::nullopt;
    const JsonOutline::Span chosen = sectionSpans[static_cast<std::size_t>(section - 1)];
    if (outline.at(chosen.begin) != '{')
        return std::nullopt;

    QByteArray changed = courseFile;
    const QByteArray entry = exerciseText(exercise, ExerciseLevel, lineEnd);
    const auto exercises = outline.member(chosen, QStringLiteral("exercises"));
    if (exercises) {
        if (outline.at(exercises->begin) != '[')
            return std::nullopt;
        const auto present = outline.elements(*exercises);
        // Goes in directly after the last exercise's closing byte, so the white space before the
        // list's own bracket stays as it was.
        if (!present.empty())
            return changed.insert(present.back().end, ',' + indent(ExerciseLevel) + entry);
        // An empty list has no element to follow: whatever stands between its brackets, end -
        // begin - 2 bytes, gives way to the entry. For "[]" that is 0 bytes, a plain insertion.
        return changed.replace(exercises->begin + 1, exercises->end - exercises->begin - 2,
                               indent(ExerciseLevel) + entry + indent(ExercisesLevel));
    }
    const QByteArray list = "\"exercises\": [" + indent(ExerciseLevel) + entry + indent(ExercisesLevel) + ']';
    const auto members = outline.members(chosen);
    // A section without "exercises" gets the field after its last one in the order of the text,
    // with the comma that now has to separate them.
    if (!members.empty())
        return changed.insert(members.back().value.end, ',' + indent(ExercisesLevel) + list);
    return changed.replace(chosen.begin + 1, chosen.end - chosen.begin - 2, indent(ExercisesLevel) + list + indent(SectionLevel));
}
