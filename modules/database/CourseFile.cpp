/*
 * Turns the JSON text of a course into a Course of fixed-layout node records and gathers the
 * faults met on the way. Control goes down from document to section to exercise, and each level
 * passes on a Place that says where it stands. The small readers check one value, write it into
 * the node and record a fault in the shared inspection instead of stopping. Nodes are zeroed
 * before anything is read into them, so a field that is absent or refused stays zero. One entry
 * point hands out the course together with its faults, the other gives a course only when there
 * are none.
 */
#include "CourseFile.h"

#include "Cp1251.h"
#include "ExerciseKinds.h"
#include "NodeVariant.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using common::Expected;

namespace {

// The same six is written out in words in both fault texts of readFiles, and its array of field
// pointers has six entries, so all of these change together.
constexpr int FileFieldCount = 6;

// A course with a kind that no module runs (U_DataBaseType.h) would show an exercise that
// no pupil could ever do, or stop at its picture.

// What is wrong with a file that is not JSON, in the author's words.
QString jsonFaultText(QJsonParseError::ParseError fault)
{
    // NoError, and a code that has no case here, falls through to the general text after the
    // switch.
    switch (fault) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("объект не закрыт знаком «}»");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("после имени поля нет двоеточия");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("массив не закрыт знаком «]»");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("между значениями нет запятой");
    case QJsonParseError::IllegalValue: return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("файл обрывается на числе");
    case QJsonParseError::IllegalNumber: return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("недопустимый знак после «\\»");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("текст не в кодировке UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("не закрыты кавычки");
    case QJsonParseError::MissingObject: return QStringLiteral("ожидался объект");
    case QJsonParseError::DeepNesting: return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("файл слишком велик");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("лишние знаки после конца документа");
    case QJsonParseError::NoError: break;
    }
    return QStringLiteral("файл не разобран");
}

// Where a file that is not JSON stops being JSON, by line and character (from 1).
struct TextPosition {
    int line = 0;
    int character = 0;
};

TextPosition positionOf(const QByteArray &json, int offset)
{
    const QByteArray before = json.left(offset);
    return {static_cast<int>(before.count('\n') + 1),
            static_cast<int>(QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1)};
}

// A stretch of raw node bytes that the course file can set directly, under the name it has in the
// "reserved" object. The offset is counted from the start of TRecNode.
struct ReservedRange {
    const char *key;
    std::size_t offset;
    std::size_t size;
};
// Offsets and sizes come from the record itself, so they follow a change of its layout. The keys
// do not: they are also spelled out in a fault text of readReserved, and readVariant tests for
// "524" by name.
constexpr ReservedRange ReservedRanges[] = {
    {"0", offsetof(TRecNode, Reserved0), sizeof(TRecNode::Reserved0)},
    {"524", offsetof(TRecNode, Reserved524), sizeof(TRecNode::Reserved524)},
    {"1040", offsetof(TRecNode, Reserved1040), sizeof(TRecNode::Reserved1040)},
};

// Where in the course file a value was found, for the fault.
struct Place {
    // A reference, not a copy: the string must outlive each Place made from it. CourseReader keeps
    // its own m_fileName for this.
    const QString &fileName;
    // Sections and exercises are numbered from 1; 0 means that the fault belongs to the level
    // above.
    int section = 0;
    int exercise = 0;

    // Names only the levels that are set. Section 2, exercise 3 and field "title" of a.json give:
    // a.json: раздел 2, упражнение 3, поле "title": and then the problem. A fault of the whole
    // file has just the file name before the problem.
    QString describe(const QString &field, const QString &problem) const
    {
        QString text = fileName;
        if (section > 0)
            text += QStringLiteral(": раздел %1").arg(section);
        if (exercise > 0)
            text += QStringLiteral(", упражнение %1").arg(exercise);
        if (!field.isEmpty())
            text += QStringLiteral(", поле \"%1\"").arg(field);
        return text + QStringLiteral(": ") + problem;
    }
};

// Reads on after a fault, so that one reading tells every fault of the file, in the order in
// which the file is read; the course database takes the first one. A reading function returns
// whether its value was read without a fault.
class CourseReader {
public:
    explicit CourseReader(const QString &fileName) : m_fileName(fileName) {}

