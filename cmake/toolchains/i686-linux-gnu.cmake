# 32-bit x86 Linux with Debian's cross compiler; tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(battles_triple i686-linux-gnu)
set(battles_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
