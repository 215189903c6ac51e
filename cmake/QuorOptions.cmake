# Compiler options shared by every target of the game: one interface target carries them.
include(CheckCXXCompilerFlag)

add_library(quor_options INTERFACE)
target_compile_features(quor_options INTERFACE cxx_std_20)
# The game's 32-bit arithmetic wraps; its global operator new returns null on failure.
target_compile_options(quor_options INTERFACE -Wall -Wextra -fwrapv)
check_cxx_compiler_flag(-fcheck-new QUOR_HAS_CHECK_NEW)
if(QUOR_HAS_CHECK_NEW)
  target_compile_options(quor_options INTERFACE -fcheck-new)
endif()

find_package(Threads REQUIRED)
target_link_libraries(quor_options INTERFACE Threads::Threads)

if(QUOR_SANITIZE)
  set(QUOR_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(quor_options INTERFACE ${QUOR_SAN_FLAGS})
  target_link_options(quor_options INTERFACE ${QUOR_SAN_FLAGS})
endif()

if(QUOR_FUZZ)
  # Every library is instrumented for coverage; the fuzz executables add the libFuzzer driver.
  set(QUOR_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_compile_options(quor_options INTERFACE ${QUOR_FUZZ_FLAGS})
  target_link_options(quor_options INTERFACE -fsanitize=address,undefined)
endif()

if(QUOR_TSAN)
  set(QUOR_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(quor_options INTERFACE ${QUOR_TSAN_FLAGS})
  target_link_options(quor_options INTERFACE ${QUOR_TSAN_FLAGS})
endif()

# Where the sample content is built; the content volume defaults to it.
target_compile_definitions(quor_options INTERFACE QUOR_DEFAULT_CONTENT_DIR="${PROJECT_BINARY_DIR}/content")