    CourseFileInspection read(const QByteArray &json);

private:
    // Returns false every time, so that a reading function can record its fault and report failure
    // in one statement. Line and character stay 0 here; only a JSON syntax fault fills them in.
    bool fail(const Place &place, const QString &field, const QString &problem)
    {
        m_inspection.faults.push_back({place.section, place.exercise, field, 0, 0, place.describe(field, problem)});
        return false;
    }

    void readSection(const QJsonValue &value, Place place, CourseSection &section);
    void readExercise(const QJsonValue &value, const Place &place, TRecNode &node);
    void readFiles(const QJsonObject &object, const Place &place, TRecNode &node);
    bool checkKeys(const QJsonObject &object, const Place &place, const QSet<QString> &allowed);
    bool readText(const QJsonObject &object, const QString &key, const Place &place, bool required,
                  ShortString &target);
    bool readTextValue(const QJsonValue &value, const QString &field, const Place &place, ShortString &target);
    bool readInteger(const QJsonObject &object, const QString &key, const Place &place, bool required,
                     double minimum, double maximum, double &target);
    bool readVariant(const QJsonObject &object, const Place &place, TRecNode &node);
    bool readReserved(const QJsonObject &object, const Place &place, TRecNode &node);

    QString m_fileName;
    // Filled during read and moved out at its end, so a reader object serves for a single reading.
    CourseFileInspection m_inspection;
};

CourseFileInspection CourseReader::read(const QByteArray &json)
{
    const Place top{m_fileName};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const TextPosition position = positionOf(json, parseError.offset);
        fail(top, {},
             QStringLiteral("ошибка записи JSON в строке %1, знак %2: %3")
                 .arg(position.line)
                 .arg(position.character)
                 .arg(jsonFaultText(parseError.error)));
        // The fault that fail has just added is the last one, and it is the only one at this
        // point.
        m_inspection.faults.back().line = position.line;
        m_inspection.faults.back().character = position.character;
        // The explicit move is needed because a member, unlike a local variable, would be copied
        // on return.
        return std::move(m_inspection);
    }
    if (!document.isObject()) {
        fail(top, {}, QStringLiteral("документ должен быть объектом с массивом \"sections\""));
        return std::move(m_inspection);
    }
    const QJsonObject root = document.object();
    checkKeys(root, top, {QStringLiteral("sections")});
    const QJsonValue sections = root.value(QStringLiteral("sections"));
    // A missing "sections" is undefined, thus no array, and is refused here. An empty array passes
    // and gives a course without sections.
    if (!sections.isArray()) {
        fail(top, QStringLiteral("sections"), QStringLiteral("нужен массив разделов"));
        return std::move(m_inspection);
    }

    const QJsonArray sectionArray = sections.toArray();
    std::vector<CourseSection> &courseSections = m_inspection.course.sections;
    // Sized once before reading: a section with faults still takes its slot, so entry i of the
    // course stays section i + 1 in the fault texts.
    courseSections.resize(static_cast<std::size_t>(sectionArray.size()));
    for (qsizetype i = 0; i < sectionArray.size(); ++i)
        readSection(sectionArray[i], Place{m_fileName, static_cast<int>(i + 1)}, courseSections[static_cast<std::size_t>(i)]);
    return std::move(m_inspection);
}

