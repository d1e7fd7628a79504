/*
 * Keeps the class's pupil list in one file and the pupils' folders under the same course folder.
 * Changes that take typed names tidy and check them first; each change then passes a small
 * function to edit, which takes the lock, reads the list, applies the function to that fresh copy
 * and writes the whole file. Checks that depend on other pupils sit inside that function, where
 * the lock keeps the list current. Work on disk that must follow a successful write goes into the
 * second function given to edit.
 */
#include "PupilRoster.h"

#include "Cp1251.h"
#include "FolderSync.h"
#include "PupilFolderName.h"
#include "PupilNameMatch.h"
#include "RemovalNote.h"
#include "SharedFolderModes.h"
#include "U_UserDataType.h"
#include "WholeFile.h"
#include "WriteRefusal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using common::Expected;
using common::Outcome;

namespace {

const QString KeyField = QStringLiteral("Имя в журнале");
const QString NameField = QStringLiteral("Имя для ученика");
const QString PupilsFolder = QStringLiteral("Pupils");

Outcome done()
{
    return Outcome(std::monostate{});
}

QString notInList(const QString &key)
{
    return QStringLiteral("Ученика «%1» нет в списке: его могли изменить на другом компьютере. Откройте список заново.").arg(key);
}

// The entry of a new pupil as typed, its names tidied and checked; the folder is not set.
Expected<UserListEntry> entryOf(const PupilRoster::NewPupil &pupil)
{
    UserListEntry entry;
    // Tidying comes before the checks, so that what is checked is exactly what will be stored.
    entry.key = tidiedPupilName(pupil.key);
    const QString name = tidiedPupilName(pupil.name);
    entry.name = name.isEmpty() ? entry.key : name;
    entry.order = pupil.strictOrder ? 1 : 0;
    // The key is checked first: an empty key with no shown name leaves both empty, and the message
    // then names the field the teacher has to fill.
    for (const auto &[field, text] : {std::pair{KeyField, entry.key}, {NameField, entry.name}}) {
        if (const QString problem = problemOfPupilName(field, text); !problem.isEmpty())
            return Expected<UserListEntry>::failure(problem);
    }
    return entry;
}

// Why nothing could be made in `folder`: the account's right where that is the reason.
QString whyNotMade(const QString &folder)
{
    const QString refused = platform::folderRefusalText(folder);
    return refused.isEmpty() ? QStringLiteral("диск полон или недоступен") : refused;
}

} // namespace

// The checks run from emptiness to length and the first problem found is returned, so the text is
// known to be encodable before its bytes are counted. Callers pass text already tidied.
QString problemOfPupilName(const QString &field, const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("%1 не заполнено.").arg(field);
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("%1 не может содержать табуляцию или перевод строки.").arg(field);
    if (text.contains(u'/') || text.contains(u'\\'))
        return QStringLiteral("%1 не может содержать знаки «/» и «\\»: «%2».").arg(field, text);
    const auto bytes = common::toCp1251(text);
    if (!bytes)
        return QStringLiteral("%1 «%2» содержит знаки, которых нет в русской кодировке курса (Windows-1251): "
                              "пишите русскими или латинскими буквами.")
            .arg(field, text);
    // The limit is on encoded bytes; Windows-1251 uses one byte for a character, so the same
    // number can be told to the teacher as characters.
    if (static_cast<std::size_t>(bytes->size()) > ShortStringCapacity)
        return QStringLiteral("%1 слишком длинное: не более %2 знаков.").arg(field).arg(ShortStringCapacity);
    return {};
}

QString clashOfPupilKey(const UserListDocument &document, const QString &key, const QString &except)
{
    for (const UserListEntry &pupil : document.pupils()) {
        // Skipping `except` lets a pupil's own key change only in letter case: from «иванов» to
        // «Иванов» the old entry would otherwise count as a near match.
        if (pupil.key == except || !samePupilName(pupil.key, key))
            continue;
        if (pupil.key == key)
            return QStringLiteral("Ученик «%1» уже есть в списке: выберите другое имя в журнале.").arg(key);
        return QStringLiteral("Имя в журнале «%1» почти совпадает с именем ученика «%2», который уже есть в списке: "
                              "они отличаются только заглавными буквами, «ё» или пробелами, и учеников легко спутать. "
                              "Выберите другое имя в журнале.")
            .arg(key, pupil.key);
    }
    return {};
}

