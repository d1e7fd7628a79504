#pragma once

#include "ExerciseKinds.h"
#include "ModuleFunctions.h"

#include <array>
#include <cstddef>

// The entry points of the exercise modules, in the order of ExerciseModule, found through
// the list that names them (MIRVELL_EXERCISE_MODULES). Whoever calls a module by its kind
// links every module.
struct ModuleEntry {
    std::int32_t (*byValue)(WindowHandle, TRecNode, const char *, TRecReport *) = nullptr;
    std::int32_t (*byAddress)(WindowHandle, TRecNode *, const char *, TRecReport *) = nullptr;

    // Calls the module the way it takes the node; a module that takes it by address may
    // change `node`.
    std::int32_t operator()(WindowHandle owner, TRecNode &node, const char *folder, TRecReport *record) const
    {
        return byAddress ? byAddress(owner, &node, folder, record) : byValue(owner, node, folder, record);
    }
};

#define MIRVELL_ENTRY_ByValue(number) ModuleEntry{.byValue = Drill##number##Show}
#define MIRVELL_ENTRY_ByAddress(number) ModuleEntry{.byAddress = Drill##number##Show}
#define MIRVELL_MODULE_ENTRY(number, passing) MIRVELL_ENTRY_##passing(number),
inline constexpr std::array ModuleEntries{MIRVELL_EXERCISE_MODULES(MIRVELL_MODULE_ENTRY)};
#undef MIRVELL_MODULE_ENTRY
#undef MIRVELL_ENTRY_ByAddress
#undef MIRVELL_ENTRY_ByValue

inline const ModuleEntry &moduleEntry(ExerciseModule module)
{
    return ModuleEntries[static_cast<std::size_t>(module)];
}
