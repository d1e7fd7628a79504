#pragma once

#include "ExerciseKinds.h"
#include "MaterialFormat.h"

#include <QString>

#include <optional>
#include <vector>

// What an exercise's material is, for each Material of the table of exercise kinds: the
// files it reads and in which format, the settings its first file may give, and the rules
// that go across lines and files. The module reads its material by it (LoadedMaterial.h),
// the author's tool checks a course by it, the editor makes its forms from it; none of
// them keeps a rule of its own.

// One of the exercise's files, FileName1 to FileName6.
struct MaterialFileRole {
    int field = 0; // 0 for FileName1
    FormatName format = FormatName::Instruction;
    QString what{};  // genitive, after «файл»: «текста», «ключа»
    bool optional = false;
    // Left out, the module reads this field instead (filled by the shell); -1 for none.
    int otherwiseField = -1;
};

// A setting an author gives in the first file by a line "#! <directive> <number>".
enum class SettingName : std::uint8_t {
    PassThreshold, // the percentage from which the exercise is passed
    Replays,       // how many times the pupil may hear a phrase again
    SlowFrom,      // from which of those hearings on it is said slowly; 0: never
};

struct MaterialSetting {
    SettingName name = SettingName::PassThreshold;
    QString directive{}; // "pass"
    QString title{};     // «порог зачёта»; masculine, for «… уже задан»
    QString meaning{};   // what it does, for a form
    int minimum = 0;
    int maximum = 0;
    int fallback = 0; // without a line that sets it
};

// The rules across lines and files.
struct MaterialRules {
    bool soundOnEveryLine = false; // of the first file: the model the pupil imitates, answers or writes
    int lineLimit = 0;             // items of the first file; 0 for no limit beyond the format's
    bool vocabularyInText = false; // a word of the second file stands in the first
    bool picturesRequired = false; // every option of a question shows a picture
    bool translationSpoken = false; // the Russian of a phrase is said to the pupil, from its sound
};

struct MaterialDescription {
    Material name = Material::Instruction;
    std::vector<MaterialFileRole> files{};
    std::vector<MaterialSetting> settings{};
    MaterialRules rules{};

    const MaterialSetting *setting(SettingName setting) const;
};

// The description of `material`; none for a material that has none yet.
const MaterialDescription *findMaterialDescription(Material material);
const MaterialDescription &materialDescription(Material material);

// The description of an exercise of kind `kind` in the variant `variant` (empty for the
// kind's own); none for a kind or a variant the course does not have.
const MaterialDescription *exerciseMaterialDescription(std::uint8_t kind, std::string_view variant = {});
