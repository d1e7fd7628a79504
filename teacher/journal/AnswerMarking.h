#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Which letters of a pupil's answer differ from the nearest accepted answer: the letters
// outside their longest common sequence. Case and the blanks at the ends count as the
// checking counts them, not at all.
struct MarkedAnswer {
    QString nearest;           // the accepted answer it was compared with; empty when none
    std::vector<bool> wrong;   // one per letter of the answer
};

MarkedAnswer markAnswer(const QString &answer, const QStringList &accepted);

// The answer as rich text, the differing letters red and underlined.
QString markedAnswerHtml(const QString &answer, const MarkedAnswer &marked);