PupilRoster::PupilRoster(QString courseFolder, std::chrono::milliseconds lockWait)
    : m_courseFolder(std::move(courseFolder)), m_lockWait(lockWait)
{
}

QString PupilRoster::userListFile() const
{
    return QDir(m_courseFolder).filePath(QStringLiteral("UserList.dat"));
}

QString PupilRoster::lockFile() const
{
    return QDir(m_courseFolder).filePath(QStringLiteral("UserList.lock"));
}

// Turns the list's backslashes into slashes before joining, as a backslash does not separate
// folders on every platform: Pupils\Ivanov becomes Pupils/Ivanov under the course folder.
// cleanPath then resolves any `..`, which bringBack relies on when it checks where a folder lies.
QString PupilRoster::hostFolder(const QString &coursePath) const
{
    QString relative = coursePath;
    relative.replace(u'\\', u'/');
    return QDir::cleanPath(QDir(m_courseFolder).filePath(relative));
}

Expected<UserListDocument> PupilRoster::readDocument() const
{
    QFile file(userListFile());
    if (!file.open(QIODevice::ReadOnly))
        return Expected<UserListDocument>::failure(
            QStringLiteral("Не удалось прочитать список учеников «%1»: %2").arg(userListFile(), file.errorString()));
    auto document = UserListDocument::read(file.readAll(), userListFile());
    if (!document)
        return Expected<UserListDocument>::failure(
            QStringLiteral("Список учеников испорчен, его нужно исправить в текстовом редакторе (%1).").arg(document.error()));
    return document;
}

Expected<std::vector<UserListEntry>> PupilRoster::pupils() const
{
    auto document = readDocument();
    if (!document)
        return Expected<std::vector<UserListEntry>>::failure(document.error());
    return document.value().pupils();
}

Expected<std::vector<FormerPupil>> PupilRoster::formerPupils() const
{
    const auto listed = pupils();
    if (!listed)
        return Expected<std::vector<FormerPupil>>::failure(listed.error());
    return ::formerPupils(m_courseFolder, listed.value());
}

Outcome PupilRoster::edit(const std::function<Outcome(UserListDocument &)> &change, const std::function<void()> &afterWritten)
{
    // The lock is held by this local object, so it covers everything down to the return, including
    // afterWritten.
    FileLock lock(lockFile());
    if (!lock.lock(m_lockWait)) {
        if (lock.lastAttempt() == FileLock::Attempt::Busy)
            return Outcome::failure(QStringLiteral("Список учеников сейчас изменяет %1; попробуйте ещё раз через "
                                                   "несколько секунд.")
                                        .arg(lock.holderText()));
        return Outcome::failure(QStringLiteral("Список учеников не изменён: %1.").arg(lock.error()));
    }
    // Read only once the lock is held: a list read earlier could miss a change from another
    // workstation, and writing it whole would undo that change.
    auto document = readDocument();
    if (!document)
        return Outcome::failure(document.error());
    UserListDocument changed = std::move(document).value();
    if (auto outcome = change(changed); !outcome)
        return outcome;
    if (auto written = writeWholeFile(userListFile(), changed.bytes(), FileSharing::LikeItsCourseFolder); !written)
        return Outcome::failure(QStringLiteral("Не удалось записать список учеников, он остался прежним: %1").arg(written.error()));
    // Reached only when the new list has been written; a refused change or a failed write never
    // runs it.
    if (afterWritten)
        afterWritten();
    return done();
}

