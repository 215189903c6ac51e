# The time limit of each program an online test runs and of each wait for a line of the game-server
# stand-in, sourced by those tests: it only turns a hang into a failure. Under load (eight jobs on four
# busy cores) one program of a pair took more than 200 s of a run that takes seconds on a quiet core;
# CTest gives these tests twice this limit, so that the one hang is reported as such. A run by hand of
# a checker build's programs, many times slower, may set QUOR_HANG_LIMIT (seconds) higher.
# usage: source hang_limit.sh
hang_limit=${QUOR_HANG_LIMIT:-900}
