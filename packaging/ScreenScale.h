#pragma once

#include <QSize>

// How much larger the course's 800x600 windows are shown on a screen: the largest step
// of a quarter at which the whole course still fits, never below 1 (a screen of exactly
// 800x600 shows it as designed; 1920x1080 gives 1.75).
double courseScaleFor(QSize screen);
