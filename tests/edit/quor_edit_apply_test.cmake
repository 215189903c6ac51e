# The player's edit files applied by the program: with the fixture's edited officers, edited tactics
# and made items in the save folder and the edit settings on, the game the program saves at month 1
# carries the edited officer's face, the edited tactic's cost and the made item; with the settings
# off it carries the scenario's. The edit-data tests write the files and read the save back; the first
# of them writes the full realm's content into the scratch folder, and the others link it from there.
# Arguments: -DQUOR=<program> -DTESTS=<the edit-data test executable> -DCONTENT=<sample content folder>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../shell/quor_child_process.cmake")
quor_scratch_folder(work quor_edit_apply)

set(failures "")

# helper(<filter> <settings> <variable>=<value>): one of the edit-data tests with the environment set;
# it must run and pass, not be skipped.
function(helper filter settings assignment)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "QUOR_EDIT_APPLY_SETTINGS=${settings}" "${assignment}"
    "QUOR_EDIT_APPLY_REALM=${work}/realm"
    "${TESTS}" "--gtest_filter=EditApplyProgram.${filter}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  string(FIND "${out}" "[  PASSED  ] 1 test" passed)
  string(FIND "${out}" "SKIPPED" skipped)
  if(NOT status EQUAL 0 OR passed EQUAL -1 OR NOT skipped EQUAL -1)
    set(failures "${failures}\n  ${filter} (${settings}): status ${status}\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

foreach(settings on off)
  set(save "${work}/${settings}")
  set(own "${save}/01/QuorUx")
  file(MAKE_DIRECTORY "${own}")
  helper(WritesTheFixtureFiles ${settings} "QUOR_EDIT_APPLY_WRITE=${own}")
  execute_process(COMMAND "${QUOR}" --headless --clock=stepped --exit-after-frames=2000000 "--content=${CONTENT}"
    "--save=${save}" --new=0 --seed=1 --months=1 --save-at=1 --slot=3
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    set(failures "${failures}\n  the run with the settings ${settings}: status ${status}, stderr: ${err}")
  elseif(NOT EXISTS "${own}/SaveDatUx_03.vqx")
    set(failures "${failures}\n  the run with the settings ${settings} saved nothing")
  else()
    helper(TheSaveCarriesTheEditsTheSettingsChose ${settings} "QUOR_EDIT_APPLY_SLOT=${own}/SaveDatUx_03.vqx")
  endif()
endforeach()

if(failures STREQUAL "")
  file(REMOVE_RECURSE "${work}")
else()
  message(FATAL_ERROR "quor_edit_apply:${failures}")
endif()
