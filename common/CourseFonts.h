#pragma once

#include <QFont>

namespace common {

// The face in which the course's windows write their labels, lists and prompts: Arial's
// metric twin, so that every text takes the room the windows were laid out for.
QFont labelFont(int pixelSize);

// The windows' plain face for everything else (menu entries, the windows' own font): the
// system's sans-serif, with no size of its own yet.
QFont plainFont();

} // namespace common
