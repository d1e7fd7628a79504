#pragma once

#include "Expected.h"

#include <QByteArrayView>
#include <QString>

// The pass threshold of a graded exercise, set in its first material file by a line
//   #! pass 80
// (a whole number from 0 to 100: the percentage from which the exercise is passed). Other
// readers take the line for a comment. Without one, DefaultPassThreshold. A line starting
// with "#!" that says anything else, or a second threshold, is refused.
common::Expected<int> readPassThreshold(QByteArrayView bytes, const QString &shownName);
