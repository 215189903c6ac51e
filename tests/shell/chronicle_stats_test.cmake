# The chronicle statistics tool over a chronicle: its table and its long-game checks, against a golden
# text. Arguments: -DPYTHON=<interpreter> -DSTATS=<tools/chronicle_stats.py> -DCHRONICLE=<chronicle>
# -DGOLDEN=<golden statistics>; with QUOR_UPDATE_GOLDEN=1 in the environment the golden is written
# instead of compared. Also: an unreadable chronicle is one line on standard error and status 1.
cmake_minimum_required(VERSION 3.25)

set(failures "")
execute_process(COMMAND "${PYTHON}" "${STATS}" --checks "${CHRONICLE}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  status ${status}, stderr: ${err}")
elseif(DEFINED ENV{QUOR_UPDATE_GOLDEN} AND "$ENV{QUOR_UPDATE_GOLDEN}" STREQUAL "1")
  file(WRITE "${GOLDEN}" "${out}")
else()
  file(READ "${GOLDEN}" golden)
  if(NOT out STREQUAL golden)
    set(failures "${failures}\n  the statistics differ from ${GOLDEN}:\n${out}")
  endif()
endif()

execute_process(COMMAND "${PYTHON}" "${STATS}" "${CHRONICLE}.missing"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "^chronicle_stats: [^\n]*\\.missing: [^\n]+\n$")
  set(failures "${failures}\n  a missing chronicle: status ${status}, stdout \"${out}\", stderr \"${err}\"")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "chronicle statistics:${failures}")
endif()
