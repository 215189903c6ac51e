# A headless run whose input script is played out (tests/shell/scripts/title_then_nothing.txt: the
# title reached, a second of waiting) ends in order with status 0 and nothing on standard error, within
# a few seconds of sound in the null sink's dump, instead of waiting on the title for ever with its dump
# growing. With an exit count the count ends the run: its dump holds the count's sound.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder> -DSCRIPT=<the script>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_script_played)

set(failures "")
# The TV dump's seconds of 16-bit stereo at 32,000 Hz of the run named, in <out>.
function(played_run out name)
  file(MAKE_DIRECTORY "${work}/${name}/save" "${work}/${name}/sound")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "QUOR_AUDIO_DUMP=${work}/${name}/sound"
    "${QUOR}" --headless --clock=stepped --gpu=null "--content=${CONTENT}" "--save=${work}/${name}/save"
    "--input=${SCRIPT}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    set(failures "${failures}\n  ${name}: status ${status}, stderr: ${err}" PARENT_SCOPE)
  endif()
  set(bytes 0)
  if(EXISTS "${work}/${name}/sound/tv.wav")
    file(SIZE "${work}/${name}/sound/tv.wav" bytes)
  endif()
  math(EXPR seconds "(${bytes} - 44) / 128000")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

played_run(played script_only)
# The logos and the title take some eight seconds; the script a second, the end five more.
if(played LESS 8 OR played GREATER 20)
  set(failures "${failures}\n  the played-out run's dump holds ${played} s of sound, not some 15")
endif()
played_run(counted counted --exit-after-frames=2400)
if(counted LESS 40)
  set(failures "${failures}\n  the counted run's dump holds ${counted} s of sound, not the 40 s of its count")
endif()

quor_finish(quor_script_played "${failures}" OFF "${work}")
