# Shared part of the mingw-w64 toolchain files. Expects MINGW_TRIPLE and MINGW_WINE_ARCH_DIR.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)

# posix thread model; libwinpthread is linked statically below.
set(CMAKE_C_COMPILER   ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER  ${MINGW_TRIPLE}-windres)
find_program(MINGW_WIDL ${MINGW_TRIPLE}-widl REQUIRED)
find_program(MINGW_DLLTOOL ${MINGW_TRIPLE}-dlltool REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Fully static runtime: every binary imports only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT    "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Target programs (ctest) run under Wine through the wrapper that owns the prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh" ${MINGW_WINE_LOADER_ARG})

# Debian's mingw-w64 ships no .idl files: widl imports come from libwine-dev, stdole2.tlb from wine.
set(MINGW_IDL_INCLUDE_DIR /usr/include/wine/wine/windows)
set(MINGW_TLB_DIR ${MINGW_WINE_ARCH_DIR})
