# The libraries the course builds on, found once for every folder.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
qt_standard_project_setup()

# Sound: decoding and encoding with libsndfile; playing and recording through PulseAudio
# (PipeWire serves it too): its simple API for the menu's sound, its asynchronous API for
# the exercises.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET GLOBAL libpulse)
pkg_check_modules(PULSE_SIMPLE REQUIRED IMPORTED_TARGET GLOBAL libpulse-simple)
# A phrase said slowly for a dictation keeps its pitch: SoundTouch changes the tempo alone.
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET GLOBAL soundtouch)
