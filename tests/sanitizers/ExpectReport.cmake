# cmake -DCANARY=<exe> -DFAULT=<name> -DREPORT=<text> -P ExpectReport.cmake
# Passes when the canary ran into the fault after the JVM started, the sanitizer printed
# REPORT, and the process failed.
execute_process(COMMAND ${CANARY} ${FAULT} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
string(FIND "${all}" "canary: the JVM runs, making ${FAULT}" started)
string(FIND "${all}" "${REPORT}" reported)
if(started EQUAL -1 OR reported EQUAL -1 OR result STREQUAL "0")
  message(FATAL_ERROR "expected \"${REPORT}\" and a failing exit, got exit ${result}:\n${all}")
endif()
