#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Which letters of a pupil's answer differ from the nearest accepted answer, as the
// pupil's own checked view marks them: what the checking forgives (letter case, look-alike
// letters, contractions, spelling variants, numbers as words) is no mistake; a word one
// letter off has that letter marked, or the two around a dropped one; another wrong word
// is marked whole.
struct MarkedAnswer {
    QString nearest;           // the accepted answer it was compared with; empty when none
    std::vector<bool> wrong;   // one per letter of the answer
};

MarkedAnswer markAnswer(const QString &answer, const QStringList &accepted);

// The answer as rich text, the differing letters red and underlined.
QString markedAnswerHtml(const QString &answer, const MarkedAnswer &marked);
