# 32-bit x86 Windows with Debian's MinGW-w64; programs run under Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(battles_triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
