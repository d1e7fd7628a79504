# Project-wide warning level; the test script turns warnings into errors.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(MIRVELL_WERROR)
    add_compile_options(-Werror)
endif()
