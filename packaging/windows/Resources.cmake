# The Windows resource script: the application icon MAINICON and the version
# block, generated from resources/Version.cmake so the values live in one place.

# rc and windres read the script in code page 1252, as the pragma in it says,
# so every value is written in that code page: UTF-8 text from the Latin-1
# range becomes one byte a character, and quotes and backslashes are escaped.
function(vexo_rc_string out text)
    set(rest "${text}")
    # From U+00FF down, so that no byte written here can pair with its
    # neighbour into a sequence that is still to be replaced.
    foreach(step RANGE 95)
        math(EXPR code "255 - ${step}")
        math(EXPR lead "192 + ${code} / 64")
        math(EXPR trail "128 + ${code} % 64")
        string(ASCII ${lead} ${trail} utf8)
        string(ASCII ${code} single)
        string(REPLACE "${utf8}" "${single}" text "${text}")
        string(REPLACE "${utf8}" "" rest "${rest}")
    endforeach()
    string(REGEX REPLACE "[\t -~]" "" rest "${rest}")
    if(NOT rest STREQUAL "")
        message(FATAL_ERROR "\"${text}\" has a character that code page 1252 cannot hold here")
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

vexo_rc_string(VEXO_RC_COMPANY_NAME "${VEXO_MAKER_ADDRESS}")
vexo_rc_string(VEXO_RC_FILE_DESCRIPTION "${VEXO_FILE_DESCRIPTION}")
vexo_rc_string(VEXO_RC_FILE_VERSION "${VEXO_FILE_VERSION}")
vexo_rc_string(VEXO_RC_LEGAL_COPYRIGHT "${VEXO_RIGHTS_HOLDER}")
set(VEXO_RC_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/MAINICON.ico)

set(VEXO_RC_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexo-des.rc.in ${VEXO_RC_SCRIPT} @ONLY)

if(WIN32)
    # CMake enables the RC language for C++ projects on Windows, so the script
    # is compiled and linked in like any other source.
    target_sources(vexo-des PRIVATE ${VEXO_RC_SCRIPT})
    # The icon is not an #include, so the compiler's dependency scan misses it.
    set_property(SOURCE ${VEXO_RC_SCRIPT} TARGET_DIRECTORY vexo-des
        APPEND PROPERTY OBJECT_DEPENDS ${VEXO_RC_ICON_FILE})
endif()

# The Windows Installer package, from the same values.
include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
