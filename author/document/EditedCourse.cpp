/*
 * Keeps a course folder's edits in memory from opening until saving. Opening makes the folder the
 * process's current one and reads the course file and the disk description; material files join a
 * map as they are asked for, keyed by absolute host path, so exercises naming the same file share
 * one document. Checks run on the documents as they stand, unsaved text included. Saving names
 * missing sounds, writes the changed material files and then the course file, and takes the bytes
 * written as the new state to compare the disk with. Changing a document does not mark it: the
 * caller reports that through courseChanged or materialChanged, or saving passes it by.
 */
#include "EditedCourse.h"

#include "FileNames.h"
#include "NewExerciseNames.h"

#include "CourseFile.h"
#include "CoursePath.h"
#include "ExerciseKinds.h"
#include "MaterialDescription.h"
#include "MaterialFile.h"
#include "MaterialSpeech.h"
#include "ShortStringText.h"
#include "UserList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <set>

namespace {

// A bare name, found through the current folder that `open` sets; anything that changed the
// current folder later would make the reads and the save go elsewhere.
const QString CourseFileName = QStringLiteral("InitDB.inr");
const QString DiskDescriptionName = QStringLiteral("inidisk.ind");

// How an item the author left empty stands in the file the check reads: a line that holds
// nothing but it, which each format's reader refuses at its place.
const QString EmptyItemShown = QStringLiteral("…");

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any step
// leaves the earlier file as it was. `shownName` serves the messages, which speak of course paths
// rather than host ones.
common::Outcome writeWhole(const QString &hostPath, const QByteArray &bytes, const QString &shownName)
{
    // A new exercise's folder exists only in the course document until its first file is saved;
    // mkpath also succeeds where the folder is already there.
    if (!QDir().mkpath(QFileInfo(hostPath).absolutePath()))
        return common::Outcome::failure(QStringLiteral("Не удалось создать папку для файла «%1».").arg(shownName));
    QSaveFile file(hostPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return common::Outcome::failure(
            QStringLiteral("Не удалось записать файл «%1»: %2.").arg(shownName, file.errorString()));
    return std::monostate{};
}

// A file that cannot be opened gives the same empty bytes as an empty one, so a caller to whom
// that matters has to test for existence itself.
QByteArray bytesOnDisk(const QString &hostPath)
{
    QFile file(hostPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The folder is made current before anything is read, as both file names below are relative to it.
// It stays current even when opening fails further on.
common::Expected<EditedCourse> EditedCourse::open(const QString &folder)
{
    using Result = common::Expected<EditedCourse>;
    if (!QDir::setCurrent(folder))
        return Result::failure(QStringLiteral("Папки курса «%1» нет.").arg(folder));
    EditedCourse edited;
    QFile courseFile(CourseFileName);
    if (!courseFile.open(QIODevice::ReadOnly))
        return Result::failure(
            QStringLiteral("В папке «%1» нет файла курса «%2» (или он не читается).").arg(folder, CourseFileName));
    edited.m_courseRead = courseFile.readAll();
    auto document = CourseDocument::read(edited.m_courseRead, CourseFileName);
    // A course file that is read but does not parse still opens: the document stays empty and the
    // reason is kept, which courseFault then gives in place of checking that empty document.
    if (document)
        edited.m_course = std::move(document).value();
    else
        edited.m_courseReadOnly = document.error();
    QFile description(DiskDescriptionName);
    // A missing description is handed on as empty bytes and does not stop the opening. The
    // constructor is private and m_disks is filled here, so the other methods use it without
    // testing it.
    edited.m_disks.emplace(description.open(QIODevice::ReadOnly) ? description.readAll() : QByteArray(), DiskDescriptionName);
    return edited;
}

// The folder begins with its own backslash and the name does not, hence the one added here: root
// R, folder "\Unit1\Intro" and name "a.txt" give R\Unit1\Intro\a.txt. A field past the end of the
// list reads as empty, the same as a place left blank.
common::Expected<QString> EditedCourse::materialPath(const ExerciseEntry &exercise, int field) const
{
    using Result = common::Expected<QString>;
    const QString name = exercise.files.value(field);
    if (name.isEmpty())
        return Result::failure(QStringLiteral("Файл не указан."));
    const auto root = m_disks->root(exercise.disk);
    if (!root)
        return Result::failure(root.error());
    return root.value() + exercise.folder + u'\\' + name;
}

// The first request settles the format; a later one for the same file gets the held document
// whatever format it passes. The reference stays good while other files are added, since std::map
// does not move its elements.
EditedCourse::MaterialFile &EditedCourse::materialFile(const QString &coursePath, FormatName format)
{
    const QString host = QFileInfo(platform::hostPath(coursePath)).absoluteFilePath();
    if (const auto held = m_files.find(host); held != m_files.end())
        return held->second;
    MaterialFile file;
    // A file that is not on disk, cannot be read or does not parse keeps this empty document. In
    // the last two cases `readOnly` gives the reason, and materialChanged then refuses to mark the
    // file, so saving cannot put the empty document over the author's text.
    file.document = MaterialDocument(format);
    if (QFileInfo::exists(host)) {
        file.existed = true;
        const auto bytes = readMaterialFile(coursePath);
        if (!bytes) {
            file.readOnly = bytes.error();
        } else {
            file.read = bytes.value();
            auto document = MaterialDocument::read(file.read, format, coursePath);
            if (document)
                file.document = std::move(document).value();
            else
                file.readOnly = document.error();
        }
    }
    // Filled together with m_files under the same key, which is why the lookups by `at` elsewhere
    // find an entry for each held file.
    m_coursePaths[host] = coursePath;
    return m_files.emplace(host, std::move(file)).first->second;
}

// The file has to be held already, so materialFile comes first; for one that is not held, or is
// read-only, the call does nothing.
void EditedCourse::materialChanged(const QString &coursePath)
{
    const QString host = QFileInfo(platform::hostPath(coursePath)).absoluteFilePath();
    if (const auto held = m_files.find(host); held != m_files.end() && held->second.readOnly.isEmpty())
        held->second.changed = true;
}

// The list has six entries whatever the exercise names. A field falls back to its text as written
// when the kind does not join it, the kind is unknown, or no path can be made for it.
QStringList EditedCourse::materialFiles(const ExerciseEntry &exercise) const
{
    QStringList files;
    // The document keeps whatever number the file gives, and a bare cast would wrap it: 257 would
    // pass for kind 1. Clamped, it becomes 255, and a negative number becomes 0.
    const auto plan = exerciseKind(static_cast<std::uint8_t>(std::clamp(exercise.kind, 0, 255)));
    for (int field = 0; field < 6; ++field) {
        const auto path = materialPath(exercise, field);
        files << (path && plan && plan->joinedFiles[static_cast<std::size_t>(field)] ? path.value()
                                                                                   : exercise.files.value(field));
    }
    return files;
}

MaterialFaults EditedCourse::materialFaults(const ExerciseEntry &exercise)
{
    const MaterialDescription *description = exerciseMaterialDescription(
        static_cast<std::uint8_t>(std::clamp(exercise.kind, 0, 255)), exercise.variant.toStdString());
    MaterialFaults faults;
    if (!description) {
        faults.add({CourseFileName, 0, -1, QStringLiteral("Такого вида упражнения нет.")});
        return faults;
    }
    const QStringList files = materialFiles(exercise);
    // The check reads through this function, so it sees held text in place of the disk's. A file
    // that was not on disk is given as its held document rather than as missing; one held
    // unchanged, or read-only, is read from disk afresh.
    const MaterialSource unsaved = [this](const QString &path) -> common::Expected<QByteArray> {
        const QString host = QFileInfo(platform::hostPath(path)).absoluteFilePath();
        // An item left empty keeps its place, and is told as a line that holds nothing.
        if (const auto held = m_files.find(host); held != m_files.end() && held->second.readOnly.isEmpty()
                                                  && (held->second.changed || !held->second.existed))
            return held->second.document.write(EmptyItemShown);
        return readMaterialFile(path);
    };
    return checkMaterial(*description, files, unsaved);
}

// Works back from the fault's place to the cell it concerns: the line gives the item, and the
// column has to hold a sound with another column for it to say. A fault in a file the editor does
// not hold is answered no.
bool EditedCourse::isSoundToMake(const MaterialFault &fault)
{
    const auto held = m_files.find(QFileInfo(platform::hostPath(fault.file)).absoluteFilePath());
    if (held == m_files.end() || fault.line <= 0 || fault.column < 0)
        return false;
    const MaterialDocument &document = held->second.document;
    const MaterialFormat &format = materialFormat(document.format());
    const int item = document.itemAtLine(fault.line);
    if (item < 0 || fault.column >= static_cast<int>(format.columns.size())
        || format.columns[static_cast<std::size_t>(fault.column)].holds != ColumnHolds::Sound
        || format.columns[static_cast<std::size_t>(fault.column)].says < 0)
        return false;
    const QString sound = document.item(item).value(fault.column);
    if (sound.isEmpty())
        return true;
    // A name with another ending is not counted, and neither is a sound that exists, since its
    // fault must then be something other than its absence.
    return sound.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive)
        && !QFileInfo::exists(platform::hostPath(materialSibling(fault.file, sound)));
}

// The document is written out and read back by the course's reader, so unsaved changes are judged
// too.
QString EditedCourse::courseFault() const
{
    if (!m_courseReadOnly.isEmpty())
        return m_courseReadOnly;
    const auto course = readCourseFile(m_course.write(), CourseFileName);
    return course ? QString() : course.error();
}

bool EditedCourse::isModified() const
{
    return m_courseChanged
        || std::any_of(m_files.begin(), m_files.end(), [](const auto &held) { return held.second.changed; });
}

// Only files with unsaved changes are compared, as the others are not going to be written.
QStringList EditedCourse::changedOnDisk() const
{
    QStringList changed;
    if (m_courseChanged && bytesOnDisk(CourseFileName) != m_courseRead)
        changed << CourseFileName;
    for (const auto &[host, file] : m_files) {
        if (!file.changed)
            continue;
        const bool there = QFileInfo::exists(host);
        // Three changes count: a file that appeared where there was none, one that vanished, and
        // one whose bytes differ. Existence is compared first because a vanished file and an empty
        // one give the same bytes.
        if (there != file.existed || (there && bytesOnDisk(host) != file.read))
            changed << m_coursePaths.at(host);
    }
    return changed;
}

// Files that changed on disk are passed over when `overwrite` is false; they keep their mark and
// the outcome does not mention them, so the caller learns of them from changedOnDisk.
common::Outcome EditedCourse::save(bool overwrite)
{
    const QStringList elsewhere = overwrite ? QStringList() : changedOnDisk();
    // Which texts' translations are said aloud: those of an exercise that speaks them.
    std::set<QString> spokenTranslations;
    // Gathered from the whole course before writing, since a material file does not itself tell
    // which exercises use it. The paths take the same absolute host form as the keys of m_files,
    // so they can be looked up directly.
    for (const SectionEntry &section : m_course.sections) {
        for (const ExerciseEntry &exercise : section.exercises) {
            const MaterialDescription *description = exerciseMaterialDescription(
                static_cast<std::uint8_t>(std::clamp(exercise.kind, 0, 255)), exercise.variant.toStdString());
            if (!description || !description->rules.translationSpoken)
                continue;
            for (const MaterialFileRole &role : description->files) {
                if (const auto path = materialPath(exercise, role.field))
                    spokenTranslations.insert(QFileInfo(platform::hostPath(path.value())).absoluteFilePath());
            }
        }
    }
    QStringList unwritten;
    for (auto &[host, file] : m_files) {
        if (!file.changed || elsewhere.contains(m_coursePaths.at(host)))
            continue;
        // Written with an empty line, the file would pair its later items with the wrong
        // lines of the file beside it: it waits until the item is written.
        if (const int empty = file.document.firstEmptyItem(); empty >= 0) {
            // Remembered rather than returned at once, so one unfinished file does not hold back
            // the others. It stays marked as changed.
            unwritten << QStringLiteral("Файл «%1» не сохранён: его строка %2 пуста. Заполните её или удалите.")
                             .arg(m_coursePaths.at(host))
                             .arg(file.document.lineOfItem(empty));
            continue;
        }
        // Has to come before the document is turned into bytes, as it fills in the sound columns.
        if (isSpokenFormat(file.document.format()))
            nameSounds(m_coursePaths.at(host), spokenTranslations.count(host) > 0);
        const QByteArray bytes = file.document.write();
        // Files written before this one have had their marks cleared, so saving again takes up
        // only what is left.
        if (auto written = writeWhole(host, bytes, m_coursePaths.at(host)); !written)
            return written;
        file.changed = false;
        file.existed = true;
        // Without this, the editor's own write would look like a change from outside at the next
        // save.
        file.read = bytes;
    }
    // The course file goes last: a material file that fails to write ends the save above, before
    // the course file on disk can name it.
    if (m_courseChanged && !elsewhere.contains(CourseFileName)) {
        const QByteArray bytes = m_course.write();
        if (auto written = writeWhole(CourseFileName, bytes, CourseFileName); !written)
            return written;
        m_courseChanged = false;
        m_courseRead = bytes;
    }
    if (!unwritten.isEmpty())
        return common::Outcome::failure(unwritten.join(u'\n'));
    return std::monostate{};
}

// Compares the two kinds' materials field by field: a file stays where the same field has the same
// format and is named, and otherwise the field gets a new name. For a kind or variant without a
// description, only the kind and variant are set; files and reference stay.
void EditedCourse::changeKind(ExerciseEntry &exercise, std::uint8_t kind, const QString &variant)
{
    const MaterialDescription *before = exerciseMaterialDescription(
        static_cast<std::uint8_t>(std::clamp(exercise.kind, 0, 255)), exercise.variant.toStdString());
    const MaterialDescription *after = exerciseMaterialDescription(kind, variant.toStdString());
    exercise.kind = kind;
    exercise.variant = variant;
    m_courseChanged = true;
    if (!after)
        return;
    for (const MaterialFileRole &role : after->files) {
        const auto same = before ? std::find_if(before->files.begin(), before->files.end(),
                                                [&](const MaterialFileRole &old) { return old.field == role.field; })
                                 : std::vector<MaterialFileRole>::const_iterator{};
        // `before` is tested first, as the iterator belongs to no list when the old kind is
        // unknown.
        const bool kept = before && same != before->files.end() && same->format == role.format
                          && !exercise.files.value(role.field).isEmpty();
        if (kept || (role.optional && role.otherwiseField >= 0))
            continue;
        while (exercise.files.size() <= role.field)
            exercise.files << QString();
        exercise.files[role.field] = newMaterialFileName(role.format);
        if (const auto path = materialPath(exercise, role.field)) {
            // Held and marked at once, so saving writes the new file and materialFaults can read
            // it before then.
            materialFile(path.value(), role.format);
            materialChanged(path.value());
        }
    }
    // The fields the new material does not read are left empty.
    for (int field = 0; field < exercise.files.size(); ++field) {
        // Cleared and not removed, because a file's place in the list is its field number and
        // removal would shift the later ones.
        if (std::none_of(after->files.begin(), after->files.end(), [&](const MaterialFileRole &role) { return role.field == field; }))
            exercise.files[field].clear();
    }
    // Only empty places at the end can go: "a", "", "b", "" becomes "a", "", "b".
    while (!exercise.files.isEmpty() && exercise.files.last().isEmpty())
        exercise.files.removeLast();
    // References count from 1 within the section. One that is already set is kept, and a kind that
    // needs an earlier recording but has none set starts at the first exercise.
    if (exerciseKind(kind)->earlier == EarlierRecording::None)
        exercise.reference.reset();
    else if (!exercise.reference)
        exercise.reference = 1;
}

// The test goes one way: each file the new kind needs must be there, while further files of the
// exercise do not matter. An exercise may therefore lend its material to a kind that could not
// lend it back.
bool EditedCourse::canShareMaterial(const ExerciseEntry &exercise, std::uint8_t kind, const QString &variant)
{
    const MaterialDescription *from = exerciseMaterialDescription(static_cast<std::uint8_t>(std::clamp(exercise.kind, 0, 255)),
                                                                  exercise.variant.toStdString());
    const MaterialDescription *to = exerciseMaterialDescription(kind, variant.toStdString());
    if (!from || !to)
        return false;
    return std::all_of(to->files.begin(), to->files.end(), [&](const MaterialFileRole &role) {
        if (role.optional && role.otherwiseField >= 0)
            return true; // named by the shell
        return !exercise.files.value(role.field).isEmpty()
            && std::any_of(from->files.begin(), from->files.end(), [&](const MaterialFileRole &theirs) {
                   return theirs.field == role.field && theirs.format == role.format;
               });
    });
}

// The section has to exist, or `at` throws, and the kind and variant have to have a description.
// The reference returned points into the section's vector, so it must not be kept past the next
// change to that section's exercises.
ExerciseEntry &EditedCourse::addExercise(int section, std::uint8_t kind, const QString &variant, const QString &title,
                                         std::optional<int> sharing)
{
    SectionEntry &into = m_course.sections.at(static_cast<std::size_t>(section));
    // An exercise on the pupil's recording follows the last one of the section that makes it.
    std::optional<int> reference;
    // The last match wins: with recording exercises first and third in the section, the reference
    // is 3. With none it stays 1.
    if (exerciseKind(kind)->earlier != EarlierRecording::None) {
        reference = 1;
        for (std::size_t i = 0; i < into.exercises.size(); ++i) {
            const auto earlier = exerciseKind(static_cast<std::uint8_t>(std::clamp(into.exercises[i].kind, 0, 255)));
            if (earlier && earlier->recordsThePupil)
                reference = static_cast<int>(i) + 1;
        }
    }
    // A sharing request that cannot be met is dropped, and the exercise gets a folder and files of
    // its own instead.
    if (sharing && (*sharing < 0 || *sharing >= static_cast<int>(into.exercises.size())
                    || !canShareMaterial(into.exercises[static_cast<std::size_t>(*sharing)], kind, variant)))
        sharing.reset();
    if (sharing) {
        // Refers into the vector that grows below, so what is needed from it is copied before
        // push_back, which may move the elements.
        const ExerciseEntry &shared = into.exercises[static_cast<std::size_t>(*sharing)];
        ExerciseEntry exercise;
        exercise.title = title;
        exercise.kind = kind;
        exercise.variant = variant;
        exercise.disk = shared.disk;
        exercise.folder = shared.folder;
        exercise.reference = reference;
        // Each of its files is the other's, an optional one too where the other has it.
        for (const MaterialFileRole &role : exerciseMaterialDescription(kind, variant.toStdString())->files) {
            while (exercise.files.size() <= role.field)
                exercise.files << QString();
            exercise.files[role.field] = shared.files.value(role.field);
        }
        into.exercises.push_back(std::move(exercise));
        m_courseChanged = true;
        return into.exercises.back();
    }
    ExerciseEntry exercise;
    exercise.title = title;
    exercise.kind = kind;
    exercise.variant = variant;
    exercise.disk = 1;
    // A folder no exercise of the course names and its disk does not have yet.
    std::set<QString> used;
    for (const SectionEntry &other : m_course.sections) {
        for (const ExerciseEntry &entry : other.exercises)
            used.insert(entry.folder.toCaseFolded());
    }
    const auto root = m_disks->root(exercise.disk);
    // Both numbers count from 1: the third exercise of the first section asks for a folder with 1
    // and 3. Names in the course are checked as well as the disk, because an unsaved exercise's
    // folder is not on disk yet; if the disk is not found, the course's names alone decide.
    exercise.folder = newExerciseFolder(section + 1, static_cast<int>(into.exercises.size()) + 1, [&](const QString &folder) {
        return used.count(folder.toCaseFolded()) > 0 || (root && QFileInfo::exists(platform::hostPath(root.value() + folder)));
    });
    const MaterialDescription *description = exerciseMaterialDescription(kind, variant.toStdString());
    for (const MaterialFileRole &role : description->files) {
        while (exercise.files.size() <= role.field)
            exercise.files << QString();
        if (role.optional && role.otherwiseField >= 0)
            continue; // the shell names it from the earlier exercise
        exercise.files[role.field] = newMaterialFileName(role.format);
        // When the disk is not found the exercise keeps its file names, but no document is held
        // for them.
        if (const auto path = materialPath(exercise, role.field)) {
            materialFile(path.value(), role.format);
            materialChanged(path.value());
        }
    }
    exercise.reference = reference;
    into.exercises.push_back(std::move(exercise));
    m_courseChanged = true;
    return into.exercises.back();
}

// The file must already be held, or `at` throws. It does not mark the file as changed; `save`
// calls it for files that are marked already.
void EditedCourse::nameSounds(const QString &coursePath, bool translations)
{
    const QString host = QFileInfo(platform::hostPath(coursePath)).absoluteFilePath();
    MaterialDocument &document = m_files.at(host).document;
    const MaterialFormat &format = materialFormat(document.format());
    const QDir folder = QFileInfo(host).dir();
    std::set<QString> taken;
    // A full pass before any naming, so that a line near the top cannot take a name that a line
    // further down already uses.
    for (int i = 0; i < document.itemCount(); ++i) {
        for (std::size_t c = 0; c < format.columns.size(); ++c) {
            if (format.columns[c].holds == ColumnHolds::Sound)
                taken.insert(document.item(i).value(static_cast<qsizetype>(c)).toCaseFolded());
        }
    }
    for (int i = 0; i < document.itemCount(); ++i) {
        QStringList columns = document.item(i);
        bool named = false;
        for (std::size_t c = 0; c < format.columns.size(); ++c) {
            const MaterialColumn &column = format.columns[c];
            // A name the author gave is left alone, and a column that says no other has no words
            // to be spoken.
            if (column.holds != ColumnHolds::Sound || !columns.value(static_cast<qsizetype>(c)).isEmpty() || column.says < 0)
                continue;
            const bool russian = format.columns[static_cast<std::size_t>(column.says)].holds == ColumnHolds::Russian;
            if (russian && !translations)
                continue;
            // The Russian said is named after the English beside it, which Latin letters spell.
            const QString base = fileNameWords(columns.value(0)) + (russian ? QStringLiteral("-ru") : QString());
            // For "good morning" the sound is good-morning.wav, and that of its translation
            // good-morning-ru.wav.
            const QString name = freeFileName(folder, base, QStringLiteral("wav"), taken);
            // Recorded at once, so a second line with the same words is given a different name.
            taken.insert(name.toCaseFolded());
            while (columns.size() <= static_cast<qsizetype>(c))
                columns << QString();
            columns[static_cast<qsizetype>(c)] = name;
            named = true;
        }
        // Lines that gained no name are not set again.
        if (named)
            document.setItem(i, columns);
    }
}

// Covers files the editor holds, changed or not; one that has not been asked for through
// materialFile is not looked at.
std::vector<EditedCourse::SoundToMake> EditedCourse::missingSounds() const
{
    std::vector<SoundToMake> sounds;
    std::set<QString> named;
    for (const auto &[host, file] : m_files) {
        if (!file.readOnly.isEmpty() || !isSpokenFormat(file.document.format()))
            continue;
        const QString &coursePath = m_coursePaths.at(host);
        // The speech is taken from the document as it stands now, so names given but not yet saved
        // count too.
        const auto utterances = speechOf(file.document.format(), file.document.write(), coursePath);
        const auto pronunciations = pronunciationsBeside(host);
        if (!utterances)
            continue; // the file's faults are told by its check
        // Taken by value, since its words may be replaced below while the list stays as it is.
        for (Utterance utterance : utterances.value()) {
            const QString sound = materialSibling(coursePath, utterance.sound);
            const QString target = QFileInfo(platform::hostPath(sound)).absoluteFilePath();
            // The insertion comes last, so `named` gathers only sounds that are to be made. Where
            // several lines name one sound, it is listed once, with the words of the first.
            if (utterance.sound.isEmpty() || QFileInfo::exists(target) || !named.insert(target).second)
                continue;
            // Without a readable pronunciation file the words stay as the line gives them.
            if (pronunciations)
                utterance.words = spokenWords(utterance, pronunciations.value());
            sounds.push_back({utterance, target, sound});
        }
    }
    return sounds;
}

// A list that is missing or cannot be read counts as no results. For each pupil the presence of
// the progress file decides, not what it holds.
bool EditedCourse::pupilsHaveResults() const
{
    QFile listFile(QStringLiteral("UserList.dat"));
    if (!listFile.open(QIODevice::ReadOnly))
        return false;
    const auto list = readUserList(listFile.readAll(), listFile.fileName());
    if (!list)
        return false;
    return std::any_of(list.value().pupils.begin(), list.value().pupils.end(), [](const Pupil &pupil) {
        const QString folder = platform::hostPath(common::textOf(pupil.record.PathUser));
        // An empty folder is ruled out first, because QDir takes an empty path as the current
        // folder and would look in the course's own.
        return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Progress.rep")));
    });
}
