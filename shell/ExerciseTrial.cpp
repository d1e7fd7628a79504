/*
 * Decides whether one exercise can be tried, returning the reason for a refusal or nothing. The
 * checks run from section to exercise to earlier recording, each relying on the one before, and
 * the first that fails gives the answer.
 */
#include "ExerciseTrial.h"

#include "CourseRecords.h"
#include "ExerciseCall.h"
#include "ShortStringText.h"

#include <algorithm>

namespace {

// Gives 2.3 «Title», or just 2.3 when the node has no title.
QString titled(const ExercisePlace &place)
{
    const QString title = common::textOf(courseRecords::nodeOf(place.section, place.exercise).Title);
    return title.isEmpty() ? place.text() : place.text() + QStringLiteral(" «") + title + QStringLiteral("»");
}

} // namespace

std::optional<QString> trialRefusal(const ExercisePlace &place)
{
    // A negative count is taken as 0, so every section is refused and the message shows 0.
    const std::int32_t sections = std::max(courseRecords::sectionCount(), 0);
    if (place.section < 1 || place.section > sections)
        return QStringLiteral("В курсе нет раздела %1 (разделов в курсе: %2).").arg(place.section).arg(sections);
    // Asked only once the section is known to exist.
    const std::int32_t exercises = std::max(courseRecords::exerciseCount(place.section), 0);
    if (place.exercise < 1 || place.exercise > exercises)
        return QStringLiteral("В разделе %1 нет упражнения %2 (упражнений в разделе: %3).")
            .arg(place.section)
            .arg(place.exercise)
            .arg(exercises);
    const TRecNode node = courseRecords::nodeOf(place.section, place.exercise);
    // The answer depends on the current pupil's progress, so that must be loaded before this call.
    if (const auto earlier = missingEarlierExercise(place.section, node))
        return QStringLiteral("Упражнение %1 строится на записи ученика из упражнения %2, а у пробного ученика "
                              "такой записи нет. Его можно увидеть только в курсе, у ученика, который выполнил "
                              "упражнение %3.")
            .arg(titled(place), titled({place.section, *earlier}), ExercisePlace{place.section, *earlier}.text());
    return std::nullopt;
}
