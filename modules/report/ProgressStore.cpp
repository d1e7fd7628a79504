/*
 * Holds one pupil's report in memory for a session and brings the session's results back to disk
 * without losing what other sessions saved. read() loads the records and remembers the exact file
 * bytes; setRecord() collects changes apart from them, and record() shows the changes first. A
 * save takes the lock, compares the disk with the remembered bytes, merges if they differ, and
 * writes both sets together. When that fails, the changes go to a recovery file that a later
 * read() merges. Everything rests on m_loaded, so before a successful read() setRecord() refuses
 * and saving does nothing.
 */
#include "ProgressStore.h"

#include "ProgressMerge.h"
#include "RecoveryFile.h"

#include <QFileInfo>
#include <QSysInfo>

#include <cstring>

using common::Outcome;
using State = ProgressFileReading::State;
using namespace std::chrono_literals;

namespace {

// A save holds the lock for the time it takes to read and write one report; the lock of
// a computer that went off is stale within FileLock::StaleAfter, so the usual wait always
// gets a save its turn then.
constexpr std::chrono::milliseconds SaveLockWait = FileLock::UsualWait;
// Setting a damaged report aside can wait for the next save, which does it as well.
constexpr std::chrono::milliseconds SetAsideLockWait = 2s;

[[noreturn]] void throwSaveError(const QString &folder, const QString &reason)
{
    throw ProgressSaveError(
        QStringLiteral("Не удалось сохранить отчет в папке «%1»: %2.").arg(folder, reason).toStdString());
}

// Why the report's lock was not had, in Russian.
QString lockFailure(const FileLock &lock)
{
    if (lock.lastAttempt() == FileLock::Attempt::Busy)
        return QStringLiteral("отчет занят: его записывает %1").arg(lock.holderText());
    return lock.error();
}

// Null when the node has no record. The pointer leads into the given records, so it must not
// outlive a change that removes the node.
const TRecReport *find(const ProgressRecords &records, NodeKey node)
{
    const auto it = records.find(node);
    return it == records.end() ? nullptr : &it->second;
}

// Expects bytes that have passed checkProgressFile. The hint at the end makes insertion cheap when
// nodes come in ascending order; other orders still give the right result.
ProgressRecords recordsOf(const QByteArray &checkedFile)
{
    ProgressRecords records;
    forEachProgressRecord(checkedFile, [&](NodeKey node, const TRecReport &record) {
        records.emplace_hint(records.end(), node, record);
    });
    return records;
}

} // namespace

const ProgressStore::LockWaits ProgressStore::DefaultLockWaits{SaveLockWait, SetAsideLockWait};

ProgressStore::ProgressStore(LockWaits lockWaits) : m_lockWaits(lockWaits) {}

ProgressStore::ReadResult ProgressStore::read(const QString &folder)
{
    // Dropped first, so a read that fails leaves nothing loaded and a later save cannot write the
    // former pupil's records.
    m_loaded.reset();
    m_error.clear();
    m_notices.clear();
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir()) {
        m_error = QStringLiteral("%1: the pupil's folder does not exist").arg(folder);
        return ReadResult::NoFolder;
    }
    // Two paths are kept: the canonical one for all file work, and the absolute one as given,
    // which namesLoadedFolder needs once the folder has gone and can no longer be resolved.
    LoadedReport loaded{ProgressFolder(folderInfo.canonicalFilePath()), folderInfo.absoluteFilePath(), {}, {}, false, {}, 0, {}};
    const ProgressFolder &pupil = loaded.folder;

    ProgressFileReading current = pupil.readCurrent();
    if (current.state == State::Unreadable) {
        m_error = current.problem;
        return ReadResult::Unreadable;
    }
    ProgressFileReading previous;
    if (current.state != State::Good)
        previous = pupil.readPrevious();
    if (current.state == State::Damaged) {
        // With no good generation to fall back on, the read fails and the damaged report stays
        // under its own name. A missing report with no good previous copy, by contrast, loads as
        // an empty one.
        if (previous.state != State::Good) {
            m_error = current.problem;
            return ReadResult::Damaged;
        }
        setDamagedAsideOnReading(pupil, current);
    } else if (current.state == State::Absent && previous.state == State::Good) {
        notice(QStringLiteral("%1 is missing; the previous copy %2 is loaded").arg(pupil.currentFile(), pupil.previousFile()));
    }
    // The state is tested anew because setting aside may have replaced current with a good report
    // that another process saved meanwhile; that one goes before the previous copy.
    if (current.state == State::Good)
        loaded.read = recordsOf(current.content.bytes);
    else if (previous.state == State::Good)
        loaded.read = recordsOf(previous.content.bytes);
    // This describes the report file itself even when the records came from the previous copy,
    // since a save compares it with the disk. If a damaged report is still in place, the false
    // flag makes the next save set it aside.
    loaded.readFile = current.content;
    loaded.readFileGood = current.state == State::Good;
    m_loaded = std::move(loaded);
    // Must follow the assignment of m_loaded, which the merge works on through setRecord.
    mergeRecoveryFile();
    return ReadResult::Loaded;
}

