# DORVA_PORTABLE_ONLY: the library and only the programs and suites that need
# neither a JVM nor a GL context, for targets without either (the ARM cross
# builds, whose toolchain files turn it on).
#
# The library still holds its natives and its drawing: it never links libjvm
# (a running VM loads it), so the JDK's JNI headers are all it takes of Java,
# and those are the same on every Linux target (jni_md.h sizes jlong by
# _LP64). GL and EGL are linked from the target's libglvnd libraries alone
# (libegl1, libgles1): their headers are the architecture-independent ones in
# /usr/include, and their -dev packages would pull a whole Mesa with LLVM.

file(GLOB dorva_jdk_includes /usr/lib/jvm/*/include)
find_path(JAVA_INCLUDE_PATH jni.h
  HINTS $ENV{JAVA_HOME}/include ${dorva_jdk_includes}
  NO_DEFAULT_PATH)
find_path(JAVA_INCLUDE_PATH2 jni_md.h
  HINTS ${JAVA_INCLUDE_PATH}/linux
  NO_DEFAULT_PATH)
if(NOT JAVA_INCLUDE_PATH OR NOT JAVA_INCLUDE_PATH2)
  message(FATAL_ERROR "The JNI headers (jni.h, linux/jni_md.h) of a JDK were not found")
endif()

# The same target names as pkg-config's, so the folders link them unchanged.
function(dorva_runtime_library target soname)
  find_library(dorva_${target}_library NAMES ${soname})
  if(NOT dorva_${target}_library)
    message(FATAL_ERROR "${soname} of the target was not found")
  endif()
  add_library(PkgConfig::${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(PkgConfig::${target} PROPERTIES INTERFACE_LINK_LIBRARIES ${dorva_${target}_library})
endfunction()
dorva_runtime_library(EGL libEGL.so.1)
dorva_runtime_library(GLESV1 libGLESv1_CM.so.1)

# The programs and suites it leaves out, each with the reason, are listed in
# the configure output; the suites' own declarations say what they need.
