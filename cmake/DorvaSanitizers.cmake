# Sanitizer builds: every target of the tree is instrumented, and any report
# ends the process with a failure (no recovery), so ctest sees it.
if(DORVA_ASAN AND DORVA_TSAN)
  message(FATAL_ERROR "DORVA_ASAN and DORVA_TSAN cannot be combined")
endif()
if(DORVA_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(DORVA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
