# Shared by the Linux cross toolchains: Debian's cross compiler for `battles_triple`, its
# libraries only, and test binaries run under qemu-user's `battles_qemu`. Executables are linked
# statically, so qemu needs no sysroot (-L) and nothing mixes the cross loader with multiarch
# libraries.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${battles_triple}-gcc)
set(CMAKE_CXX_COMPILER ${battles_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${battles_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR ${battles_qemu})
