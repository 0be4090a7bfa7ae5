# Writes the places and sizes bench-floor needs as a header, read from the
# stored layout by vexo-layout at build time: the program builds its layout
# into itself too, so neither reads a file when it starts.
#
#   cmake -DTOOL=vexo-layout -DOUTPUT=StoredLayout.h -DNAMES="Panel1;..." -P StoredLayout.cmake
execute_process(COMMAND ${TOOL} ${NAMES}
    OUTPUT_VARIABLE Lines RESULT_VARIABLE Result ERROR_VARIABLE Error)
if(NOT Result EQUAL 0)
    message(FATAL_ERROR "vexo-layout failed: ${Error}")
endif()
set(Text "// Written by StoredLayout.cmake from the stored layout: do not edit.\n")
string(APPEND Text "#pragma once\n#include <QtCore/QRect>\n\nnamespace StoredLayout {\n")
string(REPLACE "\n" ";" Lines "${Lines}")
foreach(Line IN LISTS Lines)
    if(Line STREQUAL "")
        continue()
    endif()
    separate_arguments(Fields UNIX_COMMAND "${Line}")
    list(POP_FRONT Fields Name)
    list(JOIN Fields ", " Rect)
    string(APPEND Text "constexpr QRect ${Name}(${Rect});\n")
endforeach()
string(APPEND Text "} // namespace StoredLayout\n")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${Text}" @ONLY)
