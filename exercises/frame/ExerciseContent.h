#pragma once

#include "Attempt.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

// What an exercise leaves in the pupil's progress record.
struct DrillResult {
    std::uint8_t kind = 0;
    std::int32_t mark = 0;
};

// A module's part of the exercise window: the content area with the exercise itself,
// the one-line task above it, the short help behind "Инструкция", and the result. The
// window around it gives the title, the sound line and the buttons that end the exercise.
class ExerciseContent : public QWidget {
    Q_OBJECT

public:
    explicit ExerciseContent(QWidget *parent) : QWidget(parent) {}

    virtual QString task() const = 0;
    virtual QString help() const = 0;

    // Whether the window shows "Проверить", which calls check().
    virtual bool checksAnswers() const { return false; }
    virtual void check() {}
    // Asked by "Далее" before the window closes: an exercise that shows something first
    // (the check of answers given but not yet checked) does so and returns true, and the
    // window stays open until the next "Далее".
    virtual bool showBeforeLeaving() { return false; }

    // What the exercise writes into the progress record when it ends, whichever way it
    // ends; empty writes nothing.
    virtual std::optional<DrillResult> result() const = 0;
    // What the exercise writes into FileRes2 with its result; empty leaves FileRes2 as it was.
    virtual std::optional<QString> secondResultFile() const { return std::nullopt; }
    // The items as the pupil answered them, for the answer log; asked once the exercise
    // has ended, whichever way. None for an exercise that asks nothing.
    virtual std::vector<AttemptItem> attemptItems() const { return {}; }
    // The phrases the pupil records, in the material's order (phrase 1 first), for the
    // answer log to tell each take's phrase and its model. None for an exercise that
    // records nothing.
    struct SpokenPhrase {
        QString text;
        QString model; // host path of the model's sound; empty when none
    };
    virtual std::vector<SpokenPhrase> spokenPhrases() const { return {}; }

    // What is left to do before the exercise counts as done («Осталось записать 3 фразы.»),
    // shown on the window's last line; empty once it is done, or for an exercise that
    // checks answers instead.
    virtual QString workLeft() const { return {}; }

signals:
    void checkAllowed(bool allowed);
    void workLeftChanged();
};
