# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cmake --install: puts every DLL the program and its plugins load,
# and what those load in turn, into <install>/bin. Given: PROGRAM, PLUGINS,
# FOLDERS (where the DLLs are looked for). CMake compares the names of
# Windows DLLs in lower case, which on a case-sensitive disk misses
# Qt6Core.dll; such a name is looked up here again, case-blind.
cmake_policy(VERSION 3.21)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND x86_64-w64-mingw32-objdump)

set(available "")
foreach(folder ${FOLDERS})
  file(GLOB dlls ${folder}/*.dll)
  list(APPEND available ${dlls})
endforeach()

set(libraries "")
set(found "")
while(1)
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${PROGRAM}
    LIBRARIES ${libraries}
    MODULES ${PLUGINS}
    DIRECTORIES ${FOLDERS}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
  set(more "")
  foreach(name ${unresolved})
    foreach(candidate ${available})
      get_filename_component(candidate_name ${candidate} NAME)
      string(TOLOWER ${candidate_name} lower)
      if(lower STREQUAL name AND NOT candidate IN_LIST libraries)
        list(APPEND more ${candidate})
      endif()
    endforeach()
  endforeach()
  # What is left unresolved is Windows' own (kernel32.dll, user32.dll...).
  if(NOT more)
    break()
  endif()
  list(APPEND libraries ${more})
endwhile()
file(INSTALL ${resolved} ${libraries} DESTINATION ${CMAKE_INSTALL_PREFIX}/bin)

# cmake --install --strip: the DLLs and plugins lose their debugging
# symbols too (libstdc++ shrinks from 23 to 2 MB).
if(CMAKE_INSTALL_DO_STRIP)
  file(GLOB_RECURSE installed ${CMAKE_INSTALL_PREFIX}/bin/*.dll)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${installed} COMMAND_ERROR_IS_FATAL ANY)
endif()
