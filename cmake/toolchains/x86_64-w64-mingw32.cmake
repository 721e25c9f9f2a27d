# Windows x86-64 from Linux with mingw-w64 (Debian: g++-mingw-w64-x86-64). The
# tests run the programs built here under wine, where it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The compilers of the posix thread model: the tests' GoogleTest needs std::mutex,
# which GCC 12's win32 model lacks, and so does the thread of romtone's watchdog.
set(mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Libraries and headers come from the mingw-w64 tree only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(ROMTONE_WINE NAMES wine64 wine)
if(ROMTONE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ROMTONE_WINE})
endif()
