# The computer-only game on one realm for 120 months with one seed, as a child process, and the
# chronicle statistics tool over its chronicle (with the long-game checks), against a golden text.
# Arguments: -DQUOR=<program> -DCONTENT=<the realm's content folder> -DREALM=<the realm's name in the
# golden's header> -DPYTHON=<interpreter> -DSTATS=<tools/chronicle_stats.py> -DSEED=<seed>
# -DGOLDEN=<golden statistics>; with QUOR_UPDATE_GOLDEN=1 in the environment the golden is written
# instead of compared.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_long_game_${SEED})

file(MAKE_DIRECTORY "${work}/save")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QUOR_FORCE_MAP_RECORD_ONLY=1 "${QUOR}" --headless --clock=stepped
    --exit-after-frames=2000000000 "--content=${CONTENT}" "--save=${work}/save" --new=0 --seed=${SEED} --months=120
    "--chronicle=${work}/chronicle.txt"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 600)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "the ${REALM}'s game with seed ${SEED}: status ${status}, stderr: ${err}")
endif()
execute_process(COMMAND "${PYTHON}" "${STATS}" --checks "${work}/chronicle.txt"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the statistics tool failed: ${err}")
endif()
set(out "# ${REALM}, seed ${SEED}, 120 months\n${out}")
if(DEFINED ENV{QUOR_UPDATE_GOLDEN} AND "$ENV{QUOR_UPDATE_GOLDEN}" STREQUAL "1")
  file(WRITE "${GOLDEN}" "${out}")
else()
  file(READ "${GOLDEN}" golden)
  if(NOT out STREQUAL golden)
    message(FATAL_ERROR "the ${REALM}'s statistics with seed ${SEED} differ from ${GOLDEN}:\n${out}")
  endif()
endif()
file(REMOVE_RECURSE "${work}")
