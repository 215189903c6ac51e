# The card-mode block tool run as a program: a new block is written and printed (a new player: 300
# of 300 play points, parts 3, 12 and 164, an empty deck) and passes the check; a copy whose history
# ring index is 200 is refused with the field named (exit 1), as is its dump; a file of another size
# and a bad command line exit 2.
# Arguments: -DTOOL=<quor_srv_data> -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.25)

set(failures "")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# run(<expected status> <expected text in the output or "">, <arguments>...)
function(run status expected)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT got EQUAL status)
    set(failures "${failures}\n  ${ARGN}: status ${got}, not ${status} (${out}${err})" PARENT_SCOPE)
  elseif(NOT expected STREQUAL "" AND NOT out MATCHES "${expected}")
    set(failures "${failures}\n  ${ARGN}: no \"${expected}\" in:\n${out}" PARENT_SCOPE)
  endif()
endfunction()

run(0 "" new "${WORK}/b.vqx")
run(0 "play points: 300 of 300\nparts: 3, 12, 164\n.*main deck: empty\n" dump "${WORK}/b.vqx")
run(0 "^valid\n$" check "${WORK}/b.vqx")

# The copy with the history ring index (offset 33,016) at 200.
file(READ "${WORK}/b.vqx" hex HEX)
string(SUBSTRING "${hex}" 0 66032 head)
string(SUBSTRING "${hex}" 66034 -1 tail)
set(damaged "${head}c8${tail}")
file(WRITE "${WORK}/damaged.hex" "${damaged}")
execute_process(COMMAND python3 -c "import sys; open(sys.argv[2], 'wb').write(bytes.fromhex(open(sys.argv[1]).read()))"
  "${WORK}/damaged.hex" "${WORK}/c.vqx" RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  set(failures "${failures}\n  the damaged copy could not be written")
endif()
run(1 "^refused: history ring index\n$" check "${WORK}/c.vqx")
run(1 "^refused: history ring index\n$" dump "${WORK}/c.vqx")

file(WRITE "${WORK}/short.vqx" "short")
run(2 "" check "${WORK}/short.vqx")
run(2 "" frobnicate "${WORK}/b.vqx")

file(REMOVE_RECURSE "${WORK}")
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quor_srv_data:${failures}")
endif()
