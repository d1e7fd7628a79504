#pragma once

#include <QString>

// Time a pupil spent, as the teacher reads it: «меньше минуты», «12 мин», «1 ч 05 мин».
// Minutes are rounded to the nearest.
QString spentTimeText(qint64 seconds);
