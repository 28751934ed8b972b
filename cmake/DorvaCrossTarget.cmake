# What both ARM toolchain files share: Debian's cross compiler for the triplet
# DORVA_TARGET_TRIPLET, the target's own libraries from its multiarch folders
# (dpkg --add-architecture), the host's programs (protoc, python3), and qemu-user
# to run what the build made. DORVA_QEMU names the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${DORVA_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${DORVA_TARGET_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${DORVA_TARGET_TRIPLET})

# Libraries, headers and CMake packages never come from the host's own
# multiarch folder; programs always do.
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config reads the target's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${DORVA_TARGET_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# ctest, the test discovery and the build steps that run our own programs go
# through qemu-user, which loads the target's libraries from its folders.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${DORVA_QEMU} -E LD_LIBRARY_PATH=/lib/${DORVA_TARGET_TRIPLET}:/usr/lib/${DORVA_TARGET_TRIPLET})

# The target has no JVM and no GL context for the tests.
set(DORVA_PORTABLE_ONLY ON CACHE BOOL "Build only what needs neither a JVM nor a GL context")
