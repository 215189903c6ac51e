# The program run as a child process: a headless run on the sample content ends through the orderly
# end with status 0 and nothing on standard error, its sound written by the null sink; a run with a new game enters the strategy game loop
# and plays until the game ends, again with nothing on standard error; a run script naming a
# scenario, force or slot that does not exist gets one line naming it, status 3 and nothing written;
# content the start-up cannot go without (a resource bundle, scenario 0) missing or short gets one
# line naming the file and why and status 1; content the game goes on without (a tuning, message,
# face or font file) missing or short gets one warning line naming it and the run goes on; a bad
# option or folder gets one line naming it, the usage line and status 2; --help lists the options; a
# missing save folder is made.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_program)
file(MAKE_DIRECTORY "${work}/save")

set(failures "")

# 1. A headless run without a run script: the main menu quits, the quit question is answered yes and
# the mode loop returns, with status 0 and nothing on standard error (the error log records nothing).
# Only the time limit guards against a run that would not end: an exit script would end it with
# status 0 too.
# Its sound is written by the null sink (QUOR_AUDIO_DUMP): the TV's WAV file gives its sizes though
# the program ends without waiting for its audio to close, and the logos' and the title's sound is in
# it (not only silence).
file(MAKE_DIRECTORY "${work}/audio")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "QUOR_AUDIO_DUMP=${work}/audio" "${QUOR}" --headless
  "--content=${CONTENT}" "--save=${work}/save"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  headless run: status ${status}, stderr: ${err}")
endif()
set(tv "${work}/audio/tv.wav")
if(NOT EXISTS "${tv}")
  set(failures "${failures}\n  headless run: no tv.wav written")
else()
  file(READ "${tv}" data_size OFFSET 40 LIMIT 4 HEX)
  # Two seconds in, a second of the stereo mix.
  file(READ "${tv}" sound OFFSET 256044 LIMIT 128000 HEX)
  string(REGEX MATCH "[1-9a-f]" heard "${sound}")
  if(data_size STREQUAL "00000000" OR NOT heard)
    set(failures "${failures}\n  headless run: tv.wav has no sizes (${data_size}) or is silent two seconds in")
  endif()
endif()
file(REMOVE_RECURSE "${work}/audio")
# The save folder may be made; no file is written into it but the record of the delivery's task,
# which the title's first-start question registers and the platform keeps beside the save data.
file(GLOB_RECURSE saved "${work}/save/*")
list(FILTER saved EXCLUDE REGEX "/save/boss/Card\\.task$")
if(saved)
  set(failures "${failures}\n  headless run wrote into the save folder: ${saved}")
endif()

# 2. A new game of scenario 0 with seed 1: the game is set up, the strategy game loop runs month
# after month until the game ends, the title comes back, the run script has nothing more to answer
# and the program quits in order, with status 0 and nothing on standard error. (How many frames the
# start-up's waits take depends on the threads' timing, so an exit at a chosen frame cannot be placed
# inside the game.) On the stepped clock, as headless games run (a battle fought as a map war paces
# its ticks by the clock). The whole game runs some 75 years of computer turns with their battles, each
# fought to its end as a map war, longer than a test may take: a sanitizer build (-DFULL_GAME=0)
# plays its first half year and quits there (the chronicle test plays its longer games), the optimised
# build its first two years (the battle AI's armies keep the field until a battle's time runs out, so
# a year of battles costs more than the old rule's, whose attackers threw their units away).
if(NOT DEFINED FULL_GAME)
  set(FULL_GAME 1)
endif()
if(FULL_GAME)
  set(months 24)
else()
  set(months 6)
endif()
set(bound "--months=${months}")
# The force map only records what is asked of it, so that the long game stays within its time.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QUOR_FORCE_MAP_RECORD_ONLY=1 "${QUOR}" --headless --clock=stepped
  --new 0 --seed 1 ${bound} "--content=${CONTENT}"
  "--save=${work}/save" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
string(FIND "${out}" "== the run ends after month ${months} ==" returned)
if(NOT status EQUAL 0 OR returned EQUAL -1 OR NOT err STREQUAL "")
  set(failures "${failures}\n  new game: status ${status}, stderr: ${err}")
endif()

