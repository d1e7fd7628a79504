/*
 * Reads the course outline, the due dates and every listed pupil's results and answer log into
 * memory, then answers questions about single cells from that memory. load comes first: it fills
 * the outline, dates, day and pupils that the other methods share. refresh compares each folder's
 * present listing with the one kept when the pupil was read, and reads again those that differ.
 * cell joins a stored record, its logged attempts and the section's state, and measures that state
 * against the due date as of m_today.
 */
#include "ClassJournal.h"

#include "CoursePath.h"
#include "CourseRecords.h"
#include "Cp1251.h"
#include "DayDate.h"
#include "DueDatesFile.h"
#include "PupilList.h"
#include "ShortStringText.h"
#include "Today.h"

#include <QDateTime>
#include <QDir>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

TRecReport JournalPupil::result(std::int32_t section, std::int32_t item) const
{
    // A pupil without a record for the node is an ordinary case, not an error: a value-initialised
    // record is returned, so sectionState and cell need no check of their own.
    const auto found = results.find({section, item});
    if (found != results.end())
        return found->second;
    TRecReport nothing{};
    return nothing;
}

// The map holds positions in log.attempts, not attempts, so the two members must be replaced
// together; a new log under an old map would give wrong heads or read past the end.
std::vector<AttemptHead> JournalPupil::attemptHeads(std::int32_t section, std::int32_t exercise) const
{
    std::vector<AttemptHead> heads;
    const auto found = attemptsByNode.find({section, exercise});
    if (found == attemptsByNode.end())
        return heads;
    heads.reserve(found->second.size());
    for (int index : found->second)
        heads.push_back(log.attempts[static_cast<std::size_t>(index)].head);
    return heads;
}

// One stat a file, and no local time: the state is compared, never shown.
std::vector<FolderFile> folderFilesOf(const QString &folder)
{
    std::vector<FolderFile> files;
    std::error_code error;
    // A folder that cannot be opened sets the error and ends the loop at once, so it gives the
    // same empty list as an empty folder.
    for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("lock"))
            continue; // present only while a workstation writes
        // A file removed between the listing and this call is skipped, and so are subfolders.
        struct stat status {};
        if (::stat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // Seconds and nanoseconds are joined in one number: 5 s and 20 ns give 5000000020. The
        // seconds are widened before the multiplication so that it is done in 64 bits.
        files.push_back({QFile::decodeName(name.c_str()), static_cast<qint64>(status.st_size),
                         static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec});
    }
    // The system lists a folder in no fixed order; without sorting, two listings of an unchanged
    // folder could compare as different.
    std::sort(files.begin(), files.end(), [](const FolderFile &a, const FolderFile &b) { return a.name < b.name; });
    return files;
}