// The place is taken by value because the loop below writes exercise numbers into it. Faults of
// the section itself are recorded before that, while the exercise is still 0.
void CourseReader::readSection(const QJsonValue &value, Place place, CourseSection &section)
{
    std::memset(&section.node, 0, sizeof section.node);
    if (!value.isObject()) {
        fail(place, {}, QStringLiteral("раздел должен быть объектом"));
        return;
    }
    const QJsonObject object = value.toObject();
    checkKeys(object, place, {QStringLiteral("title"), QStringLiteral("exercises")});
    readText(object, QStringLiteral("title"), place, true, section.node.Title);

    const QJsonValue exercises = object.value(QStringLiteral("exercises"));
    // A section may leave out its exercises; it then has none, and that is no fault.
    if (exercises.isUndefined())
        return;
    if (!exercises.isArray()) {
        fail(place, QStringLiteral("exercises"), QStringLiteral("должно быть массивом"));
        return;
    }
    const QJsonArray exerciseArray = exercises.toArray();
    section.exercises.resize(static_cast<std::size_t>(exerciseArray.size()));
    for (qsizetype i = 0; i < exerciseArray.size(); ++i) {
        place.exercise = static_cast<int>(i + 1);
        readExercise(exerciseArray[i], place, section.exercises[static_cast<std::size_t>(i)]);
    }
}

void CourseReader::readExercise(const QJsonValue &value, const Place &place, TRecNode &node)
{
    // Comes before the first return, so even an entry that is no object leaves a node of zeros
    // rather than chance bytes. The optional fields and the unused ends of the reserved regions
    // rely on it too.
    std::memset(&node, 0, sizeof node);
    if (!value.isObject()) {
        fail(place, {}, QStringLiteral("упражнение должно быть объектом"));
        return;
    }
    const QJsonObject object = value.toObject();
    static const QSet<QString> allowed{QStringLiteral("title"),  QStringLiteral("kind"),
                                       QStringLiteral("disk"),   QStringLiteral("folder"),
                                       QStringLiteral("reference"), QStringLiteral("files"),
                                       QStringLiteral("variant"), QStringLiteral("reserved")};
    checkKeys(object, place, allowed);

    // The zeros matter: readInteger leaves its target alone when a value is missing or refused, so
    // the conversions below get either a checked whole number or 0.
    double kind = 0, disk = 0, reference = 0;
    constexpr double int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr double int32Max = std::numeric_limits<std::int32_t>::max();
    readText(object, QStringLiteral("title"), place, true, node.Title);
    const bool kindRead = readInteger(object, QStringLiteral("kind"), place, true, FirstExerciseKind, LastExerciseKind, kind);
    readInteger(object, QStringLiteral("disk"), place, true, int32Min, int32Max, disk);
    readText(object, QStringLiteral("folder"), place, false, node.PathExec);
    readInteger(object, QStringLiteral("reference"), place, false, int32Min, int32Max, reference);
    // Must be set before readVariant, which looks up the variants by the kind stored in the node.
    node.KindExec = static_cast<std::uint8_t>(kind);
    node.NumDisk = static_cast<std::int32_t>(disk);
    node.RefExec = static_cast<std::int32_t>(reference);

    readFiles(object, place, node);
    // Which variants there are depends on the kind: an exercise without one has its fault told.
    if (kindRead)
        readVariant(object, place, node);
    readReserved(object, place, node);
}

void CourseReader::readFiles(const QJsonObject &object, const Place &place, TRecNode &node)
{
    const QJsonValue files = object.value(QStringLiteral("files"));
    if (files.isUndefined())
        return;
    if (!files.isArray()) {
        fail(place, QStringLiteral("files"), QStringLiteral("должно быть массивом не более чем из шести имен файлов"));
        return;
    }
    const QJsonArray names = files.toArray();
    // Too many names is a fault but no reason to stop: the names are still checked one by one
    // below.
    if (names.size() > FileFieldCount)
        fail(place, QStringLiteral("files"),
             QStringLiteral("имен файлов %1, а у упражнения их не больше шести").arg(names.size()));
    ShortString *const fields[FileFieldCount] = {&node.FileName1, &node.FileName2, &node.FileName3,
                                                 &node.FileName4, &node.FileName5, &node.FileName6};
    // The names beyond the sixth have no field, but their faults are told all the same.
    ShortString beyond;
    // The index in the fault text counts from 0, as in JSON: the seventh name is files[6], and it
    // is read into the spare string instead of a node field.
    for (qsizetype i = 0; i < names.size(); ++i)
        readTextValue(names[i], QStringLiteral("files[%1]").arg(i), place, i < FileFieldCount ? *fields[i] : beyond);
}

