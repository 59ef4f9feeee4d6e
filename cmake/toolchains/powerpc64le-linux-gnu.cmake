# 64-bit little-endian POWER Linux with Debian's cross compiler; tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(battles_triple powerpc64le-linux-gnu)
set(battles_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
