# Project-wide warning level; the test script turns warnings into errors.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(MIRVELL_WERROR)
    add_compile_options(-Werror)
endif()

# Built as one file of several, a source's types of its anonymous namespace seem to GCC to
# come from a header; the warning about them says nothing about the code.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
endif()
