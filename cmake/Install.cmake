# What `cmake --install` lays out, and the Debian package CPack makes of it:
#   bin/mirvell-english, bin/mirvell-teacher     the launchers (packaging/)
#   lib/mirvell-english/                         the programs and every shared library of the
#                                                course, found through their run path ($ORIGIN)
#   share/mirvell-english/course/                the sample course
#   share/applications, share/icons/hicolor      the desktop entries and the programs' icons
#   share/doc/mirvell-english, share/man/man1    the copyright, the changelog, the manual pages

# The course's own shared libraries and programs, wherever they are defined.
function(mirvell_collect_targets directory result)
    get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        if(NOT subdirectory MATCHES "/(tests|bench|fuzz)$")
            mirvell_collect_targets(${subdirectory} more)
            list(APPEND found ${more})
        endif()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

mirvell_collect_targets(${PROJECT_SOURCE_DIR} course_targets)
foreach(target IN LISTS course_targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
        install(TARGETS ${target} LIBRARY DESTINATION ${MIRVELL_INSTALL_PROGRAMS})
    endif()
endforeach()
install(TARGETS MirvellEnglish TeacherHost RUNTIME DESTINATION ${MIRVELL_INSTALL_PROGRAMS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirvell-english)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MirvellEnglish")
set(CPACK_PACKAGE_CONTACT "MirvellEnglish developers <developers@mirvell-english.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Multimedia English course for Russian-speaking pupils")
# One line of the package's description at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A pupil chooses who is learning, works through the course's sections and
exercises (reading, listening, speaking, vocabulary and graded exercises) and
sees the marks; a teacher's viewer shows every pupil's results. An author's
tool checks a course and makes its sounds. Comes with a sample course.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs and libraries go stripped; their debug symbols are left out.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries' packages are found by dpkg-shlibdeps; the rest the programs load by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${MIRVELL_INSTALL_PROGRAMS})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, espeak-ng")
# CPack would call ldconfig after installing, for the libraries under /usr/lib; but they
# are the course's own, in a folder the loader never searches. Naming maintainer scripts
# that do not exist keeps CPack from writing them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/no-maintainer-scripts/postinst
                                       ${CMAKE_BINARY_DIR}/no-maintainer-scripts/postrm)
include(CPack)
