#pragma once

#include "MaterialFormat.h"

#include <QString>

#include <functional>

// What a new exercise's folder and files are called, as `mirvell-course add` and the course
// editor make them.

// The name of a new exercise's file in `format`.
QString newMaterialFileName(FormatName format);

// "\Unit2\Exercise5" for the fifth exercise of the second section (both from 1), or with a
// number after it ("\Unit2\Exercise5_2") where `taken` says that one is in use.
QString newExerciseFolder(int section, int number, const std::function<bool(const QString &folder)> &taken);
