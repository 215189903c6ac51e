#!/usr/bin/env bash
# The compiler launcher of the tests' own sources in a GCC build: compiles them with clang instead.
# Usage (as CMake runs a launcher): compile_test_with_clang.sh <clang++> <ccache or -> <g++> <args>...
# The options only GCC knows are left out; everything else (the language level, the warnings, the
# definitions, the dependency file) is passed on as it stands.
clang=$1
cache=$2
shift 3
args=()
for a in "$@"; do
  case $a in
    -fno-ipa-icf | -Wno-subobject-linkage) ;;
    *) args+=("$a") ;;
  esac
done
if [ "$cache" = "-" ]; then
  exec "$clang" "${args[@]}"
fi
exec "$cache" "$clang" "${args[@]}"
