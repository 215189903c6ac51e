# Helpers that turn a source folder into a library, a test folder into a test executable,
# and a fuzz target into a seed-replay test (and, in the fuzz build, a libFuzzer binary).

include(${CMAKE_CURRENT_LIST_DIR}/QuorCostShards.cmake)

# quor_keep_listed(<list-var> <items>...): the list without its entries that are not among the items.
function(quor_keep_listed var)
  set(listed ${ARGN})
  set(kept)
  foreach(entry ${${var}})
    if(entry IN_LIST listed)
      list(APPEND kept ${entry})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# quor_spread_opening_sources(<out-var> <opening-out-var> <batch-size> <sources>...): the sources
# reordered for batches that a source with a file-scope using-directive ends, and those sources: as
# many batches as the batch size or those sources ask for, each of them the next share of the other
# sources followed by one such source (a batch size of at least two).
function(quor_spread_opening_sources out opening_out size)
  set(plain)
  set(opening)
  foreach(src ${ARGN})
    file(STRINGS ${src} opens REGEX "^using namespace ")
    if(opens)
      list(APPEND opening ${src})
    else()
      list(APPEND plain ${src})
    endif()
  endforeach()
  set(${opening_out} ${opening} PARENT_SCOPE)
  list(LENGTH plain nplain)
  list(LENGTH opening nopening)
  if(nopening EQUAL 0)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  # A batch holds at most one such source and so fewer than the batch size of the others.
  math(EXPR batches "(${nplain} + ${size} - 2) / (${size} - 1)")
  if(batches LESS nopening)
    set(batches ${nopening})
  endif()
  math(EXPR share "(${nplain} + ${batches} - 1) / ${batches}")
  set(ordered)
  math(EXPR last "${batches} - 1")
  foreach(i RANGE ${last})
    math(EXPR taken "${i} * ${share}")
    if(taken LESS nplain)
      list(SUBLIST plain ${taken} ${share} part)
      list(APPEND ordered ${part})
    endif()
    if(i LESS nopening)
      list(GET opening ${i} src)
      list(APPEND ordered ${src})
    endif()
  endforeach()
  set(${out} ${ordered} PARENT_SCOPE)
endfunction()

# quor_unity_batches(<out-var> <target> <batch-size> <sources>...): the sources grouped into batch
# files of a few sources each, which compile as one translation unit: most of a source's compile time
# is parsing the headers it shares with its neighbours. A batch includes its sources by a path
# relative to the batch file, so two clones whose build folders sit at the same place inside them
# produce identical batches, and the compiler cache serves the second clone from the first.
# Sources with their own compile options, definitions or include folders compile alone, as does a
# batch of one (set such properties before the target is declared). The batch files are rewritten
# only when their text changes. With KEEP <sources>..., the sources are grouped as they would be
# without it and only the kept ones stay in each group: a build that compiles a part of the sources
# compiles no two of them together that the whole build keeps apart (their helpers may share names).
# With USING_ENDS, a source with a using-directive at the start of a line ends its batch: a directive
# at file scope would otherwise open its namespace to the sources after it, whose calls could then
# quietly find a function of that namespace instead of their own. Such sources are spread over the
# batches, each one after the sources without a directive that share its batch.
function(quor_unity_batches out target size)
  cmake_parse_arguments(A "USING_ENDS" "" "KEEP" ${ARGN})
  set(result)
  set(batch)
  set(index 0)
  set(dir ${CMAKE_BINARY_DIR}/unity/${target})
  set(pending ${A_UNPARSED_ARGUMENTS})
  set(opening)
  if(A_USING_ENDS)
    quor_spread_opening_sources(pending opening ${size} ${pending})
  endif()
  list(APPEND pending "<end>")
  foreach(src ${pending})
    set(alone OFF)
    if(NOT src STREQUAL "<end>")
      foreach(prop COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
        get_source_file_property(value ${src} ${prop})
        if(value)
          set(alone ON)
        endif()
      endforeach()
      if(alone)
        if(NOT DEFINED A_KEEP OR src IN_LIST A_KEEP)
          list(APPEND result ${src})
        endif()
        continue()
      endif()
      list(APPEND batch ${src})
      list(LENGTH batch n)
      if(n LESS size AND NOT src IN_LIST opening)
        continue()
      endif()
    endif()
    if(DEFINED A_KEEP)
      quor_keep_listed(batch ${A_KEEP})
    endif()
    list(LENGTH batch n)
    if(n EQUAL 1)
      list(APPEND result ${batch})
    elseif(n GREATER 1)
      set(text "// Generated: one compile of several sources.\n")
      foreach(member ${batch})
        file(RELATIVE_PATH rel ${dir} ${member})
        string(APPEND text "#include \"${rel}\"\n")
      endforeach()
      file(CONFIGURE OUTPUT ${dir}/batch_${index}.cpp CONTENT "${text}")
      list(APPEND result ${dir}/batch_${index}.cpp)
      math(EXPR index "${index} + 1")
    endif()
    set(batch)
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# quor_library(<name> [DEPS <targets>...] [EXCLUDE <files>...]): a static library of every .cpp in the
# calling folder but the files excluded.
# A folder without sources yet gives an interface library, so dependents still configure.
function(quor_library name)
  cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  if(srcs)
    # Like the tests, a library can compile in batches of a few files.
    if(QUOR_UNITY_SOURCES)
      quor_unity_batches(srcs ${name} ${QUOR_UNITY_BATCH} USING_ENDS ${srcs})
    endif()
    add_library(${name} STATIC ${srcs})
    # The game's libraries call each other in cycles: repeat a cycle on the link line often enough
    # that a call reached only through a later library still finds its definition.
    set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 6)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC quor_options ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE quor_options ${A_DEPS})
  endif()
