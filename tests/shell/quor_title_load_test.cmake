# A computer game of three months saved into slot 2, then the program on the gl backend played from
# its title by tests/shell/scripts/title_load_slot2.txt (the title pressed, Load, the newest slot's
# line pushed in the load dialog, its question answered yes) to month 6: both runs end with status 0
# and nothing on standard error, the second one's chronicle opens with the line of the game loaded
# from slot 2 at month 3, and its months 4 to 6 are those of the uninterrupted six-month run (the
# golden chronicle).
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DGOLDEN=<golden six-month chronicle>
#            -DSCRIPT=<the title's load script>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_title_load)
file(MAKE_DIRECTORY "${work}/save")

set(failures "")
set(common --headless --clock=stepped "--content=${CONTENT}" "--save=${work}/save")

execute_process(COMMAND "${QUOR}" ${common} --new=0 --seed=1 --months=3 --save-at=3 --slot=2
  RESULT_VARIABLE saved_status OUTPUT_QUIET ERROR_VARIABLE saved_err TIMEOUT 900)
if(NOT saved_status EQUAL 0 OR NOT saved_err STREQUAL "")
  set(failures "${failures}\n  the three-month run: status ${saved_status}, stderr: ${saved_err}")
endif()
if(NOT EXISTS "${work}/save/01/QuorUx/SaveDatUx_02.vqx")
  set(failures "${failures}\n  the save of month 3 was not written into slot 2")
endif()

execute_process(COMMAND "${QUOR}" ${common} --gpu=gl "--input=${SCRIPT}" --months=6 "--chronicle=${work}/loaded.txt"
  RESULT_VARIABLE loaded_status OUTPUT_QUIET ERROR_VARIABLE loaded_err TIMEOUT 900)
if(NOT loaded_status EQUAL 0 OR NOT loaded_err STREQUAL "")
  set(failures "${failures}\n  the run loaded from the title: status ${loaded_status}, stderr: ${loaded_err}")
endif()

set(loaded "")
if(EXISTS "${work}/loaded.txt")
  file(READ "${work}/loaded.txt" loaded)
endif()
file(READ "${GOLDEN}" golden)
string(FIND "${loaded}" "== loaded from slot 2: month 3 (" at)
if(NOT at EQUAL 0)
  set(failures "${failures}\n  the chronicle does not open with the game loaded from slot 2 (kept in ${work})")
  set(keep_work ON)
endif()
string(FIND "${loaded}" "== month 4 (" from_loaded)
string(FIND "${golden}" "== month 4 (" from_golden)
if(from_loaded EQUAL -1 OR from_golden EQUAL -1)
  set(rest_loaded "")
  set(rest_golden "-")
else()
  string(SUBSTRING "${loaded}" ${from_loaded} -1 rest_loaded)
  string(SUBSTRING "${golden}" ${from_golden} -1 rest_golden)
endif()
if(NOT rest_loaded STREQUAL rest_golden)
  set(failures "${failures}\n  months 4 to 6 after the load differ from the uninterrupted run's (kept in ${work})")
  set(keep_work ON)
endif()

quor_finish(quor_title_load "${failures}" "${keep_work}" "${work}")