// Picks the first free folder name for the key, creates the folder and returns its path in the
// list's form, with a backslash. It is called from within edit, so the lock keeps two workstations
// from settling on the same name.
Expected<QString> PupilRoster::makePupilFolder(const QString &key, const UserListDocument &document) const
{
    const QDir course(m_courseFolder);
    if (!platform::makeSharedPath(course.filePath(PupilsFolder)))
        return Expected<QString>::failure(QStringLiteral("Не удалось создать папку «%1»: %2.")
                                              .arg(course.filePath(PupilsFolder), whyNotMade(m_courseFolder)));
    const QDir pupils(course.filePath(PupilsFolder));
    // A folder of its own: never one that a pupil of the list (or one taken off it) uses.
    const auto taken = [&](const QString &name) {
        // The list is searched as well as the disk, since a listed folder may be absent from the
        // disk and its name must still not go to someone else.
        const QString coursePath = comparableCourseFolder(PupilsFolder + u'\\' + name);
        for (const UserListEntry &entry : document.pupils()) {
            if (comparableCourseFolder(entry.folder) == coursePath)
                return true;
        }
        // Hidden entries and plain files count as taken too, and letter case is ignored, because a
        // file system may treat names differing only in case as one.
        const QStringList present = pupils.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return present.contains(name, Qt::CaseInsensitive);
    };
    const QString base = pupilFolderName(key);
    // With the base name Ivanov the tries are Ivanov, Ivanov_2, Ivanov_3 and so on to Ivanov_999;
    // then the search gives up with an error.
    for (int number = 1; number < 1000; ++number) {
        const QString name = number == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(number);
        if (taken(name))
            continue;
        if (!platform::makeSharedFolder(pupils.filePath(name)))
            return Expected<QString>::failure(QStringLiteral("Не удалось создать папку ученика «%1»: %2.")
                                                  .arg(pupils.filePath(name), whyNotMade(pupils.path())));
        platform::syncFolder(pupils.path());
        return PupilsFolder + u'\\' + name;
    }
    return Expected<QString>::failure(QStringLiteral("В папке «%1» нет свободного имени для папки ученика.").arg(pupils.path()));
}

Expected<UserListEntry> PupilRoster::add(const NewPupil &pupil)
{
    auto typed = entryOf(pupil);
    if (!typed)
        return typed;
    UserListEntry entry = std::move(typed).value();
    QString madeFolder;
    const Outcome outcome = edit([&](UserListDocument &document) {
        // Checked before the folder is made, so a clash leaves nothing on disk to undo.
        if (const QString clash = clashOfPupilKey(document, entry.key); !clash.isEmpty())
            return Outcome::failure(clash);
        auto folder = makePupilFolder(entry.key, document);
        if (!folder)
            return Outcome::failure(folder.error());
        entry.folder = folder.value();
        // Noted as soon as the folder exists, so that a failure in the steps below or in writing
        // the list can be undone after edit returns.
        madeFolder = hostFolder(entry.folder);
        // The entry is turned into its line and read back first, so one that the list's own reader
        // would reject is not added and cannot spoil the file for the next reading.
        if (!readUserListLine(userListLine(entry)) || !document.add(entry))
            return Outcome::failure(QStringLiteral("Ученика «%1» нельзя записать в список.").arg(entry.key));
        return done();
    });
    if (!outcome) {
        // An empty madeFolder means that the attempt ended before a folder was made. rmdir removes
        // only an empty directory, so anything put there meanwhile survives.
        if (!madeFolder.isEmpty())
            QDir().rmdir(madeFolder); // made empty just now, for a pupil who is not in the list
        return Expected<UserListEntry>::failure(outcome.error());
    }
    return entry;
}

