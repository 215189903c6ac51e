# A new game whose first pass lets the player's force act first (the order seed 1 draws for scenario 2):
# played from the title by tests/shell/scripts/new_game_first_month.txt on the null backend, the
# player's own first month reaches the strategy screen, takes his end of the month and is saved, so
# the run ends by itself with status 0. Before the mend, the new game's fade was never ended on his
# turn: the screen stayed black, the pad was refused and the run never ended.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DSCRIPT=<the script>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_new_game_player_first)
file(MAKE_DIRECTORY "${work}/save")

set(failures "")
execute_process(COMMAND "${QUOR}" --headless --clock=stepped "--content=${CONTENT}" "--save=${work}/save" --gpu=null
  "--input=${SCRIPT}" --seed=1 --save-at=1 --slot=0 "--chronicle=${work}/chronicle.txt"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  the new game: status ${status}, stderr: ${err}")
endif()
set(chronicle "")
if(EXISTS "${work}/chronicle.txt")
  file(READ "${work}/chronicle.txt" chronicle)
endif()
foreach(line "\n== month 1 (month counter 0), year 200 month 1 ==\n" "\n  saved to slot 0\n")
  string(FIND "${chronicle}" "${line}" at)
  if(at EQUAL -1)
    string(STRIP "${line}" shown)
    set(failures "${failures}\n  the chronicle lacks \"${shown}\" (kept in ${work})")
    set(keep_work ON)
  endif()
endforeach()
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
if(NOT keep_work)
  file(REMOVE_RECURSE "${work}")
endif()
