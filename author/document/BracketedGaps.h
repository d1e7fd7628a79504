#pragma once

#include "Expected.h"
#include "MaterialDocument.h"

#include <QString>
#include <QStringList>

#include <vector>

// A text with gaps as an author types it: each gap's right answers in brackets where the gap
// stands, separated by "|", one paragraph a line:
//     I [get|wake] up at [seven (o'clock)|7].
// An answer may use the key's compact form, brackets within brackets included. Written out,
// it is the course's two files: the paragraphs with "___" for each gap, and for each gap a
// line of its answers separated by tabs.

// The typed form of a text's paragraphs and the answers of its gaps, as the files hold them.
QString bracketedGaps(const MaterialDocument &text, const MaterialDocument &answers);

struct GapFiles {
    std::vector<QStringList> paragraphs; // items of the text file
    std::vector<QStringList> answers;    // items of the answers file, one for each gap
};

// Where the typed text is wrong: its line and the character of the line (both from 0).
struct BracketFault {
    int line = 0;
    int position = 0;
    QString what;
};

// The two files' items of a typed text, or its first fault (a bracket left open or a stray
// one, a gap or an answer left empty, underscores without an answer).
common::Expected<GapFiles> unbracketGaps(const QString &typed, BracketFault *fault = nullptr);
