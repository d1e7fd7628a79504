#pragma once

#include "U_DataBaseType.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

// A course node of an exercise as the shell hands it to a module: the title, the kind and
// the material files in FileName1 onwards (already joined with the folder); every other
// byte zero.
TRecNode exerciseNodeOf(std::uint8_t kind, const QString &title, const QStringList &files);
// The same with the file names in UTF-8.
TRecNode exerciseNodeOf(std::uint8_t kind, const QString &title, std::initializer_list<const char *> files);
