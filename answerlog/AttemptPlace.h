#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Where the exercise that runs now belongs: the pupil's folder (a course path, as the user
// record holds it) and the node. The shell sets it around each call of an exercise module,
// which appends its attempt to that pupil's answer log; a module run without it (a test,
// a host without pupils) keeps no log. The modules' entry points stay as the course
// defines them, so the place travels beside them, in this process-wide slot.
struct AttemptPlace {
    QString pupilFolder;
    std::int32_t section = 0;
    std::int32_t exercise = 0;
};

std::optional<AttemptPlace> currentAttemptPlace();

// Sets the place for its lifetime and restores the one before.
class AttemptPlaceScope {
public:
    explicit AttemptPlaceScope(AttemptPlace place);
    ~AttemptPlaceScope();

    AttemptPlaceScope(const AttemptPlaceScope &) = delete;
    AttemptPlaceScope &operator=(const AttemptPlaceScope &) = delete;

private:
    std::optional<AttemptPlace> m_before;
};
