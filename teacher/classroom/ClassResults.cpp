/*
 * Gathers the class's results into plain structures for the reports. readClassResults reads the
 * course outline first and then each pupil against it, so that a readable pupil has one list per
 * section and one slot per node, whether or not a result is stored. A pupil whose progress cannot
 * be shown stays in the list with a problem and no results. Looking up a result for such a pupil,
 * or for a number out of range, gives an empty result instead of failing.
 */
#include "ClassResults.h"

#include "CoursePath.h"
#include "Cp1251.h"
#include "ModuleFunctions.h"
#include "PupilList.h"
#include "ResultMark.h"
#include "ShortStringText.h"

#include <cstring>

namespace {

const QString NotListed = QStringLiteral("Ученик не найден в списке учеников.");

// Item 0 is the section itself; exercises count from 1. The record is zeroed first, so that a
// field GetNodeExec leaves alone reads as zero.
TRecNode nodeOf(std::int32_t section, std::int32_t item)
{
    TRecNode node;
    std::memset(&node, 0, sizeof node);
    GetNodeExec(section, item, &node);
    return node;
}

std::vector<ClassSection> readOutline()
{
    std::vector<ClassSection> sections;
    const std::int32_t sectionCount = GetCount(1, 0);
    for (std::int32_t s = 1; s <= sectionCount; ++s) {
        ClassSection section{s, common::textOf(nodeOf(s, 0).Title), {}};
        const std::int32_t exerciseCount = GetCount(s, 1);
        for (std::int32_t e = 1; e <= exerciseCount; ++e)
            section.exercises.push_back({e, common::textOf(nodeOf(s, e).Title)});
        sections.push_back(std::move(section));
    }
    return sections;
}

PupilResults readPupil(const QByteArray &entry, const std::vector<ClassSection> &sections)
{
    TRecUser user;
    std::memset(&user, 0, sizeof user);
    PupilbaseGetRecord(entry.constData(), &user);
    PupilResults pupil;
    pupil.key = common::fromCp1251(entry);
    pupil.name = common::textOf(user.NameUser);
    pupil.folder = common::textOf(user.PathUser);
    const std::string coursePath = toStdString(user.PathUser);
    // An empty path is taken to mean that the pupil is not in the list. state keeps its default,
    // Read, in this case, so ask readable(), which goes by problem, whether there are results.
    if (coursePath.empty()) {
        pupil.problem = NotListed;
        return pupil;
    }
    PupilProgress progress = readPupilProgress(platform::hostPathFromCp1251(coursePath.c_str()));
    pupil.state = progress.state;
    if (!progress.hasResults()) {
        pupil.problem = progress.reason;
        pupil.remedy = progress.remedy;
        return pupil;
    }
    if (progress.isFromCopy())
        pupil.note = progress.reason;
    pupil.results.reserve(sections.size());
    for (const ClassSection &section : sections) {
        std::vector<NodeResult> results;
        results.reserve(section.exercises.size() + 1);
        // Runs up to size() inclusive, since item 0 is the section's own record: a section with 3
        // exercises gets 4 slots, 0 to 3.
        for (std::size_t item = 0; item <= section.exercises.size(); ++item) {
            const auto found = progress.records.find({section.number, static_cast<std::int32_t>(item)});
            // A node without a stored record gets an all-zero one, which keeps the later items at
            // their own positions.
            const TRecReport record = found != progress.records.end() ? found->second : TRecReport{};
            results.push_back({record.KindRes, record.MarkRes, record.DateBegin});
        }
        pupil.results.push_back(std::move(results));
    }
    return pupil;
}

} // namespace

const NodeResult &PupilResults::result(std::int32_t section, std::int32_t item) const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const NodeResult none;
    if (section < 1 || static_cast<std::size_t>(section) > results.size())
        return none;
    // Sections count from 1 and the list from 0: section 2, item 3 is results[1][3].
    const auto &ofSection = results[static_cast<std::size_t>(section) - 1];
    return item >= 0 && static_cast<std::size_t>(item) < ofSection.size() ? ofSection[static_cast<std::size_t>(item)] : none;
}

SectionState PupilResults::sectionState(const ClassSection &section) const
{
    const auto stored = [&](std::int32_t item) {
        const NodeResult &one = result(section.number, item);
        return StoredResult{one.kind, one.mark, one.date};
    };
    std::vector<StoredResult> exercises;
    exercises.reserve(section.exercises.size());
    for (const ClassExercise &exercise : section.exercises)
        exercises.push_back(stored(exercise.number));
    return sectionStateOf(stored(0), exercises);
}

ClassResults readClassResults()
{
    ClassResults results;
    results.sections = readOutline();
    std::vector<QByteArray> entries; // copied: the list text may change under a later call
    for (std::string_view entry : pupilListEntries(PupilbaseGetUserList()))
        entries.emplace_back(entry.data(), static_cast<qsizetype>(entry.size()));
    for (const QByteArray &entry : entries)
        results.pupils.push_back(readPupil(entry, results.sections));
    return results;
}

QString schoolMarkText(std::uint8_t kindRes, std::int32_t markRes)
{
    switch (kindRes) {
    case KindResPassFail:
        // Here markRes is a flag, not a percentage: 0 is a fail, another value a pass.
        return markRes == 0 ? QStringLiteral("незачет") : QStringLiteral("зачет");
    case KindResPercentPassed:
        return QString::number(common::schoolMarkOfPassedPercentage(markRes));
    case KindResPercentFailed:
        // A failed percentage is a 2 whatever its value, so markRes is not looked at.
        return QStringLiteral("2");
    default:
        return {};
    }
}
