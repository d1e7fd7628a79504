#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The exercise modules, each named once: X(number, how it takes the node). The number is
// the two digits of libDrillNN.so and of its entry point DrillNNShow. ByAddress: the one
// module that takes the runner's own copy of the node and may change it.
#define MIRVELL_EXERCISE_MODULES(X)                                                                                    \
    X(01, ByValue)                                                                                                     \
    X(02, ByValue)                                                                                                     \
    X(05, ByValue)                                                                                                     \
    X(06, ByValue)                                                                                                     \
    X(07, ByValue)                                                                                                     \
    X(08, ByValue)                                                                                                     \
    X(14, ByValue)                                                                                                     \
    X(15, ByValue)                                                                                                     \
    X(16, ByAddress)                                                                                                   \
    X(18, ByValue)                                                                                                     \
    X(20, ByValue)                                                                                                     \
    X(22, ByValue)

enum class ExerciseModule : std::uint8_t {
#define MIRVELL_MODULE_ENUMERATOR(number, passing) Drill##number,
    MIRVELL_EXERCISE_MODULES(MIRVELL_MODULE_ENUMERATOR)
#undef MIRVELL_MODULE_ENUMERATOR
};

// The module's name, as its library and its entry point spell it ("Drill06").
constexpr std::string_view moduleName(ExerciseModule module)
{
    switch (module) {
#define MIRVELL_MODULE_NAME(number, passing)                                                                           \
    case ExerciseModule::Drill##number: return "Drill" #number;
        MIRVELL_EXERCISE_MODULES(MIRVELL_MODULE_NAME)
#undef MIRVELL_MODULE_NAME
    }
    return {};
}

// An exercise built on an earlier one: which of that one's stored files the module gets.
enum class EarlierRecording : std::uint8_t {
    None,
    RecordingOnly, // FileRes1 into FileName2
    RecordingAndSecondFile, // FileRes1 into FileName2, FileRes2 into FileName5
};

// Which material an exercise reads: the name of its description in exercises/material/
// (MaterialDescription.h), which says the files, each file's lines, the limits and the rules
// across lines and files that the module, the author's tool and the editor all keep.
enum class Material : std::uint8_t {
    Instruction,
    Text,
    SpokenText,         // every phrase with its sound: the model the pupil answers
    OwnRecordingText,   // the text of an exercise on the pupil's recording
    OwnRecordingTextOrEarlier, // the same, or, left out, the text the recording follows
    Vocabulary,
    SpokenWords,        // every word with its sound: the model the pupil imitates
    GradedVocabulary,
    Translation,
    GapText,
    Sentences,
    Choice,
    PictureChoice,
    TextAndVocabulary,
    Dictation,
};

// The menu's title picture of a kind (BitMap\NN.bmp, drawn by the build): kinds that one
// module runs share a pictogram, and the badge's shade tells them apart.
enum class KindPictogram : std::uint8_t { Info, Book, Microphone, Cards, CardStack, Headphones, Key, Pencil, Bubbles, Checklist, Blocks, Magnifier };
enum class KindShade : std::uint8_t { Sky, Blue, Indigo, Teal, DeepBlue, Navy };

// What the shell does for one exercise kind (KindExec) before it calls the module.
struct ExerciseKind {
    std::uint8_t kind = 0;
    ExerciseModule module = ExerciseModule::Drill01;
    // Which of FileName1 to FileName6 are joined to the exercise's folder (a field that
    // is not stays as the course file wrote it).
    std::array<bool, 6> joinedFiles{};
    // The folder (disk root and PathExec) replaces PathExec in the module's node.
    bool folderIntoPathExec = false;
    EarlierRecording earlier = EarlierRecording::None;
    // The module records the pupil into FileRes1, named by the shell after the pupil.
    bool recordsThePupil = false;
    KindPictogram pictogram = KindPictogram::Magnifier;
    KindShade shade = KindShade::DeepBlue;
    Material material = Material::Instruction;
    // The shell stores "viewed" once the module returns, whatever the module wrote.
    bool alwaysViewed = false;
};

namespace exercise_kinds_detail {
inline constexpr std::array<bool, 6> AllSix{true, true, true, true, true, true};
inline constexpr std::array<bool, 6> FirstFive{true, true, true, true, true, false};
} // namespace exercise_kinds_detail