// Accepts the folder in the list's form and rebuilds it from its last part, then compares the two,
// so a path that is not directly in Pupils is refused before the lock is taken. Inside edit the
// key and the folder are checked against the current list.
Expected<UserListEntry> PupilRoster::bringBack(const QString &folder, const NewPupil &pupil)
{
    auto typed = entryOf(pupil);
    if (!typed)
        return typed;
    UserListEntry entry = std::move(typed).value();
    const QString folderName = QString(folder).replace(u'\\', u'/').section(u'/', -1);
    entry.folder = PupilsFolder + u'\\' + folderName;
    const QString host = hostFolder(entry.folder);
    // A folder of Pupils itself, as the list would write it: nothing above it or beside it.
    const bool inPupils = comparableCourseFolder(entry.folder) == comparableCourseFolder(folder)
                          && QFileInfo(host).absolutePath() == QFileInfo(hostFolder(PupilsFolder)).absoluteFilePath();
    // For Pupils\Old\Kozlov the rebuilt path is Pupils\Kozlov, which differs from what was given.
    // For a last part of `..` the host path is cleaned to the course folder, whose parent is not
    // the Pupils folder.
    if (!inPupils || !QFileInfo(host).isDir())
        return Expected<UserListEntry>::failure(
            QStringLiteral("Папки ученика «%1» нет в папке «%2»: её могли убрать или переименовать.").arg(folder, hostFolder(PupilsFolder)));
    const Outcome outcome = edit(
        [&](UserListDocument &document) {
            if (const QString clash = clashOfPupilKey(document, entry.key); !clash.isEmpty())
                return Outcome::failure(clash + QStringLiteral(" Если это тот же ученик, добавленный в список заново, "
                                                               "уберите его из списка и верните эту папку."));
            // The folder was free when the teacher saw it, but another workstation may have given
            // it to a pupil since; two entries must not share one folder.
            for (const UserListEntry &listed : document.pupils()) {
                if (comparableCourseFolder(listed.folder) == comparableCourseFolder(entry.folder))
                    return Outcome::failure(QStringLiteral("Папка «%1» уже у ученика «%2»: его могли вернуть на другом компьютере.")
                                                .arg(entry.folder, listed.key));
            }
            if (!readUserListLine(userListLine(entry)) || !document.add(entry))
                return Outcome::failure(QStringLiteral("Ученика «%1» нельзя записать в список.").arg(entry.key));
            return done();
        },
        // The note is for a folder off the list; a pupil of the list is what the list says.
        [&] { QFile::remove(QDir(host).filePath(QString::fromLatin1(RemovalNoteName))); });
    if (!outcome)
        return Expected<UserListEntry>::failure(outcome.error());
    return entry;
}

Outcome PupilRoster::rename(const QString &key, const QString &name)
{
    const QString shown = tidiedPupilName(name);
    if (const QString problem = problemOfPupilName(NameField, shown); !problem.isEmpty())
        return Outcome::failure(problem);
    return edit([&](UserListDocument &document) {
        const UserListEntry *current = document.find(key);
        if (!current)
            return Outcome::failure(notInList(key));
        UserListEntry changed = *current;
        changed.name = shown;
        document.replace(key, changed);
        return done();
    });
}

Expected<UserListEntry> PupilRoster::changeKey(const QString &key, const QString &newKey)
{
    const QString corrected = tidiedPupilName(newKey);
    if (const QString problem = problemOfPupilName(KeyField, corrected); !problem.isEmpty())
        return Expected<UserListEntry>::failure(problem);
    UserListEntry changed;
    const Outcome outcome = edit([&](UserListDocument &document) {
        const UserListEntry *current = document.find(key);
        if (!current)
            return Outcome::failure(notInList(key));
        if (const QString clash = clashOfPupilKey(document, corrected, key); !clash.isEmpty())
            return Outcome::failure(clash);
        changed = *current;
        changed.key = corrected;
        // A shown name the teacher set apart from the key is kept: key Ivanov with name Petya,
        // corrected to Ivanova, still shows Petya.
        if (current->name == current->key)
            changed.name = corrected; // the pupil saw the key, and sees it as corrected
        if (!readUserListLine(userListLine(changed)) || !document.replace(key, changed))
            return Outcome::failure(QStringLiteral("Ученика «%1» нельзя записать в список.").arg(corrected));
        return done();
    });
    if (!outcome)
        return Expected<UserListEntry>::failure(outcome.error());
    return changed;
}

Outcome PupilRoster::setStrictOrder(const QString &key, bool strictOrder)
{
    return edit([&](UserListDocument &document) {
        const UserListEntry *current = document.find(key);
        if (!current)
            return Outcome::failure(notInList(key));
        UserListEntry changed = *current;
        changed.order = strictOrder ? 1 : 0;
        document.replace(key, changed);
        return done();
    });
}

Expected<QString> PupilRoster::remove(const QString &key)
{
    UserListEntry removed;
    const Outcome outcome = edit(
        [&](UserListDocument &document) {
            const UserListEntry *current = document.find(key);
            if (!current)
                return Outcome::failure(notInList(key));
            // Copied before the entry goes: the note written after the list, and the path
            // returned, are both made from it.
            removed = *current;
            document.remove(key);
            return done();
        },
        // Without the note the folder comes back under its own name: nothing is lost.
        [&] { writeRemovalNote(hostFolder(removed.folder), removed, QDateTime::currentDateTime()); });
    if (!outcome)
        return Expected<QString>::failure(outcome.error());
    return hostFolder(removed.folder);
}
