# 64-bit Arm Linux with Debian's cross compiler; tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(battles_triple aarch64-linux-gnu)
set(battles_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
