# Each catalogue is brought up to date with the sources in a copy, as
# `update_translations` would do it: a text added or changed without its
# translations changes the copy. A catalogue must also hold no unfinished
# entry, and every catalogue in the tree must be one the program is built with.
#
#   cmake -DLUPDATE=... -DSOURCES_LIST=... -DLUPDATE_OPTIONS=... -DCATALOGUES=...
#         -DCATALOGUES_DIR=... -DWORK_DIR=... -P CheckCatalogues.cmake
cmake_minimum_required(VERSION 3.25)
set(failures 0)
macro(fail message)
    message(SEND_ERROR "${message}")
    math(EXPR failures "${failures} + 1")
endmacro()
set(to_update "run `cmake --build BUILD_DIR --target update_translations` and translate what it marks unfinished")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name ${catalogue} NAME)
    if(NOT EXISTS ${catalogue})
        fail("${name} is missing: ${to_update}")
        continue()
    endif()
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(COMMAND ${LUPDATE} @${SOURCES_LIST} ${LUPDATE_OPTIONS} -ts ${copy}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        fail("lupdate could not read the sources for ${name}:\n${output}")
        continue()
    endif()
    file(READ ${catalogue} kept)
    file(READ ${copy} updated)
    if(NOT kept STREQUAL updated)
        fail("${name} is out of date with the sources (compare it with ${copy}): ${to_update}")
    endif()
    string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" unfinished "${kept}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        fail("${name} holds ${count} unfinished or obsolete entries: translate them")
    endif()
endforeach()

file(GLOB in_tree ${CATALOGUES_DIR}/*.ts)
foreach(catalogue IN LISTS in_tree)
    if(NOT catalogue IN_LIST CATALOGUES)
        get_filename_component(name ${catalogue} NAME)
        fail("${name} is not built into the program: add its language to VEXO_LANGUAGES")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} catalogue problem(s)")
endif()
