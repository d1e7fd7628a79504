#pragma once

#include "Expected.h"

#include <QString>

// Lays out a small course in `folder` (new or empty): one section each of an instruction,
// a text, a vocabulary, a translation with a key and questions with options, on one disk
// kept in the course folder, with one pupil; the material files and the pupils' list say
// in comments what their lines hold, and README.txt tells the files that cannot hold
// comments. The pictures of the menu and the windows are copied from `sampleCourse`.
common::Outcome layOutNewCourse(const QString &folder, const QString &sampleCourse);
