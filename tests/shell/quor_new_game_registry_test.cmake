# The program on the gl backend: an officer made from the start-up menus by
# tests/edit/scripts/new_officer_create.txt, then a new game from the same save folder played by
# tests/startup/scripts/new_game_registry.txt (the officers' step: the made officer entered and a new
# force founded with him in the registry; then the sovereign, the settings and the confirmation) for
# one computer month. Both runs end with status 0 and nothing on standard error (the headless run checks
# the realm's invariants after the month); the chronicle's new-game line, its month lines and the
# forces' lines at the month's end, the new force 36 among them, against
# tests/startup/golden/new_game_registry.txt (QUOR_UPDATE_GOLDEN=1 rewrites it). The new game plays
# with a made officer kept as a fixture in place of the one this run made (below).
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DSCRIPTS=<tests folder> -DGOLDEN=<the golden>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_new_game_registry)
file(MAKE_DIRECTORY "${work}/save")

set(failures "")
execute_process(COMMAND "${QUOR}" --headless --clock=stepped "--content=${CONTENT}" "--save=${work}/save" --gpu=null
  "--input=${SCRIPTS}/edit/scripts/new_officer_create.txt"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  the made officer: status ${status}, stderr: ${err}")
endif()
# The random fill draws by the millisecond clock, and the stepped clock's time when it is pressed
# follows how many frames the loads before it took, which the threads' timing moves: the officer
# made differs from run to run in his values too, and with him the month's battles. The new game
# plays with an officer made once by the same walk (tests/startup/data/made_officer_edit_data.vqx)
# in place of this run's, and the new game the walk starts takes seed 1 rather than the clock's
# milliseconds at its decision, so that the month's lines are the same in every run and build.
set(made "${work}/save/01/QuorUx/EditDataUx.vqx")
if(NOT EXISTS "${made}")
  set(failures "${failures}\n  the made officer: no made-officer file ${made}")
endif()
file(COPY_FILE "${SCRIPTS}/startup/data/made_officer_edit_data.vqx" "${made}")
execute_process(COMMAND "${QUOR}" --headless --clock=stepped "--content=${CONTENT}" "--save=${work}/save" --gpu=gl
  "--input=${SCRIPTS}/startup/scripts/new_game_registry.txt" --seed=1 --months=1 "--chronicle=${work}/chronicle.txt"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 900)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  the new game with the new force: status ${status}, stderr: ${err}")
endif()

set(lines "")
if(EXISTS "${work}/chronicle.txt")
  file(STRINGS "${work}/chronicle.txt" lines ENCODING UTF-8 REGEX "^(== |  force )")
endif()
list(JOIN lines "\n" shown)
# The made officer's name comes from the creation's random fill, which differs from run to run.
string(REGEX REPLACE "\n  force 36 [^:\n]*:" "\n  force 36 (the made officer):" shown "${shown}")
set(shown "${shown}\n")
quor_expect_golden_text(failures keep_work "${shown}" "${GOLDEN}" "${work}")

quor_finish(quor_new_game_registry "${failures}" "${keep_work}" "${work}")
