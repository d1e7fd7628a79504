#pragma once

#include "CourseFault.h"
#include "TemporaryCourse.h"

#include <string>
#include <vector>

// A course laid out by `mirvell-course new` in a temporary folder, which is the current one
// while it lives: the small course the author's tests plant their faults in.
class NewCourseFolder : public TemporaryCourse {
public:
    NewCourseFolder();

    // Replaces every `from` in the file; a test fails when the file has none.
    void replaceIn(const QString &file, const QByteArray &from, const QByteArray &to) const;
};

// The faults, one a line with their places, for a failing test's message.
std::string faultsText(const std::vector<CourseFault> &faults);
