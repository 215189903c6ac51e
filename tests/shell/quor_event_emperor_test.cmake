# The program over a copy of the sample content whose new-game opening event (month 1 of scenario 0)
# also installs officer 0 and then officer 100 as emperor, both serving a force: the computer-only
# month ends with status 0, no broken realm invariant and nothing on standard error.
# Arguments: -DQUOR=<program> -DBUILDER=<event builder> -DCONTENT=<sample content folder>
#            -DEVENTS=<the sample content's event source> -DWORK=<a scratch folder of its own>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
# The scratch folder is WORK, in the build tree: on the content's file system, so that links can be made.
set(work "${WORK}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/save")

# The content's files are linked (copied where a link cannot be made); the event folder is the
# builder's own, so the sample content's event files are never written through a link.
file(GLOB_RECURSE files RELATIVE "${CONTENT}" "${CONTENT}/*")
foreach(f IN LISTS files)
  if(f MATCHES "^Ux/event/")
    continue()
  endif()
  get_filename_component(dir "${work}/content/${f}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(CREATE_LINK "${CONTENT}/${f}" "${work}/content/${f}" COPY_ON_ERROR)
endforeach()
file(MAKE_DIRECTORY "${work}/content/Ux/event")

set(failures "")
file(READ "${EVENTS}" source)
set(anchor "\n  cmd 28 66\n")
string(FIND "${source}" "${anchor}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "quor_event_emperor: the opening event's command \"cmd 28 66\" is missing from ${EVENTS}")
endif()
# Command 56 carries its officer in bits 23..8 of its argument: 0 and 100.
string(REPLACE "${anchor}" "${anchor}  cmd 56 0\n  cmd 56 25600\n" source "${source}")
file(WRITE "${work}/events.txt" "${source}")
execute_process(COMMAND "${BUILDER}" compile "${work}/events.txt" "${work}/content"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quor_event_emperor: the event builder failed with status ${status}: ${err}")
endif()

execute_process(COMMAND "${QUOR}" --headless "--content=${work}/content" "--save=${work}/save" --new=0 --seed=1
  --months=1 "--chronicle=${work}/chronicle.txt"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  set(failures "${failures}\n  the month: status ${status}, stderr: ${err}")
endif()
set(chronicle "")
if(EXISTS "${work}/chronicle.txt")
  file(READ "${work}/chronicle.txt" chronicle)
endif()
string(FIND "${out}${chronicle}" "invariant broken" at)
if(NOT at EQUAL -1)
  set(failures "${failures}\n  the month broke the realm's invariants:\n${out}${chronicle}")
endif()

file(REMOVE_RECURSE "${work}")
if(NOT failures STREQUAL "")
  message(FATAL_ERROR "quor_event_emperor:${failures}")
endif()
