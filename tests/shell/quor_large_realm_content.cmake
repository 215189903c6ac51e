# The large realm's content folder the long-game tests play on: a copy of the sample content (its
# pictures, sounds and battle maps) with the large realm written over it, made once for all seeds.
# Arguments: -DBUILDER=<content builder> -DCONTENT=<sample content folder> -DFOLDER=<the folder to make>.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(COPY "${CONTENT}/" DESTINATION "${FOLDER}")
execute_process(COMMAND "${BUILDER}" --large "${FOLDER}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the large realm could not be written: ${err}")
endif()
