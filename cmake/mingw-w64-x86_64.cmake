# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The prefix scripts/windows-deps built the libraries into: given once in
# QUILLMARK_WINDOWS_PREFIX, kept for the build's later runs of CMake.
if(DEFINED ENV{QUILLMARK_WINDOWS_PREFIX})
  set(QUILLMARK_WINDOWS_PREFIX "$ENV{QUILLMARK_WINDOWS_PREFIX}" CACHE PATH
    "Where scripts/windows-deps built the Windows libraries" FORCE)
endif()
# Programs built for Windows run under Wine where the build needs them, with
# the prefix's DLLs.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run
  --prefix=${QUILLMARK_WINDOWS_PREFIX})
# Libraries and headers come from the prefix the toolchain was built into
# (CMAKE_PREFIX_PATH) and from MinGW's own root, never from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_FIND_ROOT_PATH "${QUILLMARK_WINDOWS_PREFIX}")
# pkg-config reads the prefix's .pc files alone, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${QUILLMARK_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
