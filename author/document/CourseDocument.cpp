/*
 * Reads a course file into sections and exercises, writes them back in a fixed layout, and edits
 * their order. Reading is strict and stops at the first value of a wrong shape or unknown field,
 * because writing puts out only the fields known here. An exercise refers to another by its number
 * within the section, so the edits of exercises go through three steps: identify notes who is
 * meant, the lists change, and renumberReferences works out the new numbers.
 */
#include "CourseDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

namespace {

// Where a value of the wrong shape stands, in the course file reader's words.
QString placeOf(const QString &fileName, qsizetype section, qsizetype exercise = -1)
{
    // Positions count from 0 in the code and from 1 in the message: section 0 and exercise 2 are
    // shown as section 1, exercise 3.
    QString place = QStringLiteral("%1: раздел %2").arg(fileName).arg(section + 1);
    if (exercise >= 0)
        place += QStringLiteral(", упражнение %1").arg(exercise + 1);
    return place;
}

// Accepts 3 and 3.0 but not 3.5, "3" or a missing value. The range is checked before the
// conversion, since converting a double that does not fit an int is undefined.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || number != std::floor(number) || std::abs(number) > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(number);
}

// The first field of `object` that is not `known`, or none. The editor writes back only the
// fields it knows: a file with another one is shown, not rewritten.
std::optional<QString> unknownField(const QJsonObject &object, std::initializer_list<const char *> known)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(known.begin(), known.end(), [&](const char *name) { return it.key() == QLatin1String(name); }))
            return it.key();
    }
    return std::nullopt;
}

QString unknownFieldProblem(const QString &place, const QString &field)
{
    return QStringLiteral("%1: поля \"%2\" в файле курса не бывает").arg(place, field);
}

