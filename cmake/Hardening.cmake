# Debian's hardening flags, as dpkg-buildflags gives them for a package built with every
# hardening feature (fortified functions, stack protector, format checks, read-only
# relocations bound at start). The build type keeps choosing the optimisation and the debug
# information. The release preset, which the Debian package is made from, turns this on.
option(MIRVELL_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" OFF)
if(NOT MIRVELL_HARDENING)
    return()
endif()

find_program(MIRVELL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${MIRVELL_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O[0-9s]?$")
    set(hardening_${kind} ${flags})
endforeach()
add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
add_link_options(${hardening_LDFLAGS})