void ClassJournal::load(std::string_view pupilList)
{
    if (m_courseFolder.isEmpty())
        m_courseFolder = QDir::currentPath();
    readOutline();
    readDueDates();
    m_today = dateOfDayCount(platform::todayDayCount());
    m_pupils.clear();
    // An empty entry ends the list, so a separator after the last name adds no pupil: two names,
    // each followed by a separator, give two pupils. For the same reason nothing after two
    // separators in a row is read.
    for (std::string_view rest = pupilList;;) {
        const std::size_t end = rest.find(PupilListSeparator);
        const std::string_view entry = rest.substr(0, end);
        if (entry.empty())
            break;
        m_pupils.push_back(readPupil(QByteArray(entry.data(), static_cast<qsizetype>(entry.size()))));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
}

std::vector<int> ClassJournal::refresh()
{
    // A new day may put sections past their due dates, as a change of the dates does.
    const QDate today = dateOfDayCount(platform::todayDayCount());
    // readDueDates stands on the left so that it runs every time; after the day comparison it
    // would be skipped on a new day and the old dates would stay.
    const bool datesChanged = readDueDates() || today != m_today;
    m_today = today;
    std::vector<int> changed;
    for (std::size_t i = 0; i < m_pupils.size(); ++i) {
        const JournalPupil &pupil = m_pupils[i];
        if (pupil.folder.isEmpty() && !pupil.readable())
            continue; // a pupil the list names without a folder stays so
        // Access given changes no file of a folder the teacher could not list.
        const bool shutOut = pupil.state == PupilProgress::State::NoAccess;
        // An equal listing means equal names, sizes and times, and spares reading the pupil's
        // results and log.
        if (!shutOut && folderFilesOf(pupil.folder) == pupil.folderState)
            continue;
        JournalPupil read = readPupil(pupil.entry);
        // A pupil still shut out for the same reason is not reported; otherwise every refresh
        // would count that pupil as changed.
        if (shutOut && read.state == pupil.state && read.remedy == pupil.remedy)
            continue;
        // The pupil keeps its place, so numbers held by callers stay right. The reference above
        // points at this same element and shows the new data from here on.
        m_pupils[i] = std::move(read);
        changed.push_back(static_cast<int>(i));
    }
    // The partial list is overwritten, not added to, so no number comes twice: with three pupils
    // and only number 1 read again, the answer becomes 0, 1, 2.
    if (datesChanged) { // every pupil's standing against the dates
        changed.resize(m_pupils.size());
        std::iota(changed.begin(), changed.end(), 0);
    }
    return changed;
}

// A refused file leaves no dates and a problem text, rather than the dates read before. Both are
// compared, so a file that fails twice with the same text counts as a change only the first time.
bool ClassJournal::readDueDates()
{
    const auto read = DueDatesFile(m_courseFolder).read();
    std::map<std::int32_t, QDate> dates = read ? read.value() : std::map<std::int32_t, QDate>();
    const QString problem = read ? QString() : read.error();
    if (dates == m_dueDates && problem == m_dueDatesProblem)
        return false;
    m_dueDates = std::move(dates);
    m_dueDatesProblem = problem;
    return true;
}

// A section without a date gives an invalid QDate, which cell passes on to dueStateOf as it is.
QDate ClassJournal::dueDate(std::int32_t section) const
{
    const auto found = m_dueDates.find(section);
    return found == m_dueDates.end() ? QDate() : found->second;
}

// The pointer leads into m_sections and holds only until readOutline clears that list.
const JournalSection *ClassJournal::sectionOf(std::int32_t section) const
{
    for (const JournalSection &outline : m_sections) {
        if (outline.section == section)
            return &outline;
    }
    return nullptr;
}

// Exercises are passed in the outline's order, those never done included, as value-initialised
// records. A section the outline does not have gives an empty list. A pupil number out of range
// throws, through at().
SectionState ClassJournal::sectionState(int pupil, std::int32_t section) const
{
    const JournalPupil &read = m_pupils.at(static_cast<std::size_t>(pupil));
    const auto stored = [&](std::int32_t item) {
        const TRecReport record = read.result(section, item);
        return StoredResult{record.KindRes, record.MarkRes, record.DateBegin};
    };
    std::vector<StoredResult> exercises;
    if (const JournalSection *outline = sectionOf(section)) {
        for (const JournalExercise &exercise : outline->exercises)
            exercises.push_back(stored(exercise.exercise));
    }
    return sectionStateOf(stored(0), exercises);
}

JournalCell ClassJournal::cell(int pupil, std::int32_t section, std::int32_t item) const
{
    const JournalPupil &read = m_pupils.at(static_cast<std::size_t>(pupil));
    const SectionState state = sectionState(pupil, section);
    // The state passed to dueStateOf is the section's even for a single exercise, because dates
    // are set for sections.
    const auto withDue = [&](JournalCell cell) {
        cell.dueDate = dueDate(section);
        cell.due = dueStateOf(state, cell.dueDate, m_today);
        return cell;
    };
    if (item != 0)
        return withDue(journalCellOf(read.result(section, item), read.attemptHeads(section, item)));
    // The section's own record comes without attempts; they are gathered from its exercises.
    // Exercise cells with 2, 0 and 3 attempts add 5, and one newer attempt among them marks the
    // whole section.
    JournalCell whole = journalCellOf(read.result(section, 0), {});
    whole.section = state;
    if (const JournalSection *outline = sectionOf(section)) {
        for (const JournalExercise &exercise : outline->exercises) {
            const JournalCell one = journalCellOf(read.result(section, exercise.exercise),
                                                  read.attemptHeads(section, exercise.exercise));
            whole.attempts += one.attempts;
            whole.newerAttempt = whole.newerAttempt || one.newerAttempt;
        }
    }
    return withDue(whole);
}

void ClassJournal::readOutline()
{
    m_sections.clear();
    const std::int32_t sections = courseRecords::sectionCount();
    // Numbers start at 1 because node 0 of a section is the section itself, which is where its
    // title comes from.
    for (std::int32_t section = 1; section <= sections; ++section) {
        JournalSection read{section, common::textOf(courseRecords::nodeOf(section, 0).Title), {}};
        const std::int32_t exercises = courseRecords::exerciseCount(section);
        for (std::int32_t exercise = 1; exercise <= exercises; ++exercise) {
            const TRecNode node = courseRecords::nodeOf(section, exercise);
            read.exercises.push_back(JournalExercise{exercise, common::textOf(node.Title), node.KindExec});
        }
        m_sections.push_back(std::move(read));
    }
}

// Goes as far as the pupil's files allow and returns early with the problem set, leaving results
// and log empty. The raw entry is stored first, since refresh needs it to look the pupil up again.
JournalPupil ClassJournal::readPupil(const QByteArray &entry) const
{
    JournalPupil pupil;
    pupil.entry = entry;
    pupil.name = common::fromCp1251(entry);
    // The record starts out value-initialised, so a lookup that fills in nothing leaves the path
    // empty and ends in the message below.
    TRecUser user{};
    PupilbaseGetRecord(entry.constData(), &user);
    const std::string courseFolder = toStdString(user.PathUser);
    if (courseFolder.empty()) {
        pupil.problem = QStringLiteral("Ученик не найден в списке учеников.");
        return pupil;
    }
    pupil.folder = platform::hostPathFromCp1251(courseFolder.c_str());
    // Listed before anything is read: a file written meanwhile shows as a change next time.
    pupil.folderState = folderFilesOf(pupil.folder);
    PupilProgress progress = readPupilProgress(pupil.folder);
    pupil.state = progress.state;
    if (!progress.hasResults()) {
        pupil.problem = progress.reason;
        pupil.remedy = progress.remedy;
        return pupil;
    }
    // Results from the copy can still be shown, so the reason goes to the note; put into the
    // problem, it would make readable() false.
    if (progress.isFromCopy())
        pupil.note = progress.reason;
    pupil.results = std::move(progress.records);
    // The log is indexed with the sizes of the listing taken above, not of a new one, so the index
    // and folderState describe the same moment.
    std::vector<std::pair<QString, qint64>> sizes;
    for (const FolderFile &file : pupil.folderState)
        sizes.emplace_back(file.name, file.size);
    pupil.log = AnswerLog(pupil.folder).index(sizes);
    // Positions are added in the log's order: if attempts 0 and 2 belong to one exercise, its list
    // is 0, 2.
    for (std::size_t i = 0; i < pupil.log.attempts.size(); ++i) {
        const AttemptHead &head = pupil.log.attempts[i].head;
        pupil.attemptsByNode[{head.section, head.exercise}].push_back(static_cast<int>(i));
    }
    return pupil;
}
