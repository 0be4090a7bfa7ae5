# Cross-compiling for 64-bit Windows with Debian's mingw-w64 toolchain.
# The posix-threads variant of the compiler: Qt's threads and the standard
# library's std::thread and std::mutex need winpthreads, which the win32
# variant does not provide.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VEXO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VEXO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEXO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXO_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${VEXO_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VEXO_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The toolchain's own headers and libraries; a cross-built Qt's prefix is
# added with -DCMAKE_FIND_ROOT_PATH.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VEXO_MINGW_TRIPLET})
# Programs (moc, uic, rcc) come from the host; headers, libraries and CMake
# packages only from the target's side.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