// Checks the variant's name against the kind already in the node, then lets setNodeVariant write
// it. Without a "variant" the node is left as it is, and region 524 can be given through
// "reserved" instead.
bool CourseReader::readVariant(const QJsonObject &object, const Place &place, TRecNode &node)
{
    const QJsonValue variant = object.value(QStringLiteral("variant"));
    if (variant.isUndefined())
        return true;
    const QByteArray name = variant.toString().toLatin1();
    // A value that is not text converts to an empty name, so its type is tested first and the
    // lookup is not reached.
    if (!variant.isString() || !exerciseVariant(node.KindExec, std::string_view(name.constData(), std::size_t(name.size())))) {
        // Gathers the names that this kind does have, so the fault can list them; an empty list
        // means the kind has no variants and gets a text of its own.
        QStringList offered;
        for (const ExerciseVariant &candidate : ExerciseVariants) {
            if (candidate.kind == node.KindExec)
                offered << QStringLiteral("\"%1\"").arg(QLatin1String(candidate.name.data(), qsizetype(candidate.name.size())));
        }
        return fail(place, QStringLiteral("variant"),
                    offered.isEmpty() ? QStringLiteral("у упражнения вида %1 нет вариантов").arg(node.KindExec)
                                      : QStringLiteral("у упражнения вида %1 есть только варианты %2")
                                            .arg(node.KindExec)
                                            .arg(offered.join(QStringLiteral(", "))));
    }
    // Both would write the same bytes, and readReserved, which runs later, would overwrite the
    // variant. If "reserved" is no object, toObject gives an empty one, nothing is found here, and
    // readReserved tells that fault.
    if (object.value(QStringLiteral("reserved")).toObject().contains(QStringLiteral("524")))
        return fail(place, QStringLiteral("variant"),
                    QStringLiteral("вариант хранится в области 524, поэтому \"reserved\" не может её задавать"));
    setNodeVariant(node, std::string_view(name.constData(), std::size_t(name.size())));
    return true;
}

// Records a fault for each unknown field, so a misspelt optional name is not passed over in
// silence. The callers ignore the result and read the known fields regardless.
bool CourseReader::checkKeys(const QJsonObject &object, const Place &place, const QSet<QString> &allowed)
{
    bool known = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            known = fail(place, it.key(), QStringLiteral("такого поля нет"));
    }
    return known;
}

bool CourseReader::readText(const QJsonObject &object, const QString &key, const Place &place, bool required,
                            ShortString &target)
{
    const QJsonValue value = object.value(key);
    // Undefined means that the key is absent. A JSON null is a value: "folder": null goes on to
    // readTextValue and is refused as not being text.
    if (value.isUndefined()) {
        if (required)
            return fail(place, key, QStringLiteral("не задано"));
        return true;
    }
    return readTextValue(value, key, place, target);
}

bool CourseReader::readTextValue(const QJsonValue &value, const QString &field, const Place &place,
                                 ShortString &target)
{
    if (!value.isString())
        return fail(place, field, QStringLiteral("должно быть текстом"));
    // Conversion comes before the length check because the field's limit is in bytes of the stored
    // encoding. 255 Russian letters take 510 bytes in UTF-8 but 255 here, and fit.
    const auto bytes = common::toCp1251(value.toString());
    if (!bytes)
        return fail(place, field,
                    QStringLiteral("содержит знак %1, которого нет в кодировке Windows-1251")
                        .arg(common::firstOutsideCp1251(value.toString())->named));
    if (static_cast<std::size_t>(bytes->size()) > ShortStringCapacity)
        return fail(place, field,
                    QStringLiteral("занимает %1 байт в кодировке Windows-1251, а помещается не больше 255").arg(bytes->size()));
    // Reached only with text that fits; after a fault the target keeps what it held.
    assignBytes(target, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    return true;
}

// Works in double, the type in which QJsonValue hands out numbers; it holds every 32-bit integer
// exactly, so the bounds can be compared without rounding.
bool CourseReader::readInteger(const QJsonObject &object, const QString &key, const Place &place, bool required,
                               double minimum, double maximum, double &target)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        if (required)
            return fail(place, key, QStringLiteral("не задано"));
        return true;
    }
    const double number = value.toDouble(std::nan(""));
    // A whole number equals its own floor: 3.0 passes as 3, while 3.5 differs from 3 and is
    // refused. Both bounds are allowed values.
    if (!value.isDouble() || number != std::floor(number) || number < minimum || number > maximum)
        return fail(place, key, QStringLiteral("должно быть целым числом от %1 до %2").arg(minimum, 0, 'f', 0).arg(maximum, 0, 'f', 0));
    target = number;
    return true;
}

