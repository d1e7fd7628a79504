#pragma once

#include "ExercisePlace.h"
#include "Expected.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// What the person starting the course asked for, on the command line or in the
// environment. The command line wins over the environment.
struct LaunchOptions {
    // The course folder: `--course DIR`, a bare DIR, or MIRVELL_COURSE; empty: look further.
    QString courseFolder;

    // How the windows are scaled: `--scale auto|off|FACTOR` or MIRVELL_SCALE.
    enum class Scale { Auto, Off, Fixed };
    Scale scale = Scale::Auto;
    double fixedScale = 1.0;
    bool scaleChosen = false; // else the classroom's setting, if any, applies

    // Handed on to the program: the teacher's reports, `--export FILE`, `--overview FILE`,
    // `--marks FILE` with `--from DATE` and `--to DATE`, and `--pupil-report NAME FILE`,
    // each file made absolute here, since the program runs in the course folder.
    QStringList programArguments;

    // A course author's try of one exercise, `--try SECTION.EXERCISE`: handed on to the
    // course program, which runs that exercise alone as a throwaway pupil.
    std::optional<ExercisePlace> trial;
};

// Fails, saying why in Russian, for an option it does not know, a scale that is no
// number from 1 to 8, or an exercise to try that is not written SECTION.EXERCISE.
common::Expected<LaunchOptions> readLaunchOptions(const QStringList &arguments,
                                                    const QProcessEnvironment &environment);

// The scale setting as written in a file or a variable; empty when it is not one.
std::optional<LaunchOptions> withScale(LaunchOptions options, const QString &scale);
