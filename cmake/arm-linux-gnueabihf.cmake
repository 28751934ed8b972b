# Cross build for 32-bit ARM phones (armhf: ARMv7, hard float), where long,
# size_t and pointers are 32 bits:
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DORVA_TARGET_TRIPLET arm-linux-gnueabihf)
set(DORVA_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/DorvaCrossTarget.cmake)
