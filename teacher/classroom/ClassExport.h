#pragma once

#include "ClassResults.h"
#include "Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

// What a pupil's answer log tells of one exercise: how often it was tried, and when last.
struct AttemptSummary {
    int attempts = 0;
    QDateTime last;
};
using AttemptSummaries = std::map<std::pair<std::int32_t, std::int32_t>, AttemptSummary>; // (section, exercise)

// Reads the summaries of one pupil's answer log, given the host path of the pupil's folder
// (answerLogSummaries). Without one the export leaves the number of attempts and the date
// of the last one empty.
using AttemptLogReader = std::function<AttemptSummaries(const QString &pupilFolder)>;

// The class's results as a table for a spreadsheet: a header row, then one row per pupil
// and exercise, and after a section's exercises one for the section as a whole (a pupil
// whose results cannot be shown: one row saying so, «Нет доступа», «Повреждён», with the
// reason and what to do in the note), with the columns pupil key, shown name, section
// number and title, exercise number and title, the result («Выполнено 85%», ResultTexts.h:
// reportResultText and reportSectionText), the school mark, the date, the number of
// attempts, the date of the last attempt and a note (for results from a damaged file's
// copy, what happened). UTF-8 with a byte-order mark, fields separated by ';' and
// quoted where they hold one, a quote or a line break, rows ended by CR LF: a spreadsheet in
// a Russian locale opens it as it is.
QByteArray classResultsCsv(const ClassResults &results, const AttemptLogReader &attempts = {});

// Any table in the same form, its rows as given (the first is the header).
QByteArray spreadsheetCsv(const std::vector<QStringList> &rows);

// Reads the class's results (see readClassResults) and writes them to `file`, whole or not
// at all. The failure, in Russian, names the file.
common::Outcome exportClassResults(const QString &file, const AttemptLogReader &attempts = {});
