# Sanitizer builds: every target of the tree is instrumented, and any report
# ends the process with a failure (no recovery), so ctest sees it.
#
# DORVA_FUZZ (clang only) is an AddressSanitizer+UBSan tree whose code also
# carries libFuzzer's coverage; it builds the targets in fuzz/.
option(DORVA_FUZZ "Build the libFuzzer targets (clang; implies DORVA_ASAN)" OFF)
if(DORVA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DORVA_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  set(DORVA_ASAN ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(DORVA_ASAN AND DORVA_TSAN)
  message(FATAL_ERROR "DORVA_ASAN and DORVA_TSAN cannot be combined")
endif()
if(DORVA_ASAN)
  # -fsanitize=undefined leaves out float-to-integer conversions out of range;
  # they are undefined behaviour all the same, so both compilers check them.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # The JDK's font manager opens libfontconfig and closes it again, so what it
  # keeps would be reported from an unloaded module that no suppression can
  # name. Executables keep it loaded.
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-Wl,--push-state,--no-as-needed,-l:libfontconfig.so.1,--pop-state>")
endif()
if(DORVA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
