# dorva_component(<name> SOURCES ... [LIBS ...])
# Declares one source folder of libdorva.so as an object library with the
# project's warning flags; its objects end up in the shared library only.
function(dorva_component name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  dorva_warnings(${name})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY DORVA_COMPONENTS ${name})
endfunction()

# Our own code builds without warnings.
function(dorva_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(DORVA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Folders join the build once they hold a CMakeLists.txt.
macro(dorva_add_if_present dir)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endmacro()
