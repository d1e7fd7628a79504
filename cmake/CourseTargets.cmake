# One function per kind of target the course is made of. Each registers its target in a
# global list that the shell, the runs through the course and the fuzzing script read;
# cmake/Install.cmake puts every shared library of the course into the package.

# mirvell_add_outside_module(NAME SOURCES file... LIBRARIES target...)
# One of the course's outside modules: lib<NAME>.so, which the shell links when it is built.
function(mirvell_add_outside_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY MIRVELL_OUTSIDE_MODULES ${name})
endfunction()

# mirvell_add_drill(NN SOURCES file... [RULES file...] [GRADED])
# One exercise module: libDrillNN.so with its entry point DrillNNShow, on the shared core
# (and on the graded modules' parts with GRADED). Its kinds are rows of the table of
# exercise kinds (contracts/ExerciseKinds.h). RULES are its rules without widgets, a library
# of their own (DrillNNRules) that the module and the tests of the modules link.
function(mirvell_add_drill number)
    cmake_parse_arguments(ARG "GRADED" "" "SOURCES;RULES" ${ARGN})
    set(target Drill${number})
    add_library(${target} SHARED ${ARG_SOURCES})
    # Only the entry point leaves the module (MIRVELL_EXPORT): the loader then has one
    # symbol to offer from it, and calls inside the module need no binding at start.
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${target} PRIVATE DrillCore)
    if(ARG_GRADED)
        target_link_libraries(${target} PRIVATE DrillGrading)
    endif()
    if(ARG_RULES)
        add_library(${target}Rules STATIC ${ARG_RULES})
        set_target_properties(${target}Rules PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
        target_include_directories(${target}Rules PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${target}Rules PUBLIC DrillMaterial)
        if(ARG_GRADED)
            target_link_libraries(${target}Rules PUBLIC DrillGrading)
        endif()
        target_link_libraries(${target} PRIVATE ${target}Rules)
        set_property(GLOBAL APPEND PROPERTY MIRVELL_DRILL_RULES ${target}Rules)
    endif()
    set_property(GLOBAL APPEND PROPERTY MIRVELL_DRILLS ${target})
endfunction()

# mirvell_add_fuzzer(NAME SOURCE file READER target [SEEDS folder])
# A libFuzzer harness of a reader of outside input: in every build it runs over its seed
# files (fuzz/seeds/<NAME> unless SEEDS names another folder) as the test fuzz_seeds_<NAME>;
# with MIRVELL_FUZZ (clang, in the sanitizer build) it is also the fuzzing program
# fuzz_<NAME>, and its reader is built with the fuzzing engine's coverage.
function(mirvell_add_fuzzer name)
    cmake_parse_arguments(ARG "" "SOURCE;READER;SEEDS" "" ${ARGN})
    if(NOT ARG_SEEDS)
        set(ARG_SEEDS ${PROJECT_SOURCE_DIR}/fuzz/seeds/${name})
    endif()
    if(MIRVELL_FUZZ)
        add_executable(fuzz_${name} ${ARG_SOURCE})
        target_link_libraries(fuzz_${name} PRIVATE ${ARG_READER})
        target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        set_property(GLOBAL APPEND PROPERTY MIRVELL_FUZZED_READERS ${ARG_READER})
    endif()
    add_executable(fuzz_seeds_${name} ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/SeedRunner.cpp)
    target_link_libraries(fuzz_seeds_${name} PRIVATE ${ARG_READER})
    add_test(NAME fuzz_seeds_${name} COMMAND fuzz_seeds_${name} ${ARG_SEEDS})
endfunction()
