# The program's identity, in one place. The Windows resource script and the
# C++ header that names the application on Linux are both generated from here.
set(VEXO_PRODUCT_TITLE "Vexo - Dés")
# The command, the class of its windows (WM_CLASS) and the prefix of its
# messages: the project's name.
set(VEXO_PROGRAM_NAME "${PROJECT_NAME}")
# One reverse-DNS name ties the desktop entry, the metainfo, the icons and the
# running program's windows together: desktop environments match them by it.
set(VEXO_APP_ID org.example.VexoDes)
# The version is the project's (the top CMakeLists.txt); these are its spellings:
# 1.0.0.0 for the version block's texts and the Debian package, 1,0,0,0 for the
# resource script's fixed part, 1.0 for the about window.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "The project's VERSION needs four numbers (a Windows version block's), not ${PROJECT_VERSION}")
endif()
set(VEXO_FILE_VERSION "${PROJECT_VERSION}")
string(REPLACE "." "," VEXO_FILE_VERSION_COMMAS "${PROJECT_VERSION}")
set(VEXO_SHORT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(VEXO_FILE_DESCRIPTION "Des petits dés pour le Vexo...")
# The maker's web address: shown and opened by the about window, and the
# CompanyName of the version block.
set(VEXO_MAKER_ADDRESS "www.example.org")
if(NOT VEXO_MAKER_ADDRESS MATCHES "^(https?://)?[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+(/[^ ]*)?$")
    message(FATAL_ERROR "The maker's address must be a web address (www.example.org or https://www.example.org/...), not ${VEXO_MAKER_ADDRESS}")
endif()
# The rights holder: LegalCopyright of the version block, and the third line of
# the about window's text.
set(VEXO_RIGHTS_HOLDER "Les auteurs de Vexo")
# The licence, as an SPDX expression (the text is in COPYING).
set(VEXO_LICENSE "GPL-3.0-or-later")
