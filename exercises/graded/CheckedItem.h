#pragma once

#include <QString>
#include <QStringList>

// One item of a graded exercise as the pupil answered it, checked against its key.
struct CheckedItem {
    QString question;    // what was asked, as the list of results shows it
    QString answer;      // what the pupil gave; empty when nothing
    QString rightAnswer; // as the key shows it
    bool right = false;
    QString soundPath;   // the right answer heard again from the results; may be empty
    // For the answer log: every answer the key accepts, the shown one first; empty when it
    // accepts the right answer alone.
    QStringList accepted = {};
};