// Every exercise kind, in the order of their numbers. The course file accepts no other.
inline constexpr std::array ExerciseKinds{
    // The instruction: its one file, read by the module itself; the shell marks it viewed.
    ExerciseKind{.kind = 1, .module = ExerciseModule::Drill01, .joinedFiles = {true, false, false, false, false, false},
                 .pictogram = KindPictogram::Info, .shade = KindShade::Sky,
                 .material = Material::Instruction, .alwaysViewed = true},
    // The texts find their pictures and sounds beside them, through the folder in PathExec.
    ExerciseKind{.kind = 2, .module = ExerciseModule::Drill02, .joinedFiles = exercise_kinds_detail::AllSix,
                 .folderIntoPathExec = true, .pictogram = KindPictogram::Book, .shade = KindShade::Blue,
                 .material = Material::Text},
    ExerciseKind{.kind = 3, .module = ExerciseModule::Drill02, .joinedFiles = exercise_kinds_detail::AllSix,
                 .folderIntoPathExec = true, .pictogram = KindPictogram::Book, .shade = KindShade::Indigo,
                 .material = Material::Text},
    ExerciseKind{.kind = 4, .module = ExerciseModule::Drill02, .joinedFiles = exercise_kinds_detail::AllSix,
                 .folderIntoPathExec = true, .pictogram = KindPictogram::Book, .shade = KindShade::Teal,
                 .material = Material::Text},
    ExerciseKind{.kind = 5, .module = ExerciseModule::Drill05, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Microphone, .shade = KindShade::Blue,
                 .material = Material::SpokenWords},
    ExerciseKind{.kind = 6, .module = ExerciseModule::Drill06, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::Cards, .shade = KindShade::Teal,
                 .material = Material::Vocabulary},
    ExerciseKind{.kind = 7, .module = ExerciseModule::Drill07, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::CardStack, .shade = KindShade::Teal,
                 .material = Material::GradedVocabulary},
    ExerciseKind{.kind = 8, .module = ExerciseModule::Drill08, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Headphones, .shade = KindShade::Blue,
                 .material = Material::SpokenText},
    // Listening to one's own translation: FileName2 and FileName5 come from the earlier
    // exercise's record, already full paths, so they are not joined.
    ExerciseKind{.kind = 9, .module = ExerciseModule::Drill02, .joinedFiles = {true, false, true, true, false, true},
                 .folderIntoPathExec = true, .earlier = EarlierRecording::RecordingAndSecondFile,
                 .pictogram = KindPictogram::Book, .shade = KindShade::DeepBlue,
                 .material = Material::OwnRecordingTextOrEarlier},
    ExerciseKind{.kind = 10, .module = ExerciseModule::Drill08, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Headphones, .shade = KindShade::Indigo,
                 .material = Material::SpokenText},
    ExerciseKind{.kind = 11, .module = ExerciseModule::Drill02, .joinedFiles = {true, false, true, true, true, true},
                 .folderIntoPathExec = true, .earlier = EarlierRecording::RecordingOnly,
                 .pictogram = KindPictogram::Book, .shade = KindShade::Sky,
                 .material = Material::OwnRecordingText},
    ExerciseKind{.kind = 12, .module = ExerciseModule::Drill08, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Headphones, .shade = KindShade::Teal,
                 .material = Material::SpokenText},
    ExerciseKind{.kind = 13, .module = ExerciseModule::Drill02, .joinedFiles = {true, false, true, true, true, true},
                 .folderIntoPathExec = true, .earlier = EarlierRecording::RecordingOnly,
                 .pictogram = KindPictogram::Book, .shade = KindShade::Navy,
                 .material = Material::OwnRecordingText},
    ExerciseKind{.kind = 14, .module = ExerciseModule::Drill14, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::Key, .shade = KindShade::Indigo,
                 .material = Material::Translation},
    // FileName4 and FileName6 reach the module as the course file wrote them.
    ExerciseKind{.kind = 15, .module = ExerciseModule::Drill15, .joinedFiles = {true, true, true, false, true, false},
                 .pictogram = KindPictogram::Pencil, .shade = KindShade::Blue,
                 .material = Material::GapText},
    // From here to 21, FileName6 reaches the module as the course file wrote it.
    ExerciseKind{.kind = 16, .module = ExerciseModule::Drill16, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Bubbles, .shade = KindShade::Teal,
                 .material = Material::Sentences},
    ExerciseKind{.kind = 17, .module = ExerciseModule::Drill16, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Bubbles, .shade = KindShade::Blue,
                 .material = Material::Sentences},
    ExerciseKind{.kind = 18, .module = ExerciseModule::Drill18, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Checklist, .shade = KindShade::Indigo,
                 .material = Material::Choice},
    ExerciseKind{.kind = 19, .module = ExerciseModule::Drill18, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Checklist, .shade = KindShade::Teal,
                 .material = Material::PictureChoice},
    ExerciseKind{.kind = 20, .module = ExerciseModule::Drill20, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Blocks, .shade = KindShade::Blue,
                 .material = Material::Sentences},
    ExerciseKind{.kind = 21, .module = ExerciseModule::Drill16, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Bubbles, .shade = KindShade::Indigo,
                 .material = Material::Sentences},
    ExerciseKind{.kind = 22, .module = ExerciseModule::Drill22, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::Magnifier, .shade = KindShade::DeepBlue,
                 .material = Material::TextAndVocabulary},
};

