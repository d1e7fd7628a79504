#pragma once

#include "TemporaryCourse.h"
#include "U_ReportDataType.h"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// A course of the given sections for the classroom's tests, in a temporary folder that is
// the current directory: its course file, its user list and its pupils' progress files.
// open() opens the course database and the user list as the teacher's program does; they
// are closed again with the course.
class ScratchClass {
public:
    struct Section {
        QString title;
        QStringList exercises;
    };
    struct Pupil {
        QString key;
        QString name;
        QString folder; // under Pupils; no folder at all (an unreadable pupil) when empty
        std::map<std::pair<std::int32_t, std::int32_t>, TRecReport> results;
    };

    explicit ScratchClass(const std::vector<Section> &sections);
    ~ScratchClass();

    void addPupil(const Pupil &pupil);
    bool open();
    // What the teacher's program reads at start besides the class: the screen settings, the
    // disk description and the pictures' folder.
    void addTeacherProgramFiles();

    const TemporaryCourse &course() const { return m_course; }

private:
    TemporaryCourse m_course;
    QByteArray m_userList;
    bool m_open = false;
};

// A stored result of the kind, mark and day (a date of 2026).
TRecReport storedResult(std::uint8_t kind, std::int32_t mark, int dayOfDecember = 1);
