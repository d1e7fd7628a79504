#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// An exercise as the course file writes it.
struct AppendedExercise {
    QString title{};
    std::uint8_t kind = 0;
    QString variant{};   // empty for the kind's own exercise
    int disk = 1;
    QString folder{};    // from the disk's root, starting with a backslash
    QStringList files{}; // FileName1 onwards; "" for a field left empty
    int reference = 0;   // 0: none
};

// The course file's text with `exercise` appended to section `section` (from 1), in the
// layout of the sample course: a field a line, two spaces for each level, the file's own
// line ends. Everything else stays byte for byte as it was, so the author's order of fields,
// spacing and layout are kept. `courseFile` must be a JSON document that the course file's
// reader takes, with at least `section` sections each an object; none otherwise.
std::optional<QByteArray> withExerciseAppended(const QByteArray &courseFile, int section, const AppendedExercise &exercise);
