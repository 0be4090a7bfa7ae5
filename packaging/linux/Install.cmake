# The install rules: the program, its manual page, its menu entry, its AppStream
# metadata and its icon at every size a menu or a software centre asks for.
install(TARGETS vexo-des RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page carries the project's version; it is installed compressed,
# as Debian keeps manual pages, without a name or a time in the gzip header so
# that two builds of one tree give the same package.
configure_file(${CMAKE_CURRENT_LIST_DIR}/vexo-des.1.in ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.1 @ONLY)
find_program(VEXO_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.1.gz
    COMMAND ${VEXO_GZIP} -9 -n -k -f ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.1
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(vexo-des-manual ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

configure_file(${CMAKE_CURRENT_LIST_DIR}/app.desktop.in
    ${CMAKE_CURRENT_BINARY_DIR}/${VEXO_APP_ID}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VEXO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_CURRENT_LIST_DIR}/app.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/${VEXO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VEXO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are drawn by tools/vexo-draw; the theme wants them under the
# application id, one folder per size.
foreach(size IN ITEMS 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vexo-des-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${VEXO_APP_ID}.png)
endforeach()
