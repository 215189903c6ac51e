# The computer-only game run as a child process on the sample content: two runs with the same seed
# write byte-identical chronicles; a short run's chronicle is the golden one kept under tests/; a game
# saved at month 6 and loaded again, by its slot or by a player's input through the load dialog, goes
# on with the same chronicle as the run that was not stopped, with the force map drawn too;
# the same months with the force map only recorded give the same chronicle as with it drawn; every
# run ends with status 0 and nothing on standard error (a month that broke one of the realm's
# invariants would have ended it with status 4); bad options exit 2 and a missing slot fails, each
# with one line and nothing written; a chronicle that cannot be written (a full disk) ends the run
# with one line naming it and why and status 3.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DGOLDEN=<golden chronicle file>
# With QUOR_UPDATE_GOLDEN=1 in the environment the golden chronicle is written instead of compared.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_chronicle)
file(MAKE_DIRECTORY "${work}/save_a" "${work}/save_b" "${work}/save_c")

set(failures "")
set(common --headless --clock=stepped --exit-after-frames=200000000 "--content=${CONTENT}")

# run(<name> <save folder> <options>...): the program with the common options; its status, standard
# output and standard error in <name>_status, <name>_out and <name>_err.
# The runs leave the force map to record only what is asked of it (it draws, blinks and marches in
# the golden run alone): the chronicle is the same either way, and the long runs stay short.
set(recorded "${CMAKE_COMMAND}" -E env QUOR_FORCE_MAP_RECORD_ONLY=1)
set(run_prefix ${recorded})
function(run name save)
  execute_process(COMMAND ${run_prefix} "${QUOR}" ${common} "--save=${work}/${save}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

# The chronicle from the header of month <month> on.
function(from_month text month out)
  string(FIND "${text}" "== month ${month} (" at)
  if(at EQUAL -1)
    set(${out} "" PARENT_SCOPE)
  else()
    string(SUBSTRING "${text}" ${at} -1 rest)
    set(${out} "${rest}" PARENT_SCOPE)
  endif()
endfunction()

# 1. Twelve months, saved at month 6, twice with the same seed: status 0, the same chronicle byte for
# byte, the save written.
foreach(name a b)
  run(${name} save_${name} --new=0 --seed=1 --months=12 --save-at=6 --slot=3 "--chronicle=${work}/${name}.txt")
  if(NOT ${name}_status EQUAL 0 OR NOT ${name}_err STREQUAL "")
    set(failures "${failures}\n  run ${name}: status ${${name}_status}, stderr: ${${name}_err}")
  endif()
endforeach()
file(READ "${work}/a.txt" chronicle_a)
file(READ "${work}/b.txt" chronicle_b)
if(NOT chronicle_a STREQUAL chronicle_b)
  set(failures "${failures}\n  two runs with seed 1 wrote different chronicles")
endif()
foreach(expected "== month 1 (" "== month 12 (" "  saved to slot 3\n" "== the run ends after month 12 ==\n")
  string(FIND "${chronicle_a}" "${expected}" at)
  if(at EQUAL -1)
    set(failures "${failures}\n  the chronicle lacks \"${expected}\"")
  endif()
endforeach()
string(FIND "${chronicle_a}" "== month 13 (" at)
if(NOT at EQUAL -1)
  set(failures "${failures}\n  the run went on past month 12")
endif()
string(FIND "${chronicle_a}" "invariant broken" at)
if(NOT at EQUAL -1)
  set(failures "${failures}\n  a month broke an invariant")
endif()
if(NOT EXISTS "${work}/save_a/01/QuorUx/SaveDatUx_03.vqx")
  set(failures "${failures}\n  the save of month 6 was not written")
endif()

# 2. The game loaded from that save, to month 12: a line says it was loaded, then months 7 to 12 as
# the run that went on. Standard output is the chronicle when no file is named.
run(c save_a --load=3 --months=12)
if(NOT c_status EQUAL 0 OR NOT c_err STREQUAL "")
  set(failures "${failures}\n  loaded run: status ${c_status}, stderr: ${c_err}")
endif()
string(FIND "${c_out}" "== loaded from slot 3: month 6 (" at)
if(NOT at EQUAL 0)
  set(failures "${failures}\n  the loaded run does not begin with its loaded line: ${c_out}")
endif()
from_month("${chronicle_a}" 7 rest_a)
from_month("${c_out}" 7 rest_c)
if(rest_a STREQUAL "" OR NOT rest_a STREQUAL rest_c)
  file(WRITE "${work}/uninterrupted_7_12.txt" "${rest_a}")
  file(WRITE "${work}/resumed_7_12.txt" "${rest_c}")
  set(failures "${failures}\n  months 7 to 12 differ after the load (kept in ${work})")
  set(keep_work ON)
endif()

# 2b. The same game loaded by a player's input: the title pressed, Load, the newest slot's line (slot
# 3) pushed in the load dialog and its question answered yes; the same loaded line and months 7 to 12.
run(p save_a "--input=${CMAKE_CURRENT_LIST_DIR}/scripts/title_load_slot2.txt" --months=12)
if(NOT p_status EQUAL 0 OR NOT p_err STREQUAL "")
  set(failures "${failures}\n  run loaded through the load dialog: status ${p_status}, stderr: ${p_err}")
endif()
string(FIND "${p_out}" "== loaded from slot 3: month 6 (" at)
from_month("${p_out}" 7 rest_p)
if(NOT at EQUAL 0 OR NOT rest_a STREQUAL rest_p)
  file(WRITE "${work}/dialog_loaded.txt" "${p_out}")
  set(failures "${failures}\n  the game loaded through the load dialog differs (kept in ${work})")
  set(keep_work ON)
endif()

# 2c. The same game loaded with the force map drawn: the settlement's one map is made, shown and
# torn down again month after month, each month opening over nothing the last one left; status 0,
# nothing on standard error, and months 7 to 12 as the run that went on.
set(run_prefix "")
run(d save_a --load=3 --months=12)
set(run_prefix ${recorded})
from_month("${d_out}" 7 rest_d)
if(NOT d_status EQUAL 0 OR NOT d_err STREQUAL "")
  set(failures "${failures}\n  loaded run with the map drawn: status ${d_status}, stderr: ${d_err}")
elseif(NOT rest_a STREQUAL rest_d)
  file(WRITE "${work}/drawn_loaded.txt" "${d_out}")
  set(failures "${failures}\n  the loaded game with the map drawn differs (kept in ${work})")
  set(keep_work ON)
endif()

# 3. The golden chronicle of six months, the force map drawn.
set(run_prefix "")
run(g save_b --new=0 --seed=1 --months=6 "--chronicle=${work}/golden.txt")
if(NOT g_status EQUAL 0 OR NOT g_err STREQUAL "")
  set(failures "${failures}\n  six-month run: status ${g_status}, stderr: ${g_err}")
endif()
file(READ "${work}/golden.txt" chronicle_g)
if(DEFINED ENV{QUOR_UPDATE_GOLDEN} AND "$ENV{QUOR_UPDATE_GOLDEN}" STREQUAL "1")
  file(WRITE "${GOLDEN}" "${chronicle_g}")
  message(STATUS "wrote ${GOLDEN}")
elseif(NOT EXISTS "${GOLDEN}")
  set(failures "${failures}\n  no golden chronicle at ${GOLDEN} (QUOR_UPDATE_GOLDEN=1 writes it)")
else()
  file(READ "${GOLDEN}" golden)
  if(NOT golden STREQUAL chronicle_g)
    file(COPY "${work}/golden.txt" DESTINATION "${work}/kept")
    set(failures "${failures}\n  the six-month chronicle differs from ${GOLDEN} (this run's: ${work}/kept/golden.txt)")
    set(keep_work ON)
  endif()
endif()

# 3b. The same six months with the force map only recording what is asked of it (as the other runs
# do): the chronicle is the same as with the map drawn, blinking and marching.
set(run_prefix ${recorded})
file(MAKE_DIRECTORY "${work}/save_r")
run(r save_r --new=0 --seed=1 --months=6 "--chronicle=${work}/recorded.txt")
if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "")
  set(failures "${failures}\n  six-month run with the map recorded only: status ${r_status}, stderr: ${r_err}")
