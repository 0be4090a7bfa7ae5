# Where the layer finds a program's pictures and its icon, as a Windows program
# finds them among its own resources: TBitmap::LoadFromResourceName reads the
# picture Name at :/bitmaps/Name, TApplication the icon at :/icons/MAINICON.
# The program that owns them compiles them in with these functions; the layer
# itself links none, as it knows nothing of dice or toolbars.

# vexo_add_bitmaps(TARGET FILE...): each BMP file under its name without the
# extension (DICE1.bmp as DICE1).
function(vexo_add_bitmaps target)
    foreach(file IN LISTS ARGN)
        get_filename_component(name ${file} NAME_WE)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    # Stored as they are: they are a few kB each, and undoing rcc's zstd
    # costs more at start than their bytes cost in the program.
    qt_add_resources(${target} "bitmaps" PREFIX "/bitmaps" FILES ${ARGN} OPTIONS --no-compress)
endfunction()

# vexo_add_icon(TARGET FILE): the application's window icon, an ICO file whose
# first image is an uncompressed bitmap, which the layer reads itself.
function(vexo_add_icon target file)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS MAINICON)
    qt_add_resources(${target} "icons" PREFIX "/icons" FILES ${file} OPTIONS --no-compress)
endfunction()