endfunction()

# quor_test_sources(<out-var> <excluded folders> <folders or .cpp files relative to tests/>...): the
# test sources they name, every .cpp below each folder, less those below the excluded folders.
function(quor_test_sources out excluded)
  set(srcs)
  foreach(d ${ARGN})
    if(d MATCHES "\\.cpp$")
      list(APPEND srcs ${PROJECT_SOURCE_DIR}/tests/${d})
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${d}/*.cpp)
      list(APPEND srcs ${found})
    endif()
  endforeach()
  foreach(x ${excluded})
    list(FILTER srcs EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${x}/")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# quor_memory_weight(<out> <MB>): the share of the test memory pool that a test holding MB at its
# peak in the optimised build takes in this build. Twice as much under either checker: the address
# checker's build holds about twice the optimised build's memory, the thread checker's 1.9 to 2.6
# times over the same tests (its heaviest shard, the edit files', 1.47 GB where the optimised build
# holds 0.65 GB).
function(quor_memory_weight out mb)
  if(QUOR_SANITIZE OR QUOR_TSAN)
    math(EXPR mb "${mb} * 2")
  endif()
  set(${out} ${mb} PARENT_SCOPE)
endfunction()

# quor_test(<name> DIRS <folders relative to tests/> [EXCLUDE <folders>] [THREADED <folders or files>]
#           [SHARDS <n>] [COSTS <table>] [ENV <NAME=value>...] DEPS <targets>...): one GoogleTest
# executable of every .cpp below the folders; ENV adds to the environment its tests run in; COSTS
# (relative to tests/) cuts its shards by its tests' times (cmake/QuorCostShards.cmake) instead of
# dealing the tests out in turn.
# The executable runs as a few CTest tests, each one shard of its test cases (GoogleTest's own
# sharding), so a suite pays for a handful of process start-ups rather than one per test case.
# THREADED names the folders and test files (.cpp) whose tests run threads: the tests of code that
# starts threads or is called from several, whose tests start them. The executable carries the CTest
# label `threads`, and the ThreadSanitizer build compiles and runs only those sources (unless
# QUOR_TSAN_ALL asks for every test): without a second thread the thread checker has nothing to see.
function(quor_test name)
  cmake_parse_arguments(A "" "SHARDS;COSTS;MEMORY" "DIRS;EXCLUDE;THREADED;DEPS;ENV" ${ARGN})
  set(tsan_subset OFF)
  if(QUOR_TSAN AND NOT QUOR_TSAN_ALL)
    set(tsan_subset ON)
  endif()
  quor_test_sources(all "${A_EXCLUDE}" ${A_DIRS})
  # While several people work in one tree, QUOR_TEST_FILTER (a regex) narrows every test
  # executable to the sources it matches.
  if(QUOR_TEST_FILTER)
    list(FILTER all INCLUDE REGEX "${QUOR_TEST_FILTER}")
  endif()
  set(srcs ${all})
  quor_test_sources(threaded "${A_EXCLUDE}" ${A_THREADED})
  foreach(src ${threaded})
    if(NOT src IN_LIST srcs AND NOT QUOR_TEST_FILTER)
      message(FATAL_ERROR "${name}: the threaded test ${src} is not one of its sources")
    endif()
  endforeach()
  set(keep)
  if(tsan_subset)
    # The test support files a folder names (test environments, helpers) stay beside the threaded
    # tests: they are not tests of their own.
    set(support ${srcs})
    list(FILTER support INCLUDE REGEX "/tests/support/")
    set(keep KEEP ${threaded} ${support})
    quor_keep_listed(srcs ${threaded} ${support})
  endif()
  if(NOT srcs)
    return()
  endif()
  # Test sources compile in batches of a few files each: most of a test file's compile time is
  # GoogleTest's and the standard library's headers, paid once per batch instead of once per file.
  # The thread checker's build batches every source as the others do and keeps the threaded ones.
  if(QUOR_UNITY_TESTS)
    quor_unity_batches(srcs ${name} ${QUOR_UNITY_TEST_BATCH} ${all} ${keep})
  endif()
  add_executable(${name} EXCLUDE_FROM_ALL ${srcs})
  if(QUOR_UNITY_TESTS)
    # A batch includes the test files as headers, and GCC then warns of every fixture kept in an
    # anonymous namespace.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT QUOR_TEST_CODE_CLANG)
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  quor_test_executable_options(${name})
  quor_test_code_options(${name})
  set_property(GLOBAL APPEND PROPERTY QUOR_TEST_EXECUTABLES ${name})

  set(labels unit)
  if(A_THREADED)
    list(APPEND labels threads)
  endif()
  set(shards 1)
  if(A_SHARDS)
    set(shards ${A_SHARDS})
    if(shards GREATER QUOR_TEST_SHARDS)
      set(shards ${QUOR_TEST_SHARDS})
    endif()
  endif()
  # With a table of the tests' costs the shards are cut by it. Not in the thread checker's build:
  # there `./dev tsan <filter>` narrows every executable by GTEST_FILTER, which a shard's own filter
  # would replace.
  set(filters)
  if(A_COSTS AND NOT QUOR_TSAN)
    quor_cost_shard_filters(filters ${PROJECT_SOURCE_DIR}/tests/${A_COSTS} ${shards})
    list(LENGTH filters shards)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${A_COSTS})
  endif()
  # MEMORY: the megabytes one run of the executable (a shard) holds at its peak. Each shard takes that
  # much of the "memory" pool ./dev declares from the machine's memory (CTest's resource allocation),
  # so that at any number of parallel jobs no more of the heavy shards run at once than memory holds;
  # a ctest run without the pool's file ignores it. The checkers' builds weigh more
  # (quor_memory_weight).
  set(memory)
  if(A_MEMORY)
    quor_memory_weight(memory ${A_MEMORY})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(k RANGE ${last})
    add_test(NAME ${name}.${k} COMMAND ${name})
    if(filters)
      list(GET filters ${k} filter)
      set(environment GTEST_FILTER=${filter})
    else()
      set(environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${k})
    endif()
    list(APPEND environment QUOR_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data ${A_ENV})
    set_tests_properties(${name}.${k} PROPERTIES LABELS "${labels}" ENVIRONMENT "${environment}")
    if(memory)
      set_tests_properties(${name}.${k} PROPERTIES RESOURCE_GROUPS "memory:${memory}")
    endif()
  endforeach()
  # Every test of the executable runs in exactly one of the shards the table cut, and every test the
  # table names is one of the executable's.
  if(filters AND NOT QUOR_TEST_FILTER)
    # One argument: the filters joined by "|", which no filter holds (a ";" would split it).
    list(JOIN filters "|" joined)
    add_test(NAME ${name}.shards COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${name}>
      -DTABLE=${PROJECT_SOURCE_DIR}/tests/${A_COSTS} "-DFILTERS=${joined}"
      -P ${PROJECT_SOURCE_DIR}/tests/support/cost_shards_check.cmake)
    set_tests_properties(${name}.shards PROPERTIES LABELS unit)
  endif()
endfunction()

# What the test sources themselves are compiled with (the game's libraries they test are compiled
# as everywhere else). In the optimised build the tests run against the very libraries the program
# links; the test code itself is not optimised (-O0), which compiles in about 70 % of the time
# -O1 takes, and in a GCC build it compiles with clang where clang is installed
# (QUOR_TEST_CODE_CLANG: the same objects in a little over half GCC's time; both compilers lay out
# classes and call functions alike, over the one standard library). In the sanitizer build the test
# code keeps AddressSanitizer whole; the undefined-behaviour checks, a third of its compile time,
# leave out the functions of the tests' own files and GoogleTest's (clang's ignore list, by file),
# so the game's inline functions compiled into a test keep them. A checkout below a folder named
# "tests" would match every file: there, and with GCC, the test code leaves out only the null,
# alignment and dynamic-type checks, which a test's own code almost never needs (a null access there
# still crashes).
function(quor_test_code_options name)
  set_property(TARGET ${name} PROPERTY QUOR_TEST_CODE ON)
  target_compile_options(${name} PRIVATE -O0)
  if(QUOR_TEST_CODE_CLANG)
    set(cache -)
    if(QUOR_CCACHE)
      set(cache ${QUOR_CCACHE})
    endif()
    set_property(TARGET ${name} PROPERTY CXX_COMPILER_LAUNCHER
      ${PROJECT_SOURCE_DIR}/cmake/compile_test_with_clang.sh ${QUOR_CLANGXX} ${cache})
  endif()
  if(QUOR_SANITIZE)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT PROJECT_SOURCE_DIR MATCHES "/tests/")
      # Named relative to the build folder (where the compiles run), so that the command line is
      # the same in every clone and the compiler cache serves a second clone.
      file(RELATIVE_PATH ignore ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/cmake/test_code_ubsan.ignore)
      target_compile_options(${name} PRIVATE -fsanitize-ignorelist=${ignore})
    else()
      target_compile_options(${name} PRIVATE -fno-sanitize=null,nonnull-attribute,returns-nonnull-attribute,vptr,alignment)
    endif()
  endif()
endfunction()

# Options every test-like executable takes: no position independence, so a large sanitizer binary
# starts without relocating its instrumentation tables.
function(quor_test_executable_options name)
  set_property(TARGET ${name} PROPERTY POSITION_INDEPENDENT_CODE OFF)
  target_link_options(${name} PRIVATE -no-pie)
endfunction()

# quor_fuzz(<name> SOURCE <file> DEPS <targets>... [ALONE]): the target's seeds in
# tests/fuzz/seeds/<name>/ replay as a test in every build; with QUOR_FUZZ the same source also
# becomes a libFuzzer binary. The replays share one executable (quor_fuzz_replays builds it once every
# target is declared): each harness's entry is renamed after its target, and the test names the
# target. ALONE gives a target an executable of its own (one whose link options would change the others).
function(quor_fuzz name)
  cmake_parse_arguments(A "ALONE" "SOURCE" "DEPS" ${ARGN})
  if(QUOR_TSAN AND NOT QUOR_TSAN_ALL)
    return()
  endif()
  if(QUOR_FUZZ)
    add_executable(fuzz_${name} ${A_SOURCE})
    target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(fuzz_${name} PRIVATE ${A_DEPS})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    return()
  endif()
  set_source_files_properties(${A_SOURCE} PROPERTIES COMPILE_DEFINITIONS LLVMFuzzerTestOneInput=QuorReplay_${name})
  if(A_ALONE)
    set(exe replay_${name})
    quor_fuzz_replay_executable(${exe} ${name})
    target_sources(${exe} PRIVATE ${A_SOURCE})
    target_link_libraries(${exe} PRIVATE ${A_DEPS})
  else()
    set(exe replay_fuzz)
    set_property(GLOBAL APPEND PROPERTY QUOR_FUZZ_REPLAY_NAMES ${name})
    set_property(GLOBAL APPEND PROPERTY QUOR_FUZZ_REPLAY_SOURCES ${A_SOURCE})
    set_property(GLOBAL APPEND PROPERTY QUOR_FUZZ_REPLAY_DEPS ${A_DEPS})
  endif()
  add_test(NAME fuzz_replay.${name} COMMAND ${exe} ${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/${name})
  set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS "unit;fuzz")
endfunction()

# quor_fuzz_replay_executable(<exe> <targets>...): an executable replaying the seeds of the targets
# named, from the shared replay driver and a table of the targets' renamed entries.
function(quor_fuzz_replay_executable exe)
  set(table "// Generated: the fuzz targets this replay executable holds.\n#include <cstddef>\n#include <cstdint>\n")
  set(entries)
  foreach(name ${ARGN})
    string(APPEND table "extern \"C\" int QuorReplay_${name}(const uint8_t* data, size_t size);\n")
    string(APPEND entries "    {\"${name}\", &QuorReplay_${name}},\n")
  endforeach()
  string(APPEND table "#include \"fuzz/replay_targets.h\"\nconst SReplayTarget g_aReplayTargets[] = {\n${entries}};\n"
    "const size_t g_nReplayTargets = sizeof(g_aReplayTargets) / sizeof(g_aReplayTargets[0]);\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_replays/${exe}_targets.cpp CONTENT "${table}")
  add_executable(${exe} EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/fuzz_replays/${exe}_targets.cpp)
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE fuzz_replay_main quor_options)
  quor_test_executable_options(${exe})
  quor_test_code_options(${exe})
  set_property(GLOBAL APPEND PROPERTY QUOR_TEST_EXECUTABLES ${exe})
endfunction()

# quor_fuzz_replays(): the shared replay executable of every target declared without ALONE.
function(quor_fuzz_replays)
  get_property(names GLOBAL PROPERTY QUOR_FUZZ_REPLAY_NAMES)
  if(NOT names)
    return()
  endif()
  get_property(sources GLOBAL PROPERTY QUOR_FUZZ_REPLAY_SOURCES)
  get_property(deps GLOBAL PROPERTY QUOR_FUZZ_REPLAY_DEPS)
  list(REMOVE_DUPLICATES deps)
  quor_fuzz_replay_executable(replay_fuzz ${names})
  if(QUOR_UNITY_TESTS)
    quor_fuzz_replay_batches(sources ${QUOR_UNITY_BATCH} ${sources})
  endif()
  target_sources(replay_fuzz PRIVATE ${sources})
  target_link_libraries(replay_fuzz PRIVATE ${deps})
endfunction()

# quor_fuzz_replay_batches(<out-var> <batch-size> <harness sources>...): the harnesses grouped into
# batch files that compile as one translation unit each. A harness keeps its helpers in an anonymous
# namespace under names its neighbours use too, so each is included inside a namespace of its own,
# after every header the batch's harnesses include (their include guards then keep the headers out
# of the namespaces) and with its entry renamed. Like the other batches, they include by relative
# paths.
function(quor_fuzz_replay_batches out size)
  set(result)
  set(dir ${CMAKE_BINARY_DIR}/unity/replay_fuzz)
  set(index 0)
  set(pending ${ARGN})
  while(pending)
    list(LENGTH pending n)
    if(n GREATER size)
      list(SUBLIST pending 0 ${size} batch)
      list(SUBLIST pending ${size} -1 pending)
    else()
      set(batch ${pending})
      set(pending)
    endif()
    set(headers)
    set(bodies)
    foreach(src ${batch})
      file(STRINGS ${src} includes REGEX "^#include ")
      foreach(line ${includes})
        # A harness's own headers are named from the tests folder, as its include path has them.
        string(REGEX REPLACE "^#include \"(fuzz_[a-z_]+\\.h)\"" "#include \"fuzz/\\1\"" line "${line}")
        list(APPEND headers "${line}")
      endforeach()
      get_filename_component(stem ${src} NAME_WE)
      string(REGEX REPLACE "^fuzz_" "" name ${stem})
      file(RELATIVE_PATH rel ${dir} ${src})
      string(APPEND bodies "#define LLVMFuzzerTestOneInput QuorReplay_${name}\nnamespace quor_replay_${name} {\n"
        "#include \"${rel}\"\n}  // namespace quor_replay_${name}\n#undef LLVMFuzzerTestOneInput\n")
    endforeach()
    list(REMOVE_DUPLICATES headers)
    list(JOIN headers "\n" header_text)
    file(CONFIGURE OUTPUT ${dir}/batch_${index}.cpp
      CONTENT "// Generated: one compile of several fuzz harnesses.\n${header_text}\n\n${bodies}")
    list(APPEND result ${dir}/batch_${index}.cpp)
    math(EXPR index "${index} + 1")
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
