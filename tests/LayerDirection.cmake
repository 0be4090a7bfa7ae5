# The program's folders include one way: each folder's files include only
# what lies in the folders before it in this list (and Qt, and their own
# folder's files). A folder that reached one after it would make a cycle that
# no build catches, since everything is one include path.
#
#   cmake -DSOURCE_DIR=<top of the sources> -P LayerDirection.cmake
set(layers
    platform/kernel
    platform/graphics
    platform/windows
    platform/input
    platform/controls
    platform/accessible
    platform/application
    drawing
    dice
    app)

set(faults "")
list(LENGTH layers layer_count)
math(EXPR last "${layer_count} - 1")
foreach(index RANGE ${last})
    list(GET layers ${index} folder)
    list(SUBLIST layers ${index} -1 not_below)
    file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp
        ${SOURCE_DIR}/${folder}/*.ui ${SOURCE_DIR}/${folder}/*.ui.in)
    if(NOT sources)
        string(APPEND faults "\n  ${folder}: no sources (the list above is out of date)")
    endif()
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "(#include \"|<header>)[a-z/]+/[A-Za-z]+\\.h")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE ".*(#include \"|<header>)([a-z/]+)/[A-Za-z]+\\.h.*" "\\2" included "${line}")
            list(FIND layers ${included} rank)
            if(rank EQUAL -1)
                string(APPEND faults "\n  ${source}: ${line} (a folder not in the list)")
            elseif(rank GREATER index)
                string(APPEND faults "\n  ${source}: ${line} (${folder} may only include folders before it)")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes against the folders' direction:${faults}")
endif()
