# The program on the gl backend (or the one GPU names) played from its title by tests/startup/scripts/new_game.txt (New game,
# the second scenario in date order, a sovereign picked on the map by stick and A, the difficulty one
# step on, the confirmation accepted) for one month: it ends with status 0 and nothing on standard
# error, and its chronicle opens with the line of that new game (scenario 2 and the player's force 1)
# and closes after month 1 of year 200.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DSCRIPT=<the new game's script>
#   [-DGPU=<backend>, gl by default; null plays the same script, its pictures drawn into by nobody]
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
if(NOT DEFINED GPU)
  set(GPU gl)
endif()
quor_scratch_folder(work quor_new_game_${GPU})
file(MAKE_DIRECTORY "${work}/save")

set(failures "")
execute_process(COMMAND "${QUOR}" --headless --clock=stepped "--content=${CONTENT}" "--save=${work}/save" "--gpu=${GPU}"
  "--input=${SCRIPT}" --months=1 "--chronicle=${work}/new_game.txt"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 900)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  the new game from the menu: status ${status}, stderr: ${err}")
endif()

set(chronicle "")
if(EXISTS "${work}/new_game.txt")
  file(READ "${work}/new_game.txt" chronicle)
endif()
string(FIND "${chronicle}" "== a new game from the menu: scenario 2 東海の戦, year 200 month 1, the player's force 1 " at)
if(NOT at EQUAL 0)
  set(failures "${failures}\n  the chronicle does not open with the new game of scenario 2 and force 1 (kept in ${work})")
  set(keep_work ON)
endif()
foreach(line "\n== month 1 (month counter 0), year 200 month 1 ==\n" "\n== the run ends after month 1 ==\n")
  string(FIND "${chronicle}" "${line}" at)
  if(at EQUAL -1)
    string(STRIP "${line}" shown)
    set(failures "${failures}\n  the chronicle lacks \"${shown}\" (kept in ${work})")
    set(keep_work ON)
  endif()
endforeach()

if(NOT keep_work)
  file(REMOVE_RECURSE "${work}")
endif()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quor_new_game:${failures}")
endif()