// Sets the damaged report aside, under the lock so that a report another process saved
// meanwhile is not taken for the damaged one; `current` becomes what is there then.
void ProgressStore::setDamagedAsideOnReading(const ProgressFolder &pupil, ProgressFileReading &current)
{
    FileLock lock(pupil.lockFile());
    if (!lock.lock(m_lockWaits.setAside)) {
        notice(QStringLiteral("%1; the previous copy %2 is loaded, and the next save sets the damaged report aside")
                   .arg(current.problem, pupil.previousFile()));
        return;
    }
    // The first reading was made without the lock, so what is there now decides; the caller goes
    // on with this newer reading.
    current = pupil.readCurrent();
    if (current.state != State::Damaged)
        return;
    const QString problem = current.problem;
    auto aside = pupil.setCurrentAside();
    if (!aside) {
        notice(QStringLiteral("%1; the previous copy %2 is loaded").arg(aside.error(), pupil.previousFile()));
        return;
    }
    notice(QStringLiteral("%1; it is set aside as %2, and the previous copy %3 is loaded")
               .arg(problem, aside.value(), pupil.previousFile()));
    pupil.addNote(QStringLiteral("Отчет %1 был поврежден и отложен как %2; загружена предыдущая копия %3. "
                                 "Результаты, сохраненные только в поврежденном отчете, в ней отсутствуют. (%4)")
                      .arg(QLatin1String(ProgressFileName), aside.value(), QFileInfo(pupil.previousFile()).fileName(), problem));
    // The report's name is free now, so current becomes Absent. The next save then finds the
    // missing file unchanged.
    current = ProgressFileReading{};
}

void ProgressStore::mergeRecoveryFile()
{
    LoadedReport &loaded = *m_loaded;
    const RecoveryFile recovery(loaded.folder.path());
    FileContent content;
    auto waiting = recovery.read(content);
    if (!waiting)
        return;
    if (!waiting->ok()) {
        notice(QStringLiteral("%1; it is left for a person to look at").arg(waiting->error()));
        return;
    }
    const SessionChanges &changes = waiting->value();
    int taken = 0;
    // Recovered records meet the loaded ones by the same rule as in a merge at save time, and the
    // winners count as this session's stores, so the next save writes them. If 3 are waiting and
    // one gives way to a later record on disk, taken is 2 and the note says 2 of 3.
    for (const auto &[node, record] : changes.stored) {
        if (!diskRecordWins(find(loaded.read, node), find(changes.asRead, node), record) && setRecord(node, record))
            ++taken;
    }
    // Remembers which recovery content is now part of the session, for removeIfMerged after a save
    // that succeeds.
    loaded.recoveryMerged = content;
    notice(QStringLiteral("%1 records of an earlier session that could not be saved are merged from %2")
               .arg(taken)
               .arg(recovery.path()));
    loaded.folder.addNote(QStringLiteral("Добавлены результаты (%1 из %2), которые не удалось сохранить раньше на компьютере %3; "
                                         "они хранились в файле %4.")
                              .arg(taken)
                              .arg(changes.stored.size())
                              .arg(QSysInfo::machineHostName(), recovery.path()));
}

