# Cross-builds for 64-bit Windows with Debian's mingw-w64 (scripts/install-deps installs it):
#   cmake -S runner/windows -B build-win -G Ninja --toolchain cmake/mingw-w64.toolchain.cmake
# The posix thread model: the win32 one lacks std::thread. Executables are linked -static,
# so they need no compiler runtime DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVELKO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVELKO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVELKO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVELKO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVELKO_MINGW_TRIPLE})
# Programs (wine) come from the build machine; libraries and headers only from the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
