#pragma once

#include "Hearing.h"
#include "Lexicon.h"
#include "SpokenTake.h"

#include <QFuture>
#include <QStringList>

#include <memory>
#include <vector>

// What an exercise listens for: its English phrases, as the material writes them, and the
// lines of the pronunciation file beside its material.
struct ExercisePhrases {
    QStringList phrases;
    std::vector<CourseSpelling> spellings{};
};

// Hears which of an exercise's phrases a take says. A recogniser keeps no state between
// calls: one may be shared by several threads, each call works on its own.
class Recogniser {
public:
    virtual ~Recogniser() = default;

    // Never sees the take's file; may take a good part of a second on a long take, so a
    // window calls it through hearInBackground().
    virtual Hearing hear(const SpokenTake &take, const ExercisePhrases &phrases) const = 0;
};

// The recogniser of the installed English model; none when the model is not installed, and
// the exercises then go on without hearing.
std::shared_ptr<const Recogniser> installedRecogniser();

// hear() on a thread of Qt's global pool; the future's result reaches a window through a
// QFutureWatcher, on the window's thread. The recogniser is kept alive until it is done.
QFuture<Hearing> hearInBackground(std::shared_ptr<const Recogniser> recogniser, SpokenTake take, ExercisePhrases phrases);
