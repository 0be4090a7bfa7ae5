# The Debian package, built by cpack from the install rules above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VEXO_PROGRAM_NAME})
set(CPACK_PACKAGE_VERSION ${VEXO_FILE_VERSION})
set(CPACK_PACKAGE_VENDOR "${VEXO_RIGHTS_HOLDER}")
set(CPACK_PACKAGE_CONTACT "Vexo - Dés maintainers <maintainers@vexo-des.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VEXO_MAKER_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Big dice for the classroom interactive whiteboard")
# Broken into lines of the width that package managers show.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Vexo - Dés shows two small white panels of dice above every other window,"
    "each its own window, that the teacher drags anywhere with the mouse, the"
    "pen or a finger; the rest of the screen stays usable. Tap a die to roll"
    "it, tap it again to stop it. Plays with one die, two dice rolled together,"
    "or two dice in separate panels, one for each side of the board. Each panel"
    "zooms for the back row.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Qt libraries come from dpkg-shlibdeps, with the versions the binary was
# linked against. The fonts are loaded by name at run time, so no tool can
# find them: the program puts Liberation Sans and Serif in place of the
# Windows fonts its layouts name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own catalogues, read from the system at run time, give the error box's
# standard button in the teacher's language; without them it says "OK".
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
