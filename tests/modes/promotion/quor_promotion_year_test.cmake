# The program on the gl backend played from its title by tests/modes/promotion/scripts/promotion_year.txt
# (a new game, twelve player turns ended by input, the promoted officer's screens answered by input),
# writing the player's game's chronicle and saving it into slot 2 after month 5 (the second training
# carried out); twice. Both runs end with status 0 and nothing on standard error, their chronicles are
# byte-identical and hold one promotion into a reserved slot (750..785) and the expedition's review
# narration (message 11257) once; the month lines and the promoted officer's lines against
# tests/modes/promotion/golden/promotion_year_chronicle.txt
# (QUOR_UPDATE_GOLDEN=1 rewrites it). A third run loads slot 2 from the title and plays the script's
# turns from its load mark on: its months from month 6 on give the uninterrupted run's lines (the
# promotion records travel in the save).
# The runs take minutes each, so the work is split in three steps that CTest runs as three tests:
#   STEP=first   the first run, then the resumed run from its save;
#   STEP=second  the second run (beside the first);
#   STEP=check   the comparisons, once both are done.
# Arguments: -DSTEP=first|second|check -DWORK=<the steps' shared folder> -DQUOR=<program>
#   -DCONTENT=<sample content folder> -DSCRIPT=<the year's script> -DGOLDEN=<the golden>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../../shell/quor_child_process.cmake")

set(work "${WORK}")
set(failures "")
# The frame limit ends a run whose walk went astray instead of letting it wait for ever.
set(limit --exit-after-frames=40000)

# quor_year_run(<save folder> <chronicle> <input script> <shown> [extra options...]): one run of the
# program; a status other than 0 or anything on standard error appends a line to the failures.
function(quor_year_run save chronicle script shown)
  execute_process(COMMAND "${QUOR}" --headless --clock=stepped "--content=${CONTENT}" "--save=${save}"
    --gpu=gl "--input=${script}" "--chronicle=${chronicle}" ${ARGN} ${limit}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 1200)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    set(failures "${failures}\n  ${shown}: status ${status}, stderr: ${err}" PARENT_SCOPE)
  endif()
endfunction()

if(STEP STREQUAL "first" OR STEP STREQUAL "second")
  if(STEP STREQUAL "first")
    set(run 1)
  else()
    set(run 2)
  endif()
  file(REMOVE_RECURSE "${work}/save${run}" "${work}/chronicle${run}.txt")
  file(MAKE_DIRECTORY "${work}/save${run}")
  # The new game's seed is given: left to the clock's milliseconds at the walk's decision, it followed
  # the loads' pace and so the machine's load. It is the seed a quiet run's walk draws, whose first
  # months the script follows.
  quor_year_run("${work}/save${run}" "${work}/chronicle${run}.txt" "${SCRIPT}" "run ${run}" --seed=1500587244
    --save-at=5 --slot=2)
  if(STEP STREQUAL "first")
    # The resumed run: the title, Load, the newest slot's line pushed (the reader answers the question),
    # the loaded month's own turn ended, then the year's script from its load mark on.
    file(READ "${SCRIPT}" year)
    string(FIND "${year}" "# ---- load mark" mark)
    if(mark EQUAL -1)
      set(failures "${failures}\n  the script has no load mark")
      set(mark 0)
    endif()
    string(SUBSTRING "${year}" ${mark} -1 tail)
    file(WRITE "${work}/resumed.txt"
      "await title\npress A\nawait menu\npress A\nawait slots\npress A\nawait map\nwait 30\npress X\n${tail}")
    file(REMOVE_RECURSE "${work}/save3" "${work}/chronicle3.txt")
    file(MAKE_DIRECTORY "${work}/save3")
    file(COPY "${work}/save1/" DESTINATION "${work}/save3")
    quor_year_run("${work}/save3" "${work}/chronicle3.txt" "${work}/resumed.txt" "the resumed run")
  endif()
  # Nothing is removed here: the check step reads these files and clears the folder.
  if(NOT failures STREQUAL "")
    message(FATAL_ERROR "quor_promotion_year (${STEP} step):${failures}\n  (the runs are kept in ${work})")
  endif()
  return()
endif()

if(NOT STEP STREQUAL "check")
  message(FATAL_ERROR "quor_promotion_year: STEP is first, second or check, not '${STEP}'")
endif()

set(keep_work OFF)
set(first "")
set(second "")
if(EXISTS "${work}/chronicle1.txt")
  file(READ "${work}/chronicle1.txt" first)
endif()
if(EXISTS "${work}/chronicle2.txt")
  file(READ "${work}/chronicle2.txt" second)
endif()
if(first STREQUAL "" OR NOT first STREQUAL second)
  set(failures "${failures}\n  the two runs' chronicles are empty or differ (kept in ${work})")
  set(keep_work ON)
endif()

set(lines "")
if(EXISTS "${work}/chronicle1.txt")
  file(STRINGS "${work}/chronicle1.txt" lines ENCODING UTF-8 REGEX "^(== |  promotion |  batteki )")
endif()
set(promotions "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  promotion officer=([0-9]+) ")
    list(APPEND promotions "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(LENGTH promotions count)
if(NOT count EQUAL 1)
  set(failures "${failures}\n  ${count} promotion lines, not one (kept in ${work})")
  set(keep_work ON)
elseif(promotions LESS 750 OR promotions GREATER 785)
  set(failures "${failures}\n  the promoted officer ${promotions} is not in a reserved slot (kept in ${work})")
  set(keep_work ON)
endif()

# The expedition's end shows its review narration (message 11257) once, each showing waiting for a press.
set(reviews "")
if(EXISTS "${work}/chronicle1.txt")
  file(STRINGS "${work}/chronicle1.txt" reviews ENCODING UTF-8 REGEX "^  message 11257(:|$)")
endif()
list(LENGTH reviews review_count)
if(NOT review_count EQUAL 1)
  set(failures "${failures}\n  the expedition's review narration 11257 shown ${review_count} times, not once (kept in ${work})")
  set(keep_work ON)
endif()

# Months 6 on, uninterrupted and resumed.
set(resumed "")
if(EXISTS "${work}/chronicle3.txt")
  file(STRINGS "${work}/chronicle3.txt" resumed ENCODING UTF-8 REGEX "^(== |  promotion |  batteki )")
endif()
foreach(kind lines resumed)
  set(${kind}_tail "")
  set(inside OFF)
  foreach(line IN LISTS ${kind})
    if(line MATCHES "^== month 6 ")
      set(inside ON)
    endif()
    if(inside)
      list(APPEND ${kind}_tail "${line}")
    endif()
  endforeach()
endforeach()
if(NOT resumed MATCHES "^== loaded from slot 2: month 5 " OR lines_tail STREQUAL "" OR NOT resumed_tail STREQUAL lines_tail)
  list(JOIN resumed_tail "\n" resumed_shown)
  file(WRITE "${work}/resumed_shown.txt" "${resumed_shown}\n")
  set(failures "${failures}\n  the game loaded after month 5 does not go on as the uninterrupted one (shown in ${work}/resumed_shown.txt)")
  set(keep_work ON)
endif()

list(JOIN lines "\n" shown)
set(shown "${shown}\n")
quor_expect_golden_text(failures keep_work "${shown}" "${GOLDEN}" "${work}")

quor_finish(quor_promotion_year "${failures}" "${keep_work}" "${work}")
