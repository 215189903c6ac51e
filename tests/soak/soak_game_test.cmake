# The game soak's test: the large realm written over a copy of the sample content, then the soak tool
# for 1,200 months (saves every 12, loads every 60) with a seed whose game lasts that long; its summary
# on standard output, its report kept in the scratch folder when it fails.
# Arguments: -DSOAK=<quor_soak_game> -DBUILDER=<content builder> -DCONTENT=<sample content folder>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../shell/quor_child_process.cmake")
quor_scratch_folder(work quor_soak_game)
file(COPY "${CONTENT}/" DESTINATION "${work}/content")
execute_process(COMMAND "${BUILDER}" --large "${work}/content" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the large realm could not be written: ${err}")
endif()
file(MAKE_DIRECTORY "${work}/save")
execute_process(COMMAND "${SOAK}" "--content=${work}/content" "--save=${work}/save" --seed=4 --months=1200
    "--report=${work}/soak_game.csv" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game soak failed (status ${status}; report ${work}/soak_game.csv):\n${err}")
endif()
file(REMOVE_RECURSE "${work}")
