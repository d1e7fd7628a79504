#pragma once

#include "Expected.h"
#include "WavFile.h"

#include <QByteArray>
#include <QString>

// Course material on disk. Material files are named by course paths (backslashes, any
// letter case, a drive letter for a course disk); the files that a material file names
// in turn (sounds, pictures) are named relative to its folder.

// Larger texts are refused before they are read: a unit's material is a few kilobytes.
inline constexpr qint64 MaterialTextLimit = qint64(1) << 20;

// The bytes of a material text, or why it cannot be had: missing, a folder, unreadable,
// larger than MaterialTextLimit. The message names the file as the course path gives it.
common::Expected<QByteArray> readMaterialFile(const QString &coursePath);

// The course path of a file that a material file names: `name` taken from the material
// file's folder, unless it is a full course path itself.
QString materialSibling(const QString &materialCoursePath, const QString &name);

// A sound that line `line` of a material file names, checked to be a playable WAV. On
// success, its absolute host path and length.
struct MaterialSound {
    QString hostPath;
    platform::WavInfo info;
};
common::Expected<MaterialSound> findMaterialSound(const QString &materialCoursePath, int line, const QString &name);

// A picture that line `line` of a material file names, checked to be a BMP, PNG or JPEG
// picture of at most PictureSizeLimit pixels a side. On success, its absolute host path.
inline constexpr int PictureSizeLimit = 4096;
inline constexpr qint64 PictureFileLimit = qint64(16) << 20;
common::Expected<QString> findMaterialPicture(const QString &materialCoursePath, int line, const QString &name);