// A JSON string as the course's files write it: UTF-8, with Qt's escapes.
QByteArray quoted(const QString &text)
{
    // A QJsonDocument holds an array or an object, not a bare string, so the text is wrapped in an
    // array: the compact form ["a"] loses its first and last character and leaves the quoted text.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Collects the file line by line, two spaces for each level of depth. Every line ends with a
// newline, and comma() relies on that: it puts the comma just before the last one, so it must
// follow a call of line().
class LayoutWriter {
public:
    void line(int depth, const QByteArray &text) { m_out += QByteArray(depth * 2, ' ') + text + '\n'; }
    // Ends the last line with a comma when more items follow it.
    void comma() { m_out.insert(m_out.size() - 1, ','); }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

// Each field after the first puts the comma on the line before it, so leaving out an optional
// field never leaves a stray comma. The closing brace gets none here; the caller adds it when
// another exercise follows.
void writeExercise(LayoutWriter &out, const ExerciseEntry &exercise, int depth)
{
    out.line(depth, "{");
    out.line(depth + 1, "\"title\": " + quoted(exercise.title));
    out.comma();
    out.line(depth + 1, "\"kind\": " + QByteArray::number(exercise.kind));
    if (!exercise.variant.isEmpty()) {
        out.comma();
        out.line(depth + 1, "\"variant\": " + quoted(exercise.variant));
    }
    out.comma();
    out.line(depth + 1, "\"disk\": " + QByteArray::number(exercise.disk));
    if (!exercise.folder.isEmpty()) {
        out.comma();
        out.line(depth + 1, "\"folder\": " + quoted(exercise.folder));
    }
    if (!exercise.files.isEmpty()) {
        out.comma();
        out.line(depth + 1, "\"files\": [");
        for (qsizetype i = 0; i < exercise.files.size(); ++i) {
            if (i > 0)
                out.comma();
            out.line(depth + 2, quoted(exercise.files[i]));
        }
        out.line(depth + 1, "]");
    }
    // Tests whether a reference is present, not its value, so a reference of 0 is written out too.
    if (exercise.reference) {
        out.comma();
        out.line(depth + 1, "\"reference\": " + QByteArray::number(*exercise.reference));
    }
    if (!exercise.reserved.isEmpty()) {
        out.comma();
        out.line(depth + 1, "\"reserved\": {");
        bool first = true;
        for (auto it = exercise.reserved.begin(); it != exercise.reserved.end(); ++it) {
            if (!first)
                out.comma();
            first = false;
            // A value other than text also goes through an array, as in quoted(): 5 becomes [5]
            // and then 5. A nested object or array stays in compact form on this one line.
            const QByteArray value = it.value().isString()
                                         ? quoted(it.value().toString())
                                         : QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
            out.line(depth + 2, quoted(it.key()) + ": " + value);
        }
        out.line(depth + 1, "}");
    }
    out.line(depth, "}");
}

} // namespace

// Checks from the outside in: the JSON itself, the list of sections, each section, then each
// exercise. Shapes are checked before unknown fields at each level, so a wrong shape is the fault
// reported when an object has both.
common::Expected<CourseDocument> CourseDocument::read(const QByteArray &json, const QString &fileName)
{
    using Result = common::Expected<CourseDocument>;
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // The line number is the count of newlines before the place where parsing stopped, plus
        // one.
        const QByteArray before = json.left(error.offset);
        return Result::failure(QStringLiteral("%1: это не документ JSON (строка %2: %3)")
                                   .arg(fileName)
                                   .arg(before.count('\n') + 1)
                                   .arg(error.errorString()));
    }
    const QJsonValue sections = parsed.object().value(QStringLiteral("sections"));
    if (!parsed.isObject() || !sections.isArray())
        return Result::failure(QStringLiteral("%1: нет массива разделов \"sections\"").arg(fileName));

    if (const auto unknown = unknownField(parsed.object(), {"sections"}))
        return Result::failure(unknownFieldProblem(fileName, *unknown));

    CourseDocument document;
    const QJsonArray sectionArray = sections.toArray();
    for (qsizetype s = 0; s < sectionArray.size(); ++s) {
        const QJsonObject section = sectionArray[s].toObject();
        // A section may lack "exercises": it then has an empty list, and write() puts out an empty
        // array for it.
        const QJsonValue exercises = section.value(QStringLiteral("exercises"));
        if (!sectionArray[s].isObject() || !section.value(QStringLiteral("title")).isString()
            || !(exercises.isArray() || exercises.isUndefined()))
            return Result::failure(
                QStringLiteral("%1: раздел должен быть объектом с полями \"title\" и \"exercises\"").arg(placeOf(fileName, s)));
        if (const auto unknown = unknownField(section, {"title", "exercises"}))
            return Result::failure(unknownFieldProblem(placeOf(fileName, s), *unknown));
        SectionEntry entry{section.value(QStringLiteral("title")).toString(), {}};
        const QJsonArray exerciseArray = exercises.toArray();
        for (qsizetype e = 0; e < exerciseArray.size(); ++e) {
            const QJsonObject object = exerciseArray[e].toObject();
            const auto field = [&](const char *name) { return object.value(QLatin1String(name)); };
            const auto kind = wholeNumber(field("kind"));
            const auto disk = wholeNumber(field("disk"));
            const QJsonValue reference = field("reference");
            const QJsonValue files = field("files");
            // Missing "files" count as correct. For a value that is not an array the loop below
            // has nothing to go through, so the answer found here stands.
            bool filesAreTexts = files.isUndefined() || files.isArray();
            for (const QJsonValue &name : files.toArray())
                filesAreTexts = filesAreTexts && name.isString();
            const auto isTextOrMissing = [&](const char *name) { return field(name).isString() || field(name).isUndefined(); };
            // From here on kind and disk are known to hold numbers, and the conversions below rely
            // on this check. An unset "folder" or "variant" becomes an empty text, which
            // writeExercise leaves out again.
            if (!exerciseArray[e].isObject() || !field("title").isString() || !kind || !disk || !filesAreTexts
                || !isTextOrMissing("folder") || !isTextOrMissing("variant")
                || !(reference.isUndefined() || wholeNumber(reference))
                || !(field("reserved").isUndefined() || field("reserved").isObject()))
                return Result::failure(QStringLiteral("%1: у упражнения должны быть текст \"title\", целые числа "
                                                      "\"kind\" и \"disk\", а \"files\" — массив имён файлов")
                                           .arg(placeOf(fileName, s, e)));
            if (const auto unknown = unknownField(object, {"title", "kind", "variant", "disk", "folder", "files",
                                                           "reference", "reserved"}))
                return Result::failure(unknownFieldProblem(placeOf(fileName, s, e), *unknown));
            ExerciseEntry exercise;
            exercise.title = field("title").toString();
            exercise.kind = *kind;
            exercise.variant = field("variant").toString();
            exercise.disk = *disk;
            exercise.folder = field("folder").toString();
            for (const QJsonValue &name : files.toArray())
                exercise.files << name.toString();
            // A missing reference stays unset instead of becoming 0, so that writing does not add
            // a field the file never had.
            if (!reference.isUndefined())
                exercise.reference = wholeNumber(reference);
            exercise.reserved = field("reserved").toObject();
            entry.exercises.push_back(std::move(exercise));
        }
        document.sections.push_back(std::move(entry));
    }
    return document;
}

