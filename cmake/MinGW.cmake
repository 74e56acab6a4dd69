# Toolchain of the Windows build (tools/windows.sh): Debian's MinGW-w64 cross compilers for 64-bit
# Windows, the POSIX threads variant (std::thread and std::mutex run on winpthreads). Libraries
# are looked for only in the MinGW sysroot and in HB_WINDOWS_PREFIX (the libraries that
# tools/windows/libraries.sh builds from Debian's sources); programs are the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HB_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HB_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HB_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HB_MINGW_TRIPLE}-windres)

# Passed on to try_compile projects, which read the toolchain again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HB_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${HB_MINGW_TRIPLE} ${HB_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
