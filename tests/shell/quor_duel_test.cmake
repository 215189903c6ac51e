# The duel run as a child process on the sample content: the first duel (the two strongest officers
# of different forces) fought by the rules alone, run twice, writes its header, per round both sides'
# choices and the round's outcome, and the result, byte-identical from one run to the next and equal to
# the golden log, with status 0 and nothing on standard error; the same duel with its short
# presentation in a shown battle and on the duel screen writes the same log (the presentations change
# no data); the lives of
# each round add up to 200 and follow the gains; bad duel options exit 2 with one line and the usage
# line, before anything is written, and officers that cannot duel end the run with status 3.
# With QUOR_UPDATE_GOLDEN=1 in the environment the golden log is written instead of compared.
# The player's cards played on the duel screen by an input script, on side 0 or on side 1 (who first
# places his army), give logs of the same form, with his choices.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DGOLDEN=<golden duel log>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_duel)
set(card_script "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/duel_first_card.txt")
file(MAKE_DIRECTORY "${work}/save")

set(failures "")
set(common --headless --clock=stepped --exit-after-frames=2000000 "--content=${CONTENT}" "--save=${work}/save"
  --new=0 --seed=1)

function(run name)
  execute_process(COMMAND "${QUOR}" ${common} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

foreach(mode rules_1 rules_2 short screen)
  string(REGEX REPLACE "_[0-9]$" "" duel_mode "${mode}")
  run(r --duel=first --duel-mode=${duel_mode} "--duel-log=${work}/${mode}.txt")
  if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "")
    set(failures "${failures}\n  ${mode} run: status ${r_status}, stderr: ${r_err}")
  endif()
  file(READ "${work}/${mode}.txt" log_${mode})
endforeach()
if(NOT log_rules_1 STREQUAL log_rules_2)
  set(failures "${failures}\n  two runs of the rules wrote different logs")
  set(keep_work ON)
endif()
if(NOT log_rules_1 STREQUAL log_short)
  set(failures "${failures}\n  the short presentation's run wrote another log than the rules'")
  set(keep_work ON)
endif()
if(NOT log_rules_1 STREQUAL log_screen)
  set(failures "${failures}\n  the duel screen's run wrote another log than the rules'")
  set(keep_work ON)
endif()

# check_form(<log text>): the log's form: its header, two choice lines and an outcome line per round
# whose lives add up to 200 and move by the gains, and the result with as many rounds.
function(check_form text)
  string(REGEX MATCH "^duel a=[0-9]+ b=[0-9]+ seed=-?[0-9]+,-?[0-9]+\n" header "${text}")
  string(REGEX MATCHALL "round [0-4] side [01] kind -?[0-9]+ strengths -?[0-9]+(,-?[0-9]+)+ special -?[0-9]+\n" choices
    "${text}")
  string(REGEX MATCHALL "gain -?[0-9]+,-?[0-9]+ life -?[0-9]+,-?[0-9]+ winner [0-2]\n" outcomes "${text}")
  string(REGEX MATCH "\nresult winner -?[0-9]+ loser -?[0-9]+ margin ([0-9]+) rounds ([0-9]+)\n$" result "${text}")
  set(rounds "${CMAKE_MATCH_2}")
  set(margin "${CMAKE_MATCH_1}")
  list(LENGTH choices choice_count)
  list(LENGTH outcomes outcome_count)
  math(EXPR expected_choices "2 * ${outcome_count}")
  if(header STREQUAL "" OR result STREQUAL "" OR NOT outcome_count EQUAL rounds OR NOT choice_count EQUAL expected_choices
     OR margin GREATER 200)
    set(failures "${failures}\n  the duel log is not in its form:\n${text}")
  endif()
  set(life "100;100")
  foreach(outcome IN LISTS outcomes)
    string(REGEX MATCH "gain (-?[0-9]+),(-?[0-9]+) life (-?[0-9]+),(-?[0-9]+)" parts "${outcome}")
    list(GET life 0 l0)
    list(GET life 1 l1)
    math(EXPR sum "${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}")
    math(EXPR n0 "${l0} + ${CMAKE_MATCH_1}")
    math(EXPR n1 "${l1} + ${CMAKE_MATCH_2}")
    if(NOT sum EQUAL 200 OR NOT n0 EQUAL CMAKE_MATCH_3 OR NOT n1 EQUAL CMAKE_MATCH_4)
      set(failures "${failures}\n  the lives do not follow the gains at '${outcome}'")
    endif()
    set(life "${CMAKE_MATCH_3};${CMAKE_MATCH_4}")
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
check_form("${log_rules_1}")