// Fields come out in a fixed order and layout, whatever the spacing of the file that was read, and
// the text ends with a newline.
QByteArray CourseDocument::write() const
{
    LayoutWriter out;
    out.line(0, "{");
    out.line(1, "\"sections\": [");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        if (s > 0)
            out.comma();
        out.line(2, "{");
        out.line(3, "\"title\": " + quoted(sections[s].title));
        out.comma();
        if (sections[s].exercises.empty()) {
            out.line(3, "\"exercises\": []");
        } else {
            out.line(3, "\"exercises\": [");
            for (std::size_t e = 0; e < sections[s].exercises.size(); ++e) {
                if (e > 0)
                    out.comma();
                writeExercise(out, sections[s].exercises[e], 4);
            }
            out.line(3, "]");
        }
        out.line(2, "}");
    }
    out.line(1, "]");
    out.line(0, "}");
    return out.take();
}

namespace {

// Each exercise's identity while the course's order changes, and the identity of the
// exercise its reference names (-1 for none).
struct Identities {
    // Has the same shape as the sections: ofExercise[s][e] is the identity of exercise e in
    // section s. An edit must change both lists alike before renumbering.
    std::vector<std::vector<int>> ofExercise;
    // From an exercise's identity to that of the exercise it refers to; an exercise whose
    // reference names nobody in its section has no entry.
    std::map<int, int> referenced;
};

// Identities run on through the whole course, so they stay distinct when an exercise changes
// section. If a section holds 5, 6 and 7, and its third exercise has reference 1, the map gets 7
// to 5.
Identities identify(const std::vector<SectionEntry> &sections)
{
    Identities identities;
    int next = 0;
    for (const SectionEntry &section : sections) {
        std::vector<int> ids;
        for (std::size_t e = 0; e < section.exercises.size(); ++e)
            ids.push_back(next++);
        identities.ofExercise.push_back(ids);
    }
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto &exercises = sections[s].exercises;
        for (std::size_t e = 0; e < exercises.size(); ++e) {
            const int reference = exercises[e].reference.value_or(0);
            // A reference of 0, or one past the end of the section, names no exercise. It gets no
            // entry, and renumberReferences then leaves it as it is.
            if (reference >= 1 && reference <= static_cast<int>(exercises.size()))
                identities.referenced[identities.ofExercise[s][e]] = identities.ofExercise[s][static_cast<std::size_t>(reference - 1)];
        }
    }
    return identities;
}