else()
  file(READ "${work}/recorded.txt" chronicle_r)
  if(NOT chronicle_r STREQUAL chronicle_g)
    file(COPY "${work}/recorded.txt" DESTINATION "${work}/kept")
    set(failures "${failures}\n  the chronicle with the map recorded only differs from the drawn one (${work}/kept/recorded.txt)")
    set(keep_work ON)
  endif()
endif()

# 4. Bad options: one line naming the fault and the usage line, status 2, before anything is written.
file(REMOVE_RECURSE "${work}/save_c")
file(MAKE_DIRECTORY "${work}/save_c")
# One case a line, its options apart by "|".
set(bad_cases
  "--months=0" "--months=-2" "--months=six" "--new=0|--seed=x1|--months=2"
  "--new=0|--months=6|--save-at=7|--slot=1" "--new=0|--months=6|--save-at=2|--slot=15" "--load=15|--months=2"
  "--new=0|--months=2|--chronicle=${work}/no_such_folder/c.txt")
foreach(bad IN LISTS bad_cases)
  string(REPLACE "|" " " shown "${bad}")
  string(REPLACE "|" ";" options "${bad}")
  if(bad MATCHES "--chronicle=")
    run(x save_c ${options})
  else()
    run(x save_c ${options} "--chronicle=${work}/bad.txt")
  endif()
  quor_expect_refused(failures "${shown}" "${x_status}" "${x_err}")
