# Shared by the Windows toolchains: Debian's MinGW-w64 for `battles_triple`. The -posix compilers:
# their thread model gives std::mutex, which GoogleTest needs. Everything is linked statically, so
# the executables need no DLL beyond Windows' own. Built programs and tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${battles_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${battles_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${battles_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${battles_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No link time in the executables' headers: the same source gives the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# Wine's own diagnostics would bury the tests' output.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all wine)
