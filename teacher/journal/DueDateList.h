#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// The due dates of the course's sections as the file DueDates.txt keeps them: UTF-8 text,
// one section a line, its number (from 1) and the date as YYYY-MM-DD separated by a tab;
// blank lines and lines starting with '#' hold no date. Every line is kept as it was
// written; a section's line is rewritten only when its date changes.
class DueDateList {
public:
    // Refuses a file with a fault, naming the file and the line, in Russian.
    static common::Expected<DueDateList> read(const QByteArray &text, const QString &fileName);

    const std::map<std::int32_t, QDate> &dates() const { return m_dates; }
    // An invalid date takes the section's date away.
    void set(std::int32_t section, QDate due);

    QByteArray bytes() const;

private:
    struct Line {
        QByteArray text;
        std::int32_t section = 0; // 0: a blank or comment line
    };

    std::vector<Line> m_lines;
    std::map<std::int32_t, QDate> m_dates;
};
