# The program's identity, in one place. The Windows resource script and the
# C++ header that names the application on Linux are both generated from here.
set(VEXO_PRODUCT_TITLE "Vexo - Dés")
set(VEXO_FILE_VERSION "1.0.0.0")
set(VEXO_FILE_VERSION_COMMAS "1,0,0,0")
set(VEXO_FILE_DESCRIPTION "Des petits dés pour le Vexo...")
# The maker's web address: shown and opened by the about window, and the
# CompanyName of the version block.
set(VEXO_MAKER_ADDRESS "www.example.org")
# The rights holder: LegalCopyright of the version block, and the third line of
# the about window's text.
set(VEXO_RIGHTS_HOLDER "Les auteurs de Vexo")
# The licence, as an SPDX expression (the text is in COPYING).
set(VEXO_LICENSE "GPL-3.0-or-later")