// Throws ProgressSaveError whenever the report was not written, even if the results went safely to
// the recovery file. With nothing loaded it returns quietly.
void ProgressStore::save(const QString &folder)
{
    if (!m_loaded)
        return;
    if (!namesLoadedFolder(folder)) {
        if (!QFileInfo::exists(folder))
            throwSaveError(folder, QStringLiteral("папка не существует"));
        throwSaveError(folder, QStringLiteral("загружен отчет другой папки (%1)").arg(m_loaded->folder.path()));
    }
    LoadedReport &loaded = *m_loaded;
    const RecoveryFile recovery(loaded.folder.path());
    const Outcome saved = save();
    if (saved) {
        // Only after the report is written: until then the recovery file may be the one lasting
        // copy of those results.
        recovery.removeIfMerged(loaded.recoveryMerged);
        loaded.recoveryMerged = {};
        return;
    }
    if (loaded.stored.empty())
        throwSaveError(folder, saved.error() + QStringLiteral("; в этом сеансе новых результатов не было"));

    // Along with each stored record goes the record that was read for that node, if there was one.
    // A later merge needs it to tell whether another session has stored the node since.
    SessionChanges changes{loaded.stored, {}};
    for (const auto &entry : loaded.stored) {
        if (const TRecReport *asRead = find(loaded.read, entry.first))
            changes.asRead.emplace(entry.first, *asRead);
    }
    const auto kept = recovery.keep(changes, loaded.recoveryMerged, saved.error());
    if (!kept)
        throwSaveError(folder, QStringLiteral("%1. Файл восстановления записать тоже не удалось: %2").arg(saved.error(), kept.error()));
    // The recovery file now holds this session's stores, so a later save that succeeds must be
    // able to recognise and remove it.
    loaded.recoveryMerged = kept.value();
    throwSaveError(folder,
                   QStringLiteral("%1. Результаты этого сеанса сохранены на этом компьютере в файле восстановления «%2»; "
                                  "они будут добавлены в отчет, когда курс снова запустят для этого ученика на этом "
                                  "компьютере и папку ученика можно будет записать")
                       .arg(saved.error(), recovery.path()));
}

// Needs a loaded report. Canonical paths make a symbolic link and its target count as the same
// folder. A folder that has vanished still has to match, because otherwise the save would stop
// before the results reach the recovery file.
bool ProgressStore::namesLoadedFolder(const QString &folder) const
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical == m_loaded->folder.path();
    // The folder has gone: the name it was loaded by still tells whose report this is.
    return info.absoluteFilePath().compare(m_loaded->givenPath, Qt::CaseInsensitive) == 0
        || info.absoluteFilePath() == m_loaded->folder.path();
}

Outcome ProgressStore::save()
{
    const ProgressFolder &pupil = m_loaded->folder;
    // Tested before locking, because the lock file lies in this folder.
    if (!QFileInfo(pupil.path()).isDir())
        return Outcome::failure(QStringLiteral("папка не существует"));
    FileLock lock(pupil.lockFile());
    // The lock is held until this method returns, so comparing, merging and writing form one step
    // for other processes that take it.
    if (!lock.lock(m_lockWaits.save))
        return Outcome::failure(lockFailure(lock));
    // Comes before the comparison: a report taken over here differs from the remembered bytes and
    // so goes through the merge below.
    if (const std::optional<QString> finished = pupil.finishInterruptedSave()) {
        notice(QStringLiteral("%1 in %2, written whole by a save that ended before its last step, is taken as the report")
                   .arg(*finished, pupil.path()));
        pupil.addNote(QStringLiteral("Сохранение, прерванное перед последним шагом, записало новый отчет целиком (%1); "
                                     "он принят как %2, и результаты этого сеанса добавлены к нему.")
                          .arg(*finished, QLatin1String(ProgressFileName)));
    }

    // Most often nobody saved since this session read or wrote the report.
    if (!pupil.currentHolds(m_loaded->readFile)) {
        ProgressFileReading current = pupil.readCurrent();
        // Returns before the remembered file is changed, so a later save compares against the same
        // state again.
        if (current.state == State::Unreadable)
            return Outcome::failure(current.problem);
        m_loaded->readFile = current.content;
        m_loaded->readFileGood = current.state == State::Good;
        takeReportSavedElsewhere();
    }
    // A damaged report has to leave its name first, or the write would replace it and nothing of
    // it would remain.
    if (m_loaded->readFile.present && !m_loaded->readFileGood) {
        if (auto aside = setDamagedAside(); !aside)
            return aside;
    }
    return writeWithStores();
}

// Merges the report in the folder, now readFile, into what this session holds.
void ProgressStore::takeReportSavedElsewhere()
{
    LoadedReport &loaded = *m_loaded;
    const auto take = [&](NodeKey node, const TRecReport &record) { takeRecordOnDisk(node, record, loaded.read, loaded.stored); };
    if (loaded.readFileGood) {
        forEachProgressRecord(loaded.readFile.bytes, take);
    } else if (const ProgressFileReading previous = loaded.folder.readPrevious(); previous.state == State::Good) {
        // The report was set aside or damaged: its last good generation is what the
        // other sessions left.
        forEachProgressRecord(previous.content.bytes, take);
    }
    // Counted again because nodes may have moved from new to known. With two new nodes stored
    // here, one of them also saved elsewhere, the count drops from 2 to 1; the old count would
    // count that node twice against the limit.
    loaded.newNodes = 0;
    for (const auto &entry : loaded.stored)
        loaded.newNodes += loaded.read.contains(entry.first) ? 0 : 1;
}

