#pragma once

#include "ExerciseKinds.h"

#include <QImage>

// The 40 by 40 title pictures of the menu's entries.

// The sections' picture; drawn opaque by the menu, so it carries its own white.
QImage sectionTitlePicture();

// The picture of an exercise kind, on white: the menu leaves white out, so the
// entry's own white shows around the badge.
QImage exerciseTitlePicture(const ExerciseKind &kind);