if(DEFINED ENV{QUOR_UPDATE_GOLDEN} AND "$ENV{QUOR_UPDATE_GOLDEN}" STREQUAL "1")
  file(WRITE "${GOLDEN}" "${log_rules_1}")
  message(STATUS "wrote ${GOLDEN}")
elseif(NOT EXISTS "${GOLDEN}")
  set(failures "${failures}\n  no golden duel log at ${GOLDEN} (QUOR_UPDATE_GOLDEN=1 writes it)")
else()
  file(READ "${GOLDEN}" golden)
  if(NOT golden STREQUAL log_rules_1)
    set(failures "${failures}\n  the duel log differs from ${GOLDEN} (this run's: ${work}/rules_1.txt)")
    set(keep_work ON)
  endif()
endif()

# The player's cards played by an input script on the duel screen: the run ends with status 0, twice
# alike, and its log is in the duel log's form with the lives following the gains (checked below);
# the player's choices are the script's (one card a round), not the computer's.
foreach(n 1 2)
  run(r --duel=first --duel-mode=screen "--battle-input=${card_script}" "--duel-log=${work}/played_${n}.txt")
  if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "")
    set(failures "${failures}\n  the scripted screen duel: status ${r_status}, stderr: ${r_err}")
  endif()
  file(READ "${work}/played_${n}.txt" log_played_${n})
endforeach()
file(STRINGS "${work}/played_1.txt" played_side_0 REGEX "^round [0-4] side 0 ")
file(STRINGS "${work}/played_1.txt" played_one REGEX "^round [0-4] side 0 kind [0-2] strengths [0-9]+,-1,-1,-1,-1 special -1$")
list(LENGTH played_side_0 played_rounds)
if(NOT log_played_1 STREQUAL log_played_2 OR log_played_1 STREQUAL log_rules_1 OR played_rounds EQUAL 0 OR
   NOT played_side_0 STREQUAL played_one)
  set(failures "${failures}\n  the scripted screen duel's log:\n${log_played_1}")
  set(keep_work ON)
endif()
check_form("${log_played_1}")
# The player on side 1 (--battle-player=1) places his army first, as a defender does (the script
# decides the deployment as it opens), then plays side 1's cards by the same passes.
file(READ "${card_script}" card_lines)
file(WRITE "${work}/defender_cards.txt" "wait 120\npress X\n${card_lines}")
run(r --duel=first --duel-mode=screen "--battle-input=${work}/defender_cards.txt" --battle-player=1
  "--duel-log=${work}/played_side_1.txt")
file(READ "${work}/played_side_1.txt" log_side_1)
file(STRINGS "${work}/played_side_1.txt" side_1 REGEX "^round [0-4] side 1 ")
file(STRINGS "${work}/played_side_1.txt" side_1_one REGEX "^round [0-4] side 1 kind [0-2] strengths [0-9]+,-1,-1,-1,-1 special -1$")
if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "" OR side_1 STREQUAL "" OR NOT side_1 STREQUAL side_1_one)
  set(failures "${failures}\n  the scripted screen duel of side 1 (status ${r_status}, stderr: ${r_err}):\n${log_side_1}")
  set(keep_work ON)
endif()
check_form("${log_side_1}")

# Officers that serve no two different forces: one line, status 3, no log.
run(x --duel=0:1 "--duel-log=${work}/same.txt")
if(NOT x_status EQUAL 3 OR x_err STREQUAL "" OR EXISTS "${work}/same.txt")
  set(failures "${failures}\n  --duel=0:1: status ${x_status}, stderr: ${x_err}")
endif()

# Bad duel options: one line naming the fault and the usage line, status 2, nothing written.
set(bad_cases "--duel=3:3" "--duel=1500:1" "--duel=next"
  "--duel=first|--duel-mode=fast" "--duel-mode=rules" "--duel=first|--battle=first" "--duel=first|--months=2"
  "--duel=first|--battle-input=${card_script}" "--duel=first|--duel-mode=screen|--battle-player=1"
  "--duel=first|--duel-mode=short|--battle-input=${card_script}")
foreach(bad IN LISTS bad_cases)
  string(REPLACE "|" " " shown "${bad}")
  string(REPLACE "|" ";" options "${bad}")
  run(x ${options})
  quor_expect_refused(failures "${shown}" "${x_status}" "${x_err}")
endforeach()
run(x --duel=first "--duel-log=${work}/none/bad.txt")
quor_expect_refused(failures "--duel-log into a missing folder" "${x_status}" "${x_err}")

if(NOT keep_work)
  file(REMOVE_RECURSE "${work}")
endif()
if(failures)
  message(FATAL_ERROR "quor duel test failed:${failures} (kept in ${work})")
endif()
