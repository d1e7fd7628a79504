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
};

namespace exercise_kinds_detail {
inline constexpr std::array<bool, 6> AllSix{true, true, true, true, true, true};
inline constexpr std::array<bool, 6> FirstFive{true, true, true, true, true, false};
} // namespace exercise_kinds_detail

// Every exercise kind, in the order of their numbers. The course file accepts no other.
inline constexpr std::array ExerciseKinds{
    // The instruction: its one file, read by the module itself; the shell marks it viewed.
    ExerciseKind{.kind = 1, .module = ExerciseModule::Drill01, .joinedFiles = {true, false, false, false, false, false},
                 .pictogram = KindPictogram::Info, .shade = KindShade::Sky},
    // The texts find their pictures and sounds beside them, through the folder in PathExec.
    ExerciseKind{.kind = 2, .module = ExerciseModule::Drill02, .joinedFiles = exercise_kinds_detail::AllSix,
                 .folderIntoPathExec = true, .pictogram = KindPictogram::Book, .shade = KindShade::Blue},
    ExerciseKind{.kind = 3, .module = ExerciseModule::Drill02, .joinedFiles = exercise_kinds_detail::AllSix,
                 .folderIntoPathExec = true, .pictogram = KindPictogram::Book, .shade = KindShade::Indigo},
    ExerciseKind{.kind = 4, .module = ExerciseModule::Drill02, .joinedFiles = exercise_kinds_detail::AllSix,
                 .folderIntoPathExec = true, .pictogram = KindPictogram::Book, .shade = KindShade::Teal},
    ExerciseKind{.kind = 5, .module = ExerciseModule::Drill05, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Microphone, .shade = KindShade::Blue},
    ExerciseKind{.kind = 6, .module = ExerciseModule::Drill06, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::Cards, .shade = KindShade::Teal},
    ExerciseKind{.kind = 7, .module = ExerciseModule::Drill07, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::CardStack, .shade = KindShade::Teal},
    ExerciseKind{.kind = 8, .module = ExerciseModule::Drill08, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Headphones, .shade = KindShade::Blue},
    // Listening to one's own translation: FileName2 and FileName5 come from the earlier
    // exercise's record, already full paths, so they are not joined.
    ExerciseKind{.kind = 9, .module = ExerciseModule::Drill02, .joinedFiles = {true, false, true, true, false, true},
                 .folderIntoPathExec = true, .earlier = EarlierRecording::RecordingAndSecondFile,
                 .pictogram = KindPictogram::Book, .shade = KindShade::DeepBlue},
    ExerciseKind{.kind = 10, .module = ExerciseModule::Drill08, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Headphones, .shade = KindShade::Indigo},
    ExerciseKind{.kind = 11, .module = ExerciseModule::Drill02, .joinedFiles = {true, false, true, true, true, true},
                 .folderIntoPathExec = true, .earlier = EarlierRecording::RecordingOnly,
                 .pictogram = KindPictogram::Book, .shade = KindShade::Sky},
    ExerciseKind{.kind = 12, .module = ExerciseModule::Drill08, .joinedFiles = exercise_kinds_detail::AllSix,
                 .recordsThePupil = true, .pictogram = KindPictogram::Headphones, .shade = KindShade::Teal},
    ExerciseKind{.kind = 13, .module = ExerciseModule::Drill02, .joinedFiles = {true, false, true, true, true, true},
                 .folderIntoPathExec = true, .earlier = EarlierRecording::RecordingOnly,
                 .pictogram = KindPictogram::Book, .shade = KindShade::Navy},
    ExerciseKind{.kind = 14, .module = ExerciseModule::Drill14, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::Key, .shade = KindShade::Indigo},
    // FileName4 and FileName6 reach the module as the course file wrote them.
    ExerciseKind{.kind = 15, .module = ExerciseModule::Drill15, .joinedFiles = {true, true, true, false, true, false},
                 .pictogram = KindPictogram::Pencil, .shade = KindShade::Blue},
    // From here to 21, FileName6 reaches the module as the course file wrote it.
    ExerciseKind{.kind = 16, .module = ExerciseModule::Drill16, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Bubbles, .shade = KindShade::Teal},
    ExerciseKind{.kind = 17, .module = ExerciseModule::Drill16, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Bubbles, .shade = KindShade::Blue},
    ExerciseKind{.kind = 18, .module = ExerciseModule::Drill18, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Checklist, .shade = KindShade::Indigo},
    ExerciseKind{.kind = 19, .module = ExerciseModule::Drill18, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Checklist, .shade = KindShade::Teal},
    ExerciseKind{.kind = 20, .module = ExerciseModule::Drill20, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Blocks, .shade = KindShade::Blue},
    ExerciseKind{.kind = 21, .module = ExerciseModule::Drill16, .joinedFiles = exercise_kinds_detail::FirstFive,
                 .pictogram = KindPictogram::Bubbles, .shade = KindShade::Indigo},
    ExerciseKind{.kind = 22, .module = ExerciseModule::Drill22, .joinedFiles = exercise_kinds_detail::AllSix,
                 .pictogram = KindPictogram::Magnifier, .shade = KindShade::DeepBlue},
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
