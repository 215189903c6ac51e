# Compiler options shared by every target of the game: one interface target carries them.
include(CheckCXXCompilerFlag)

add_library(quor_options INTERFACE)
target_compile_features(quor_options INTERFACE cxx_std_20)
# The game's 32-bit arithmetic wraps; its global operator new returns null on failure.
target_compile_options(quor_options INTERFACE -Wall -Wextra -fwrapv)
# The game reports failures as results and throws nothing: compiled without exceptions, a function
# carries no unwinding paths for its objects' destructors (a sixth of a test source's compile time,
# whose assertions build and destroy many temporaries). An exception the standard library still
# throws ends the process, as an uncaught one would.
target_compile_options(quor_options INTERFACE -fno-exceptions)
# With -fcheck-new a new-expression tests the block before constructing in it. clang 14 takes the
# option and does not test: the game makes its objects with new (std::nothrow), which every compiler
# tests, or in blocks it has checked itself (a plain new is left only where the process begins).
check_cxx_compiler_flag(-fcheck-new QUOR_HAS_CHECK_NEW)
if(QUOR_HAS_CHECK_NEW)
  target_compile_options(quor_options INTERFACE -fcheck-new)
endif()
# GCC's identical-code folding (on from -O2) merges functions whose instructions match but whose
# value ranges differ, and the optimiser then trusts the ranges of the copy it kept. The split-off
# store of a 5-entry array field and that of a 10-entry one at the same offset are such a pair: a loop
# over the 10 entries, given the range 0..4, never ends and writes past the record. No folding.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(quor_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-fno-ipa-icf>)
endif()

# The UI-part group table is worked out at compile time over all 6,000 parts; clang's default limit of
# constant-evaluation steps is too small for it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(quor_options INTERFACE -fconstexpr-steps=100000000)
endif()

# Links with LLVM's linker where it is installed (./dev installs it), else with gold: both link the
# large sanitizer executables in a third of the default linker's time, and every test executable and
# fuzz replay links the better part of the game.
include(CheckLinkerFlag)
foreach(linker lld gold)
  check_linker_flag(CXX -fuse-ld=${linker} QUOR_HAS_LINKER_${linker})
  if(QUOR_HAS_LINKER_${linker})
    target_link_options(quor_options INTERFACE -fuse-ld=${linker})
    break()
  endif()
endforeach()

find_package(Threads REQUIRED)
target_link_libraries(quor_options INTERFACE Threads::Threads)

if(QUOR_SANITIZE)
  set(QUOR_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quor_options INTERFACE ${QUOR_SAN_FLAGS})
  target_link_options(quor_options INTERFACE ${QUOR_SAN_FLAGS})
endif()

if(QUOR_FUZZ)
  # Every library is instrumented for coverage; the fuzz executables add the libFuzzer driver. The
  # dynamic-type check stays in the test builds only: the coverage tracing counts the compares it
  # adds to every member call of a class with virtual functions, a third of an interpreter's time,
  # and they teach the fuzzer nothing.
  set(QUOR_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer)
  target_compile_options(quor_options INTERFACE ${QUOR_FUZZ_FLAGS})
  target_link_options(quor_options INTERFACE -fsanitize=address,undefined)
endif()

if(QUOR_TSAN)
  set(QUOR_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(quor_options INTERFACE ${QUOR_TSAN_FLAGS})
  target_link_options(quor_options INTERFACE ${QUOR_TSAN_FLAGS})
endif()

# Sanitizer builds keep line tables only: reports still name files and lines, while the objects,
# the links and the start of every test process stay small.
if(QUOR_SANITIZE OR QUOR_TSAN)
  target_compile_options(quor_options INTERFACE -g1)
endif()
# Under AddressSanitizer the game's code is optimised a little (-O1, as the sanitizer's own guide
# advises): unoptimised, its instrumented loops ran the suite's battles and content builds about four
# times slower, which cost the suite far more than -O1 costs to compile (two to three times -O0);
# reports still name the lines. The tests' own code stays unoptimised (quor_test_code_options). The
# thread checker's build runs few tests, whose time -O1 would not win back.
if(QUOR_SANITIZE)
  target_compile_options(quor_options INTERFACE
    $<$<AND:$<CONFIG:Debug>,$<NOT:$<BOOL:$<TARGET_PROPERTY:QUOR_TEST_CODE>>>>:-O1>)
endif()

# The optimised build keeps line tables only as well: backtraces still name files and lines, and the
# build costs about half of what full debug information costs.
target_compile_options(quor_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1>)

# Debug information and __FILE__ name sources relative to the checkout, so a clone in another
# folder compiles to the same objects (and hits the compiler cache).
target_compile_options(quor_options INTERFACE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Where the sample content is built; the content volume defaults to it. Only the few sources that
# read it get the definition: an absolute build path on every command line would defeat the cache.
set(QUOR_DEFAULT_CONTENT_DEFINITION QUOR_DEFAULT_CONTENT_DIR="${PROJECT_BINARY_DIR}/content")
