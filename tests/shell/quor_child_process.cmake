# What every test of the program run as a child process shares: the environment (no leak reports, the
# program leaves what the process end releases; no folder variables, so the options alone decide),
# a scratch folder of the run's own, and the check of a refused run's standard error.

if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()
unset(ENV{QUOR_CONTENT_DIR})
unset(ENV{QUOR_SAVE_DIR})

# quor_scratch_folder(<out> <name>): a new empty folder <name>_<random> under the system's temporary
# folder, its path in <out>.
function(quor_scratch_folder out name)
  set(base "/tmp")
  if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(base "$ENV{TMPDIR}")
  endif()
  string(RANDOM LENGTH 12 token)
  set(folder "${base}/${name}_${token}")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# quor_expect_refused(<list variable> <shown> <status> <stderr> [<named>]): a refused option is status 2
# and on standard error exactly its line (naming <named> when given) and the usage line; otherwise a
# line about <shown> is appended to the variable named.
function(quor_expect_refused quor_list_var shown status err)
  set(problems "${${quor_list_var}}")
  if(NOT status EQUAL 2)
    set(problems "${problems}\n  ${shown}: status ${status}")
  endif()
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  string(FIND "${err}" "\nusage: quor " usage)
  set(named 0)
  if(ARGC GREATER 4)
    string(FIND "${err}" "${ARGV4}" named)
  endif()
  if(NOT count EQUAL 2 OR usage EQUAL -1 OR named EQUAL -1)
    set(problems "${problems}\n  ${shown}: stderr is not its line and the usage line: ${err}")
  endif()
  set(${quor_list_var} "${problems}" PARENT_SCOPE)
endfunction()

# quor_expect_golden_text(<failures var> <keep var> <shown> <golden> <work>): the text shown against the
# golden file; with QUOR_UPDATE_GOLDEN set and no failure so far the golden is written instead. A
# difference appends a line to the failures, keeps the work folder and leaves the text in shown.txt
# there.
function(quor_expect_golden_text failures_var keep_var shown golden work)
  set(problems "${${failures_var}}")
  if(DEFINED ENV{QUOR_UPDATE_GOLDEN} AND NOT "$ENV{QUOR_UPDATE_GOLDEN}" STREQUAL "" AND problems STREQUAL "")
    file(WRITE "${golden}" "${shown}")
  endif()
  set(expected "")
  if(EXISTS "${golden}")
    file(READ "${golden}" expected)
  endif()
  if(NOT shown STREQUAL expected)
    file(WRITE "${work}/shown.txt" "${shown}")
    set(${failures_var} "${problems}\n  the chronicle's lines differ from ${golden} (shown in ${work}/shown.txt)"
        PARENT_SCOPE)
    set(${keep_var} ON PARENT_SCOPE)
  endif()
endfunction()

# quor_finish(<name> <failures> <keep> <work>): the work folder removed unless kept, then the failures,
# if any, end the test under its name.
function(quor_finish name failures keep work)
  if(NOT keep)
    file(REMOVE_RECURSE "${work}")
  endif()
  if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${name}:${failures}")
  endif()
endfunction()
