# IBM Z Linux (64-bit, big-endian) with Debian's cross compiler; tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(battles_triple s390x-linux-gnu)
set(battles_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