Outcome ProgressStore::setDamagedAside()
{
    const ProgressFolder &pupil = m_loaded->folder;
    // Read again for its text, since only the content of the earlier reading was kept.
    const QString problem = pupil.readCurrent().problem;
    auto aside = pupil.setCurrentAside();
    if (!aside)
        return Outcome::failure(aside.error());
    // The report is absent now and readFileGood is still false, so the write passes no good report
    // and the second generation stays untouched.
    m_loaded->readFile = {};
    notice(QStringLiteral("%1; it is set aside as %2").arg(problem, aside.value()));
    pupil.addNote(QStringLiteral("Отчет %1 был поврежден и отложен как %2; новый отчет записан из результатов этого сеанса "
                                 "и предыдущей копии. (%3)")
                      .arg(QLatin1String(ProgressFileName), aside.value(), problem));
    return Outcome(std::monostate{});
}

Outcome ProgressStore::writeWithStores()
{
    LoadedReport &loaded = *m_loaded;
    // setRecord refuses a node too many, but a merge can add other sessions' nodes afterwards. At
    // one below the limit, one new node still fits and two fail.
    if (loaded.read.size() + loaded.newNodes > MaxProgressRecords)
        return Outcome::failure(QStringLiteral("вместе с другими сохранениями в отчете больше %1 записей").arg(MaxProgressRecords));
    // The stores go into the records read, in place, and come out again if the write fails.
    ProgressRecords displaced;
    for (const auto &[node, record] : loaded.stored) {
        auto [it, inserted] = loaded.read.try_emplace(node, record);
        // The record read is saved before it is overwritten, so that a failed write can be undone.
        if (!inserted) {
            displaced.emplace(node, it->second);
            it->second = record;
        }
    }
    const QByteArray bytes = progressFileBytes(loaded.read);
    auto written = loaded.folder.writeCurrent(bytes, loaded.readFileGood ? &loaded.readFile.bytes : nullptr);
    if (!written) {
        // Restores the records as read, which the next merge compares with the disk. If 5 was read
        // and 5 and 9 were stored, 5 gets its old record back and 9 is erased; the stores and the
        // count of new nodes were not touched and still fit.
        for (const auto &entry : loaded.stored) {
            if (const auto it = displaced.find(entry.first); it != displaced.end())
                loaded.read.insert_or_assign(entry.first, it->second);
            else
                loaded.read.erase(entry.first);
        }
        return written;
    }
    // Remembering the bytes just written lets the next save find the report unchanged without
    // parsing it. The stores are already part of the records read, so they can be cleared.
    loaded.readFile = FileContent{true, bytes};
    loaded.readFileGood = true;
    loaded.stored.clear();
    loaded.newNodes = 0;
    return written;
}

TRecReport ProgressStore::record(NodeKey node) const
{
    if (m_loaded) {
        if (const TRecReport *stored = find(m_loaded->stored, node))
            return *stored;
        if (const TRecReport *read = find(m_loaded->read, node))
            return *read;
    }
    // A node without a record gives all zeros, which a caller cannot tell from a stored record of
    // zeros.
    TRecReport empty;
    std::memset(&empty, 0, sizeof empty);
    return empty;
}

bool ProgressStore::setRecord(NodeKey node, const TRecReport &record)
{
    if (!m_loaded || !isCourseNode(node))
        return false;
    LoadedReport &loaded = *m_loaded;
    // Worked out before the insertion, after which the node would be found. Replacing a record is
    // not new and is allowed even when the report is full.
    const bool newNode = !loaded.stored.contains(node) && !loaded.read.contains(node);
    if (newNode && loaded.read.size() + loaded.newNodes >= MaxProgressRecords)
        return false;
    loaded.stored.insert_or_assign(node, record);
    if (newNode)
        ++loaded.newNodes;
    return true;
}

void ProgressStore::notice(const QString &text)
{
    // Notices gather over a read and the saves that follow; the next read clears them.
    m_notices.append(text);
}
