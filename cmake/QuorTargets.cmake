# Helpers that turn a source folder into a library, a test folder into a test executable,
# and a fuzz target into a seed-replay test (and, in the fuzz build, a libFuzzer binary).

# quor_library(<name> [DEPS <targets>...]): a static library of every .cpp in the calling folder.
# A folder without sources yet gives an interface library, so dependents still configure.
function(quor_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    # The game's libraries call each other in cycles: repeat a cycle on the link line often enough
    # that a call reached only through a later library still finds its definition.
    set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC quor_options ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE quor_options ${A_DEPS})
  endif()
endfunction()

# quor_test(<name> DIRS <folders relative to tests/> [EXCLUDE <folders>] DEPS <targets>...):
# one GoogleTest executable of every .cpp below the folders; each test case becomes a CTest test.
function(quor_test name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${x}/")
  endforeach()
  # While several people work in one tree, QUOR_TEST_FILTER (a regex) narrows every test
  # executable to the sources it matches.
  if(QUOR_TEST_FILTER)
    list(FILTER srcs INCLUDE REGEX "${QUOR_TEST_FILTER}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QUOR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# quor_fuzz(<name> SOURCE <file> DEPS <targets>...): the target's seeds in tests/fuzz/seeds/<name>/
# replay as a test in every build; with QUOR_FUZZ the same source also becomes a libFuzzer binary.
function(quor_fuzz name)
  cmake_parse_arguments(A "" "SOURCE" "DEPS" ${ARGN})
  set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/${name})
  if(QUOR_FUZZ)
    add_executable(fuzz_${name} ${A_SOURCE})
    target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(fuzz_${name} PRIVATE ${A_DEPS})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(replay_${name} ${A_SOURCE} ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    target_include_directories(replay_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(replay_${name} PRIVATE ${A_DEPS})
    add_test(NAME fuzz_replay.${name} COMMAND replay_${name} ${seeds})
  endif()
endfunction()
