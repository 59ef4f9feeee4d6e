# WebAssembly with Debian's Emscripten; tests run under Node. C++ exceptions are caught only when
# everything is compiled and linked with -fexceptions. Emscripten's optimizer needs acorn, which
# Debian's node-acorn puts where the machine's node may not look. Link-time optimisation inlines
# the software extended arithmetic into its callers across files: a call in WebAssembly passes
# each value through memory, and the projection's worst case took 1.5 times as long without it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -flto -sALLOW_MEMORY_GROWTH=1")
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# Node 20 loads the module's WebAssembly with fetch unless told not to, and fetch takes no file
# path.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
