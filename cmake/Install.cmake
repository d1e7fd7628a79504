# What `cmake --install` lays out, and the Debian package CPack makes of it:
#   bin/mirvell-english, bin/mirvell-teacher     the launchers (packaging/)
#   lib/mirvell-english/                         the programs and every shared library of the
#                                                course, found through their run path ($ORIGIN)
#   share/mirvell-english/course/                the sample course
#   share/applications, share/icons/hicolor      the desktop entries and the programs' icons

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
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "MirvellEnglish")
set(CPACK_PACKAGE_CONTACT "MirvellEnglish developers <developers@mirvell-english.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Multimedia English course for Russian-speaking pupils")
set(CPACK_PACKAGE_DESCRIPTION "A pupil chooses who is learning, works through the course's sections and \
exercises (reading, listening, speaking, vocabulary and graded exercises) and sees the marks; a teacher's \
viewer shows every pupil's results. Comes with a sample course.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries' packages are found by dpkg-shlibdeps; the rest the programs load by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${MIRVELL_INSTALL_PROGRAMS})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
