#pragma once

#include "ContinueCode.h"
#include "Expected.h"
#include "ExerciseContent.h"
#include "ExerciseKinds.h"
#include "LoadedMaterial.h"
#include "ModuleFunctions.h"
#include "NodeVariant.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace platform {
class SoundPlayer;
class SoundRecorder;
}

// What a module is given to build its exercise from.
struct DrillContext {
    const TRecNode &node;
    QString folder; // the exercise's folder as the shell passed it
    const TRecReport &record; // as the shell handed it over, before the exercise writes to it
    platform::SoundPlayer &sound; // the window's player: stops when the window closes
    QWidget *contentArea; // the parent of the module's content
    platform::SoundRecorder &recorder; // the window's recorder: a take still running when the window closes is dropped

    std::uint8_t kind() const { return node.KindExec; }
    // The variant of the kind's exercise that the course names; empty for the kind's own.
    std::string_view variant() const { return nodeVariant(node); }
    // The material the exercise reads (by its kind, or its variant).
    Material material() const;
    // The course path in FileName1 to FileName6 (field 1 to 6); empty when the field is.
    QString materialFile(int field) const;
    // FileName1 to FileName6, in order.
    QStringList materialFiles() const;
};

// Builds a module's content under context.contentArea from the exercise's material, read by
// its description and found sound.
using ContentBuilder = std::function<ExerciseContent *(const DrillContext &, LoadedMaterial)>;

struct DrillModule {
    QString name; // "Drill06"
    // Reads the exercise's material and builds its content under context.contentArea; or
    // says, in Russian, which file and line of the material is wrong.
    std::function<common::Expected<ExerciseContent *>(const DrillContext &)> build;
    // Writes the pupil's recording named by FileRes1; under MIRVELL_DRILL_SCRIPT, a
    // stand-in for it (writeScriptedRecording).
    bool recordsThePupil = false;
};

// One of the course's modules, named and described by the table of exercise kinds: it
// records the pupil when any kind it runs does, and reads each exercise's material by the
// description of its kind (or its variant) before `build` makes the content of it.
DrillModule courseModule(ExerciseModule module, ContentBuilder build);

// The material of the exercise, read by its description; or, in Russian, which file and
// line is wrong, or that the course names a variant the kind does not have.
common::Expected<LoadedMaterial> loadExerciseMaterial(const DrillContext &context);

// One exercise: the window, or the next line of MIRVELL_DRILL_SCRIPT when it is set.
// Writes the outcome into the record and returns the continue code. Nothing it meets,
// not even a fault in the material, goes further than its caller's return value: a
// material that cannot be read is shown in the window and leaves the record as it was.
std::int32_t runDrill(const DrillModule &module, WindowHandle owner, const TRecNode &node, const char *folder,
                      TRecReport *record);
