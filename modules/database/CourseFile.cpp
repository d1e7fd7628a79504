/*
 * Turns the JSON text of a course into sections and exercises held in fixed-layout TRecNode
 * records. The reader goes from the document to each section and from there to each exercise,
 * checking field names first and then converting values straight into the record. Records are
 * zeroed before they are filled, so an optional field left out stays empty or zero. The first
 * fault ends the reading and becomes the error returned to the caller, with the place where it was
 * found.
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

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using common::Expected;

namespace {

// Must match the number of FileName fields gathered in readExercise.
constexpr int FileFieldCount = 6;

// A course with a kind that no module runs (U_DataBaseType.h) would show an exercise that
// no pupil could ever do, or stop at its picture.

// What is wrong with a file that is not JSON, in the author's words.
QString jsonFaultText(QJsonParseError::ParseError fault)
{
    // A value with no text of its own leaves the switch and gets the general wording below.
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

// Where the fault is, by line and column, and what it is.
QString jsonFault(const QByteArray &json, const QJsonParseError &error)
{
    // For the text "{\n  x" with the fault at offset 4, one line break comes before it, so the
    // line is 2, and two spaces follow the break, so the column is 3. The column is counted after
    // decoding, so a two-byte Cyrillic letter moves it by one. Without a line break lastIndexOf
    // gives -1 and the count starts at the beginning of the text.
    const QByteArray before = json.left(error.offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size() + 1;
    return QStringLiteral("ошибка записи JSON в строке %1, знак %2: %3")
        .arg(line)
        .arg(column)
        .arg(jsonFaultText(error.error));
}

// A part of TRecNode that the course file may fill with raw bytes, under the name `key`.
struct ReservedRange {
    const char *key;
    std::size_t offset;
    std::size_t size;
};
// Offsets and sizes are taken from TRecNode itself, so they follow its layout; the keys are plain
// text and have to be kept in step by hand.
constexpr ReservedRange ReservedRanges[] = {
    {"0", offsetof(TRecNode, Reserved0), sizeof(TRecNode::Reserved0)},
    {"524", offsetof(TRecNode, Reserved524), sizeof(TRecNode::Reserved524)},
    {"1040", offsetof(TRecNode, Reserved1040), sizeof(TRecNode::Reserved1040)},
};

// Where in the course file a value was found, for the error message.
struct Place {
    // Only a reference: the string must outlive the Place. CourseReader passes its own member.
    const QString &fileName;
    // Sections and exercises count from 1; 0 means the fault is not inside one, and describe
    // leaves that part out.
    int section = 0;
    int exercise = 0;

    // Section 2, exercise 3 and field "kind" of c.json give: c.json: раздел 2, упражнение 3, поле
    // "kind": не задано. An empty field name is left out as well.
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

// Parsing stops at the first fault; the message of that fault is kept here.
class CourseReader {
public:
    explicit CourseReader(const QString &fileName) : m_fileName(fileName) {}

    std::optional<Course> read(const QByteArray &json);
    const QString &error() const { return m_error; }

private:
    // Returns false in every case, so a reader can store the message and give up in one statement.
    bool fail(const Place &place, const QString &field, const QString &problem)
    {
        m_error = place.describe(field, problem);
        return false;
    }

    // The place is taken by value because the method sets the exercise number in its own copy as
    // it goes.
    bool readSection(const QJsonValue &value, Place place, CourseSection &section);
    bool readExercise(const QJsonValue &value, const Place &place, TRecNode &node);
    bool checkKeys(const QJsonObject &object, const Place &place, const QSet<QString> &allowed);
    // When an optional field is missing, this and readInteger succeed and leave the target
    // untouched, so the caller must have given it its default beforehand.
    bool readText(const QJsonObject &object, const QString &key, const Place &place, bool required,
                  ShortString &target);
    bool readTextValue(const QJsonValue &value, const QString &field, const Place &place, ShortString &target);
    // JSON numbers arrive as doubles, which hold every 32-bit integer exactly, so the range is
    // checked before anything is narrowed.
    bool readInteger(const QJsonObject &object, const QString &key, const Place &place, bool required,
                     double minimum, double maximum, double &target);
    bool readVariant(const QJsonObject &object, const Place &place, TRecNode &node);
    bool readReserved(const QJsonObject &object, const Place &place, TRecNode &node);

    QString m_fileName;
    QString m_error;
};

std::optional<Course> CourseReader::read(const QByteArray &json)
{
    const Place top{m_fileName};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(top, {}, jsonFault(json, parseError));
        return std::nullopt;
    }
    if (!document.isObject()) {
        fail(top, {}, QStringLiteral("документ должен быть объектом с массивом \"sections\""));
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // checkKeys has already stored the message when it returns false.
    if (!checkKeys(root, top, {QStringLiteral("sections")}))
        return std::nullopt;
    const QJsonValue sections = root.value(QStringLiteral("sections"));
    if (!sections.isArray()) {
        fail(top, QStringLiteral("sections"), QStringLiteral("нужен массив разделов"));
        return std::nullopt;
    }

    Course course;
    const QJsonArray sectionArray = sections.toArray();
    // Sized once, so each section is filled in its final place. On a fault the half-filled course
    // is dropped with the local variable.
    course.sections.resize(static_cast<std::size_t>(sectionArray.size()));
    for (qsizetype i = 0; i < sectionArray.size(); ++i) {
        if (!readSection(sectionArray[i], Place{m_fileName, static_cast<int>(i + 1)}, course.sections[i]))
            return std::nullopt;
    }
    return course;
}

bool CourseReader::readSection(const QJsonValue &value, Place place, CourseSection &section)
{
    // Clears the whole record, reserved bytes included, so nothing undefined is left in the parts
    // the file does not set.
    std::memset(&section.node, 0, sizeof section.node);
    if (!value.isObject())
        return fail(place, {}, QStringLiteral("раздел должен быть объектом"));
    const QJsonObject object = value.toObject();
    if (!checkKeys(object, place, {QStringLiteral("title"), QStringLiteral("exercises")}))
        return false;
    if (!readText(object, QStringLiteral("title"), place, true, section.node.Title))
        return false;

    const QJsonValue exercises = object.value(QStringLiteral("exercises"));
    // A section without the field is valid and simply has no exercises; a null there is not the
    // same as a missing field and is refused below.
    if (exercises.isUndefined())
        return true;
    if (!exercises.isArray())
        return fail(place, QStringLiteral("exercises"), QStringLiteral("должно быть массивом"));
    const QJsonArray exerciseArray = exercises.toArray();
    section.exercises.resize(static_cast<std::size_t>(exerciseArray.size()));
    for (qsizetype i = 0; i < exerciseArray.size(); ++i) {
        // From here on the messages name the exercise too.
        place.exercise = static_cast<int>(i + 1);
        if (!readExercise(exerciseArray[i], place, section.exercises[i]))
            return false;
    }
    return true;
}

bool CourseReader::readExercise(const QJsonValue &value, const Place &place, TRecNode &node)
{
    // The optional fields and the reserved areas rely on this zeroing, so it must come before any
    // of them is read.
    std::memset(&node, 0, sizeof node);
    if (!value.isObject())
        return fail(place, {}, QStringLiteral("упражнение должно быть объектом"));
    const QJsonObject object = value.toObject();
    static const QSet<QString> allowed{QStringLiteral("title"),  QStringLiteral("kind"),
                                       QStringLiteral("disk"),   QStringLiteral("folder"),
                                       QStringLiteral("reference"), QStringLiteral("files"),
                                       QStringLiteral("variant"), QStringLiteral("reserved")};
    if (!checkKeys(object, place, allowed))
        return false;

    // The reference is optional, so its starting 0 is what a file without it gets.
    double kind = 0, disk = 0, reference = 0;
    constexpr double int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr double int32Max = std::numeric_limits<std::int32_t>::max();
    // Evaluated left to right and stopped at the first fault, so the order decides which of
    // several faults is reported.
    if (!readText(object, QStringLiteral("title"), place, true, node.Title)
        || !readInteger(object, QStringLiteral("kind"), place, true, FirstExerciseKind, LastExerciseKind, kind)
        || !readInteger(object, QStringLiteral("disk"), place, true, int32Min, int32Max, disk)
        || !readText(object, QStringLiteral("folder"), place, false, node.PathExec)
        || !readInteger(object, QStringLiteral("reference"), place, false, int32Min, int32Max, reference))
        return false;
    // The range checks make these casts exact. KindExec is a single byte, so LastExerciseKind must
    // not exceed 255. It has to be stored before readVariant, which looks variants up by it.
    node.KindExec = static_cast<std::uint8_t>(kind);
    node.NumDisk = static_cast<std::int32_t>(disk);
    node.RefExec = static_cast<std::int32_t>(reference);

    const QJsonValue files = object.value(QStringLiteral("files"));
    if (!files.isUndefined()) {
        if (!files.isArray())
            return fail(place, QStringLiteral("files"), QStringLiteral("должно быть массивом не более чем из шести имен файлов"));
        const QJsonArray names = files.toArray();
        // Checked before the loop because the position of a name is used directly as an index into
        // the six fields.
        if (names.size() > FileFieldCount)
            return fail(place, QStringLiteral("files"),
                        QStringLiteral("имен файлов %1, а у упражнения их не больше шести").arg(names.size()));
        ShortString *const fields[FileFieldCount] = {&node.FileName1, &node.FileName2, &node.FileName3,
                                                     &node.FileName4, &node.FileName5, &node.FileName6};
        // Names fill the fields in order; with two names the other four fields stay empty.
        // Messages count these from 0, as in files[0], unlike sections and exercises.
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (!readTextValue(names[i], QStringLiteral("files[%1]").arg(i), place, *fields[i]))
                return false;
        }
    }
    // The variant goes first: readVariant refuses a file that also sets area 524, so readReserved
    // cannot overwrite what it stored.
    return readVariant(object, place, node) && readReserved(object, place, node);
}

bool CourseReader::readVariant(const QJsonObject &object, const Place &place, TRecNode &node)
{
    const QJsonValue variant = object.value(QStringLiteral("variant"));
    if (variant.isUndefined())
        return true;
    // A value that is not text becomes an empty name here and is refused by the isString test.
    const QByteArray name = variant.toString().toLatin1();
    // A variant is valid only together with its kind, so a name that exists for another kind is
    // refused.
    if (!variant.isString() || !exerciseVariant(node.KindExec, std::string_view(name.constData(), std::size_t(name.size())))) {
        // Collects the names this kind does have, so the message can list them or say that there
        // are none.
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
    // If "reserved" is not an object, toObject gives an empty one and this test passes;
    // readReserved then reports the wrong type.
    if (object.value(QStringLiteral("reserved")).toObject().contains(QStringLiteral("524")))
        return fail(place, QStringLiteral("variant"),
                    QStringLiteral("вариант хранится в области 524, поэтому \"reserved\" не может её задавать"));
    setNodeVariant(node, std::string_view(name.constData(), std::size_t(name.size())));
    return true;
}

bool CourseReader::checkKeys(const QJsonObject &object, const Place &place, const QSet<QString> &allowed)
{
    // An unknown name is a fault rather than ignored: a misspelt "folders" would otherwise pass
    // and leave the folder empty without a word.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key()))
            return fail(place, it.key(), QStringLiteral("такого поля нет"));
    }
    return true;
}

bool CourseReader::readText(const QJsonObject &object, const QString &key, const Place &place, bool required,
                            ShortString &target)
{
    const QJsonValue value = object.value(key);
    // Only a missing field is undefined. A field set to null goes on to the type check and is
    // refused as not being text.
    if (value.isUndefined()) {
        if (required)
            return fail(place, key, QStringLiteral("не задано"));
        return true;
    }
    return readTextValue(value, key, place, target);
}

// Kept apart from readText so that the elements of the file list, which have no key of their own,
// pass the same checks.
bool CourseReader::readTextValue(const QJsonValue &value, const QString &field, const Place &place,
                                 ShortString &target)
{
    if (!value.isString())
        return fail(place, field, QStringLiteral("должно быть текстом"));
    const auto bytes = common::toCp1251(value.toString());
    if (!bytes)
        return fail(place, field, QStringLiteral("содержит знак, которого нет в кодировке Windows-1251"));
    // The limit counts bytes after conversion, where each character takes one, so 255 Cyrillic
    // letters still fit although they take 510 bytes in UTF-8.
    if (static_cast<std::size_t>(bytes->size()) > ShortStringCapacity)
        return fail(place, field,
                    QStringLiteral("занимает %1 байт в кодировке Windows-1251, а помещается не больше 255").arg(bytes->size()));
    assignBytes(target, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    return true;
}

bool CourseReader::readInteger(const QJsonObject &object, const QString &key, const Place &place, bool required,
                               double minimum, double maximum, double &target)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        if (required)
            return fail(place, key, QStringLiteral("не задано"));
        return true;
    }
    // A value that is not a number becomes NaN, which is unequal to itself and so fails the test
    // below as well.
    const double number = value.toDouble(std::nan(""));
    // 3.0 passes as 3, while 2.5 differs from its floor of 2 and is refused. Both bounds are
    // allowed values.
    if (!value.isDouble() || number != std::floor(number) || number < minimum || number > maximum)
        return fail(place, key, QStringLiteral("должно быть целым числом от %1 до %2").arg(minimum, 0, 'f', 0).arg(maximum, 0, 'f', 0));
    // Written only on success.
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
    // The areas are addressed by their byte offset within the record.
    auto *bytes = reinterpret_cast<std::uint8_t *>(&node);
    for (auto it = ranges.begin(); it != ranges.end(); ++it) {
        const ReservedRange *range = nullptr;
        for (const ReservedRange &candidate : ReservedRanges) {
            if (it.key() == QLatin1String(candidate.key))
                range = &candidate;
        }
        const QString field = QStringLiteral("reserved.") + it.key();
        // Tested before the value, so an unknown area is reported even if its text is malformed
        // too.
        if (!range)
            return fail(place, field, QStringLiteral("такой области нет; области: 0, 524 и 1040"));
        const QString hex = it.value().toString();
        const QByteArray data = QByteArray::fromHex(hex.toLatin1());
        // fromHex skips characters that are not hex digits, so the bytes are turned back into text
        // and compared: "1g" comes back as "01" and is refused. "AB" passes because the comparison
        // is made in lower case. An empty text passes and copies nothing.
        const bool wellFormed = it.value().isString() && hex.size() % 2 == 0 && data.toHex() == hex.toLower().toLatin1();
        if (!wellFormed)
            return fail(place, field, QStringLiteral("должно быть текстом из пар шестнадцатеричных цифр"));
        // Fewer bytes than the area holds are allowed: they fill its beginning and the rest stays
        // zero.
        if (static_cast<std::size_t>(data.size()) > range->size)
            return fail(place, field, QStringLiteral("байт %1, а в области их %2").arg(data.size()).arg(range->size));
        std::memcpy(bytes + range->offset, data.constData(), static_cast<std::size_t>(data.size()));
    }
    return true;
}

} // namespace

// The file name serves only the error messages; nothing is opened here.
Expected<Course> readCourseFile(const QByteArray &json, const QString &fileName)
{
    CourseReader reader(fileName);
    if (auto course = reader.read(json))
        return *std::move(course);
    // Every way read can return nothing has gone through fail, so the message is set by now.
    return Expected<Course>::failure(reader.error());
}