# 3. Run scripts naming what does not exist: one line naming it, status 3, nothing written.
file(REMOVE_RECURSE "${work}/save")
file(MAKE_DIRECTORY "${work}/save")
foreach(script "--new=77" "--new=0;--force=39" "--load=3")
  execute_process(COMMAND "${QUOR}" --headless --exit-after-frames=1000000 ${script} "--content=${CONTENT}"
    "--save=${work}/save" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT status EQUAL 3)
    set(failures "${failures}\n  ${script}: status ${status}, stderr: ${err}")
  endif()
  string(REGEX MATCHALL "quor: [^\n]*\n" lines "${err}")
  list(LENGTH lines count)
  string(REGEX MATCH "(scenario 77|force 39|slot 3)" named "${err}")
  if(NOT count EQUAL 1 OR NOT named)
    set(failures "${failures}\n  ${script}: not one line naming it: ${err}")
  endif()
  file(GLOB_RECURSE saved "${work}/save/*")
  list(FILTER saved EXCLUDE REGEX "/save/boss/Card\\.task$")
  if(saved)
    set(failures "${failures}\n  ${script} wrote into the save folder: ${saved}")
  endif()
endforeach()

# content_case(<name> <file> <missing|short> <status> <line>): a copy of the sample content with the
# file removed or cut to half its size, run to the first menu's quit; the status and standard error
# as exactly the line given ("<file>" in it stands for the file's host path). The file is put back
# afterwards.
file(COPY "${CONTENT}/" DESTINATION "${work}/content")
function(content_case name file how expected line)
  set(path "${work}/content/${file}")
  if(how STREQUAL "missing")
    file(REMOVE "${path}")
  else()
    file(SIZE "${path}" size)
    math(EXPR half "${size} / 2")
    execute_process(COMMAND truncate -s ${half} "${path}" RESULT_VARIABLE cut)
    if(NOT cut EQUAL 0)
      set(failures "${failures}\n  ${name}: the file could not be cut" PARENT_SCOPE)
      return()
    endif()
  endif()
  string(REPLACE "<file>" "${path}" line "${line}")
  execute_process(COMMAND "${QUOR}" --headless --quit "--content=${work}/content" "--save=${work}/save"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT status EQUAL expected OR NOT err STREQUAL "quor: ${line}\n")
    set(failures "${failures}\n  ${name}: status ${status}, stderr: ${err}" PARENT_SCOPE)
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  file(COPY "${CONTENT}/${file}" DESTINATION "${folder}")
endfunction()

# 4. Content the start-up cannot go without: one line naming the file and why, status 1. The short
# bundle is one that holds only its member table (a bundle's members are checked when they are read).
content_case("missing bundle" resfiles_03.bin missing 1 "start-up failed: <file>: missing")
content_case("short bundle" resfiles_10.bin short 1 "start-up failed: <file>: too short")
content_case("short base scenario" Ux/Scenario/Scenario0.dat short 1 "start-up failed: <file>: too short")

# 5. Content the game goes on without: one warning line naming the file and why, status 0.
content_case("missing tuning table" Ux/AdjustParam/AdjustParamOfflineUx.dat missing 0 "warning: <file>: missing")
content_case("short tuning index" Ux/AdjustParam/AdjustParamOfflineUxIndex.dat short 0 "warning: <file>: too short")
content_case("short message file" Ux/Msg/VQXMSG01.vqx short 0 "warning: <file>: too short")
content_case("missing face flags" KaoData/KAODATA.VQX missing 0 "warning: <file>: missing")
content_case("missing font codes" Ux/font/f_table.vqx missing 0 "warning: <file>: missing")

# 6. A bad option, and a content folder that does not exist: one line naming it and the usage line,
# status 2.
foreach(bad "--no-such-option" "--content=${work}/no_such_folder")
  execute_process(COMMAND "${QUOR}" "${bad}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  quor_expect_refused(failures "${bad}" "${status}" "${err}" "${bad}")
endforeach()

# 7. --help: the usage line and the list of options on standard output, nothing else done, status 0,
# whatever else is given.
execute_process(COMMAND "${QUOR}" --months=3 --help --no-such-option RESULT_VARIABLE status OUTPUT_VARIABLE out
  ERROR_VARIABLE err TIMEOUT 60)
string(FIND "${out}" "usage: quor " usage)
string(FIND "${out}" "\n    --utc-offset=+HH:MM " listed)
if(NOT status EQUAL 0 OR NOT usage EQUAL 0 OR listed EQUAL -1 OR NOT err STREQUAL "")
  set(failures "${failures}\n  --help: status ${status}, stdout: ${out}, stderr: ${err}")
endif()

# 8. A save folder that does not exist yet is made, as the default one is.
execute_process(COMMAND "${QUOR}" --headless --exit-after-frames=1000000 --new 0 --seed 1 --months=1
  "--content=${CONTENT}" "--save=${work}/new/save" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 300)
if(NOT status EQUAL 0 OR NOT IS_DIRECTORY "${work}/new/save")
  set(failures "${failures}\n  a new save folder: status ${status}, stderr: ${err}")
endif()

file(REMOVE_RECURSE "${work}")
if(failures)
  message(FATAL_ERROR "quor program test failed:${failures}")
endif()
