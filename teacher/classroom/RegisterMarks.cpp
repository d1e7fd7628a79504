/*
 * Turns the class's results into a table for the school register. A cell comes from the section's
 * grade and the day it was earned, a pupil's cells make a row under the shared heading, and the
 * rows become one CSV text. The export builds that text in memory before it touches the file.
 */
#include "RegisterMarks.h"

#include "ClassExport.h"
#include "SectionGrade.h"
#include "WholeFile.h"

#include <QStringList>

#include <vector>

QString registerMarkOf(const PupilResults &pupil, const ClassSection &section, const ResultPeriod &period)
{
    const std::optional<SectionGrade> grade = sectionGradeOf(pupil, section);
    // An undated grade gets through only when the period has no ends, since contains() refuses an
    // invalid day otherwise.
    if (!grade || !period.contains(grade->day))
        return {};
    switch (grade->kind) {
    case SectionGrade::Kind::Passed:
        return QStringLiteral("зач");
    case SectionGrade::Kind::NotPassed:
        return QStringLiteral("незач");
    case SectionGrade::Kind::Percentage:
        break;
    }
    // Pass and fail have returned above with the register's short forms, so sectionMarkText words
    // only percentages here.
    return sectionMarkText(*grade);
}

QByteArray registerMarksCsv(const ClassResults &results, const ResultPeriod &period)
{
    std::vector<QStringList> rows;
    rows.reserve(results.pupils.size() + 1);
    QStringList heading{QStringLiteral("Имя в журнале"), QStringLiteral("Имя для ученика")};
    for (const ClassSection &section : results.sections)
        heading << QStringLiteral("%1. %2").arg(section.number).arg(section.title);
    rows.push_back(std::move(heading));
    for (const PupilResults &pupil : results.pupils) {
        QStringList row{pupil.key, pupil.name};
        if (!pupil.readable()) {
            row << pupil.problem;
            // Pads the row to the heading's width: with 3 sections the heading has 5 cells, this
            // row begins with 3, and 2 empty ones are added.
            while (row.size() < rows.front().size())
                row << QString();
            rows.push_back(std::move(row));
            continue;
        }
        for (const ClassSection &section : results.sections)
            row << registerMarkOf(pupil, section, period);
        rows.push_back(std::move(row));
    }
    return spreadsheetCsv(rows);
}

common::Outcome exportRegisterMarks(const QString &file, const ResultPeriod &period)
{
    const QByteArray csv = registerMarksCsv(readClassResults(), period);
    if (auto written = writeWholeFile(file, csv); !written)
        return common::Outcome::failure(QStringLiteral("Не удалось записать оценки для журнала: %1").arg(written.error()));
    return common::Outcome(std::monostate{});
}
