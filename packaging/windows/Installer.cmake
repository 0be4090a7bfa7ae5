# The Windows Installer package: vexo-des-<version>-x64.msi, which schools'
# IT deploys (msiexec /i ... /qn). The WiX source is generated from the same
# values as the version block, and wixl (Debian's msitools) builds the package
# from it and the .exe; the target vexo-des-msi makes it in a Windows build.

# What ties every version of the package together: Windows Installer finds the
# installed version it replaces by this code. It never changes.
set(VEXO_MSI_UPGRADE_CODE "912E92F5-EA09-4CD3-A04A-68C7F0E9D26D")
# Each version's own product code, derived from the upgrade code and the
# version, so that every build of one version has the same.
string(UUID VEXO_MSI_PRODUCT_CODE NAMESPACE ${VEXO_MSI_UPGRADE_CODE}
    NAME "${VEXO_FILE_VERSION}" TYPE SHA1 UPPER)

# Text for an XML attribute.
function(vexo_xml_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

vexo_xml_text(VEXO_MSI_PRODUCT_NAME "${VEXO_PRODUCT_TITLE}")
vexo_xml_text(VEXO_MSI_DESCRIPTION "${VEXO_FILE_DESCRIPTION}")
# The publisher Add/Remove Programs shows is the one the .exe's version block
# names (CompanyName): the maker's address.
vexo_xml_text(VEXO_MSI_MANUFACTURER "${VEXO_MAKER_ADDRESS}")
vexo_xml_text(VEXO_MSI_ABOUT_URL "${VEXO_MAKER_URL}")
vexo_xml_text(VEXO_MSI_NEWER_VERSION_MESSAGE
    "Une version plus récente de ${VEXO_PRODUCT_TITLE} est déjà installée.")

if(WIN32)
    # wixl finds files only by paths relative to the folder it runs in: the
    # source's own.
    set(VEXO_MSI_PROGRAM "$<PATH:RELATIVE_PATH,$<TARGET_FILE:vexo-des>,${CMAKE_CURRENT_BINARY_DIR}>")
    set(VEXO_MSI_ICON "$<PATH:RELATIVE_PATH,${VEXO_RC_ICON_FILE},${CMAKE_CURRENT_BINARY_DIR}>")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/vexo-des.wxs.in
        ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.wxs.configured @ONLY)
    set(VEXO_MSI_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.wxs)
    file(GENERATE OUTPUT ${VEXO_MSI_SOURCE} INPUT ${CMAKE_CURRENT_BINARY_DIR}/vexo-des.wxs.configured)

    find_program(VEXO_WIXL wixl)
    set(VEXO_MSI_FILE ${PROJECT_BINARY_DIR}/${VEXO_PROGRAM_NAME}-${VEXO_FILE_VERSION}-x64.msi)
    if(VEXO_WIXL)
        add_custom_command(OUTPUT ${VEXO_MSI_FILE}
            COMMAND ${VEXO_WIXL} -a x64 -o ${VEXO_MSI_FILE} ${VEXO_MSI_SOURCE}
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
            DEPENDS vexo-des ${VEXO_MSI_SOURCE} ${VEXO_RC_ICON_FILE}
            COMMENT "Building the Windows Installer package vexo-des-${VEXO_FILE_VERSION}-x64.msi"
            VERBATIM)
        add_custom_target(vexo-des-msi DEPENDS ${VEXO_MSI_FILE})
    else()
        add_custom_target(vexo-des-msi
            COMMAND ${CMAKE_COMMAND} -E echo "wixl (Debian's msitools) is not installed: apt install wixl"
            COMMAND ${CMAKE_COMMAND} -E false
            VERBATIM)
    endif()
endif()
