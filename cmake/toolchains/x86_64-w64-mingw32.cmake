# 64-bit Windows with Debian's MinGW-w64; programs and tests run under Wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(battles_triple x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