endforeach()

# 5. A slot that holds no save: its failure, a non-zero status, no chronicle and no file written.
run(m save_c --load=5 --months=2 "--chronicle=${work}/missing.txt")
if(m_status EQUAL 0)
  set(failures "${failures}\n  loading an empty slot: status 0")
endif()
string(FIND "${m_err}" "slot 5" named)
if(named EQUAL -1)
  set(failures "${failures}\n  loading an empty slot: no line naming it: ${m_err}")
endif()
file(GLOB_RECURSE written "${work}/save_c/*" "${work}/bad.txt" "${work}/missing.txt")
# The delivery's task, registered by the title's first-start question, is the platform's record.
list(FILTER written EXCLUDE REGEX "/save_c/boss/Card\\.task$")
if(written)
  set(failures "${failures}\n  failed runs wrote: ${written}")
endif()

# 6. A chronicle on a full disk (the system's always-full device), named or as standard output: one
# line naming it and why, status 3.
run(f save_c --new=0 --seed=1 --months=2 --chronicle=/dev/full)
if(NOT f_status EQUAL 3 OR NOT f_err STREQUAL "quor: cannot write the chronicle: /dev/full: disk full\n")
  set(failures "${failures}\n  a chronicle on a full disk: status ${f_status}, stderr: ${f_err}")
endif()
execute_process(COMMAND "${QUOR}" ${common} "--save=${work}/save_c" --new=0 --seed=1 --months=2
  RESULT_VARIABLE f_status OUTPUT_FILE /dev/full ERROR_VARIABLE f_err TIMEOUT 900)
if(NOT f_status EQUAL 3 OR NOT f_err STREQUAL "quor: cannot write the chronicle: standard output: disk full\n")
  set(failures "${failures}\n  standard output on a full disk: status ${f_status}, stderr: ${f_err}")
endif()

if(NOT keep_work)
  file(REMOVE_RECURSE "${work}")
endif()
if(failures)
  message(FATAL_ERROR "quor chronicle test failed:${failures}")
endif()
