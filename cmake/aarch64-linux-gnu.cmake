# Cross build for 64-bit ARM phones (arm64):
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(DORVA_TARGET_TRIPLET aarch64-linux-gnu)
set(DORVA_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DorvaCrossTarget.cmake)