bool CourseReader::readReserved(const QJsonObject &object, const Place &place, TRecNode &node)
{
    const QJsonValue reserved = object.value(QStringLiteral("reserved"));
    if (reserved.isUndefined())
        return true;
    if (!reserved.isObject())
        return fail(place, QStringLiteral("reserved"), QStringLiteral("должно быть объектом из шестнадцатеричных строк"));
    const QJsonObject ranges = reserved.toObject();
    // The regions are addressed as bytes from the start of the node, which needs the same layout
    // that offsetof measured.
    auto *bytes = reinterpret_cast<std::uint8_t *>(&node);
    bool allRead = true;
    for (auto it = ranges.begin(); it != ranges.end(); ++it) {
        const ReservedRange *range = nullptr;
        for (const ReservedRange &candidate : ReservedRanges) {
            if (it.key() == QLatin1String(candidate.key))
                range = &candidate;
        }
        const QString field = QStringLiteral("reserved.") + it.key();
        if (!range) {
            // Goes on with the next region after a fault, so the remaining ones are still checked
            // and copied.
            allRead = fail(place, field, QStringLiteral("такой области нет; области: 0, 524 и 1040"));
            continue;
        }
        const QString hex = it.value().toString();
        const QByteArray data = QByteArray::fromHex(hex.toLatin1());
        // fromHex skips characters that are no hex digits, so the bytes are turned back into text
        // and compared. "0A1F" gives 0a1f and matches once lowered; "0G" gives 00 and does not. An
        // odd count of digits is refused, and an empty string passes as zero bytes.
        const bool wellFormed = it.value().isString() && hex.size() % 2 == 0 && data.toHex() == hex.toLower().toLatin1();
        if (!wellFormed) {
            allRead = fail(place, field, QStringLiteral("должно быть текстом из пар шестнадцатеричных цифр"));
            continue;
        }
        // This check keeps the copy inside its region and off the neighbouring fields. Shorter
        // data is allowed: it fills the region from its start, and the bytes after it keep their
        // value.
        if (static_cast<std::size_t>(data.size()) > range->size) {
            allRead = fail(place, field, QStringLiteral("байт %1, а в области их %2").arg(data.size()).arg(range->size));
            continue;
        }
        std::memcpy(bytes + range->offset, data.constData(), static_cast<std::size_t>(data.size()));
    }
    return allRead;
}

} // namespace

// Matches both numbers exactly. Section 2 with exercise 0 asks only about the faults of the
// section itself, not those of its exercises; 0 and 0 ask about the file as a whole.
bool CourseFileInspection::isFaultless(int section, int exercise) const
{
    return std::none_of(faults.begin(), faults.end(), [&](const CourseFileFault &fault) {
        return fault.section == section && fault.exercise == exercise;
    });
}

CourseFileInspection inspectCourseFile(const QByteArray &json, const QString &fileName)
{
    return CourseReader(fileName).read(json);
}

Expected<Course> readCourseFile(const QByteArray &json, const QString &fileName)
{
    // A single fault anywhere refuses the whole course, though the inspection also holds what
    // could be read. The message passed on is that of the first fault recorded.
    CourseFileInspection inspection = inspectCourseFile(json, fileName);
    if (!inspection.faults.empty())
        return Expected<Course>::failure(inspection.faults.front().message);
    return std::move(inspection.course);
}