// The exercise kinds (KindExec) that an exercise module runs and the menu has a title
// picture for; the course database accepts no other.
inline constexpr std::uint8_t FirstExerciseKind = ExerciseKinds.front().kind;
inline constexpr std::uint8_t LastExerciseKind = ExerciseKinds.back().kind;

constexpr std::optional<ExerciseKind> exerciseKind(std::uint8_t kindExec)
{
    for (const ExerciseKind &row : ExerciseKinds) {
        if (row.kind == kindExec)
            return row;
    }
    return std::nullopt;
}

constexpr bool isExerciseKind(std::uint8_t kindExec)
{
    return exerciseKind(kindExec).has_value();
}

// The kinds are numbered without a gap, so that FirstExerciseKind..LastExerciseKind is
// what the course file may name.
static_assert([] {
    for (std::size_t i = 0; i < ExerciseKinds.size(); ++i) {
        if (ExerciseKinds[i].kind != FirstExerciseKind + i)
            return false;
    }
    return true;
}());

// A kind's module may run its exercise in other variants, each with its own material (the
// module that checks a written sentence against a key also gives dictations). The course
// file names a variant by its name beside the kind; the course database writes the name
// into a part of the node that the shell never reads (NodeVariant.h), and the module reads
// it back. The shell treats a variant as its kind: the same module, the same files joined,
// the same title picture.
struct ExerciseVariant {
    std::uint8_t kind = 0;
    std::string_view name; // in the course file, Latin letters: "dictation"
    Material material = Material::Instruction;
};

inline constexpr std::array ExerciseVariants{
    ExerciseVariant{.kind = 14, .name = "dictation", .material = Material::Dictation},
};

// The variant `name` of kind `kindExec`; none for a name the kind does not offer.
constexpr std::optional<ExerciseVariant> exerciseVariant(std::uint8_t kindExec, std::string_view name)
{
    for (const ExerciseVariant &variant : ExerciseVariants) {
        if (variant.kind == kindExec && variant.name == name)
            return variant;
    }
    return std::nullopt;
}

// The material of an exercise of kind `kindExec` in the variant `variant` (empty: the kind's
// own); none when the kind or the variant is unknown.
constexpr std::optional<Material> exerciseMaterial(std::uint8_t kindExec, std::string_view variant)
{
    if (variant.empty()) {
        const auto kind = exerciseKind(kindExec);
        return kind ? std::optional<Material>(kind->material) : std::nullopt;
    }
    const auto named = exerciseVariant(kindExec, variant);
    return named ? std::optional<Material>(named->material) : std::nullopt;
}

static_assert([] {
    for (const ExerciseVariant &variant : ExerciseVariants) {
        if (!isExerciseKind(variant.kind) || variant.name.empty() || variant.name.size() > 64)
            return false;
    }
    return true;
}());
