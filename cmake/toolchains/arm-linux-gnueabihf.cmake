# 32-bit Arm Linux, hard float with Debian's cross compiler; tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(battles_triple arm-linux-gnueabihf)
set(battles_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
