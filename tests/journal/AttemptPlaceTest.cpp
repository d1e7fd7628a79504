// The shell tells the exercise module whose attempt runs: the pupil's folder and the
// exercise's place, for the time of the module's call only.

#include "AttemptPlace.h"
#include "ExerciseCall.h"
#include "FakeModules.h"

#include <gtest/gtest.h>

namespace {

TEST(AttemptPlaceOfTheShell, TheModuleSeesThePupilAndTheExerciseOnlyWhileItRuns)
{
    FakeModules &fake = FakeModules::instance();
    fake.reset();
    std::optional<AttemptPlace> seen;
    fake.drill = [&](const std::string &, TRecNode &, const char *, TRecReport *) {
        seen = currentAttemptPlace();
        return ContinueWithNextExercise;
    };
    const TRecUser pupil = FakeModules::user(QStringLiteral("Pupils\\Ivanov"), QStringLiteral("Петя"));
    TRecNode node = FakeModules::exercise(QStringLiteral("Перевод"), 14);
    TRecReport current{};

    ASSERT_FALSE(currentAttemptPlace());
    callExerciseModule(ExerciseCall{0, 3, 5, "C:", &pupil, {}}, node, current);

    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->pupilFolder, QStringLiteral("Pupils\\Ivanov"));
    EXPECT_EQ(seen->section, 3);
    EXPECT_EQ(seen->exercise, 5);
    EXPECT_FALSE(currentAttemptPlace()) << "the place outlived the module's call";

    // Without a pupil (a host that has none) the module is told nothing.
    seen.reset();
    callExerciseModule(ExerciseCall{0, 3, 5, "C:", nullptr, {}}, node, current);
    EXPECT_FALSE(seen);
}

} // namespace