// Looks for the named exercise where it stands now and stores its position from 1. Needs lists of
// identities that have been changed in step with the sections.
void renumberReferences(std::vector<SectionEntry> &sections, const Identities &identities)
{
    for (std::size_t s = 0; s < sections.size(); ++s) {
        auto &exercises = sections[s].exercises;
        const std::vector<int> &ids = identities.ofExercise[s];
        for (std::size_t e = 0; e < exercises.size(); ++e) {
            const auto named = identities.referenced.find(ids[e]);
            if (!exercises[e].reference || named == identities.referenced.end())
                continue;
            const auto at = std::find(ids.begin(), ids.end(), named->second);
            // A reference reaches only within its own section, so it becomes 0 when the named
            // exercise has been removed or now stands in a different section.
            exercises[e].reference = at == ids.end() ? 0 : static_cast<int>(at - ids.begin()) + 1;
        }
    }
}

// The target position counts in the list after the item is taken out: moving A in A, B, C from 0
// to 2 gives B, C, A. Both positions must lie inside the list.
template <typename T>
void moveWithin(std::vector<T> &items, std::size_t from, std::size_t to)
{
    T moved = std::move(items[from]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

} // namespace

// Accepts a position from 0 up to the number of sections, the last meaning the end. References
// need no renumbering, as they count within a section and the new one brings its own.
void CourseDocument::insertSection(int at, SectionEntry section)
{
    sections.insert(sections.begin() + at, std::move(section));
}

// The exercises of each section keep their order, so their references stay right without
// renumbering.
void CourseDocument::moveSection(int from, int to)
{
    moveWithin(sections, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

void CourseDocument::removeSection(int at)
{
    sections.erase(sections.begin() + at);
}

void CourseDocument::insertExercise(Place at, ExerciseEntry exercise)
{
    // Must come before the insertion: the old numbers tell who is meant only while the old order
    // stands.
    Identities identities = identify(sections);
    auto &exercises = sections.at(static_cast<std::size_t>(at.section)).exercises;
    exercises.insert(exercises.begin() + at.exercise, std::move(exercise));
    auto &ids = identities.ofExercise[static_cast<std::size_t>(at.section)];
    // identify never gives -1, so no reference can be taken to mean the new exercise. It has no
    // entry in the map either, and so its own reference stays as the caller set it.
    ids.insert(ids.begin() + at.exercise, -1);
    renumberReferences(sections, identities);
}

// The target position counts after the exercise has been taken out, which matters within one
// section. With A, B, C, where C refers to A by 1, moving A from 0 to 2 gives B, C, A, and C then
// refers to it by 3.
void CourseDocument::moveExercise(Place from, Place to)
{
    Identities identities = identify(sections);
    auto &source = sections.at(static_cast<std::size_t>(from.section)).exercises;
    auto &sourceIds = identities.ofExercise[static_cast<std::size_t>(from.section)];
    ExerciseEntry moved = std::move(source[static_cast<std::size_t>(from.exercise)]);
    // The identity travels with the exercise, so references to it can be found again. In another
    // section both its own resolved reference and those left behind that named it become 0.
    const int id = sourceIds[static_cast<std::size_t>(from.exercise)];
    source.erase(source.begin() + from.exercise);
    sourceIds.erase(sourceIds.begin() + from.exercise);
    auto &target = sections.at(static_cast<std::size_t>(to.section)).exercises;
    auto &targetIds = identities.ofExercise[static_cast<std::size_t>(to.section)];
    target.insert(target.begin() + to.exercise, std::move(moved));
    targetIds.insert(targetIds.begin() + to.exercise, id);
    renumberReferences(sections, identities);
}

// References to later exercises move down by one: after the first is removed, a reference of 3
// becomes 2. References to the removed exercise become 0, as its identity is gone from the list.
void CourseDocument::removeExercise(Place at)
{
    Identities identities = identify(sections);
    auto &exercises = sections.at(static_cast<std::size_t>(at.section)).exercises;
    auto &ids = identities.ofExercise[static_cast<std::size_t>(at.section)];
    exercises.erase(exercises.begin() + at.exercise);
    ids.erase(ids.begin() + at.exercise);
    renumberReferences(sections, identities);
}
