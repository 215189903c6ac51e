#!/usr/bin/env bash
# Measures CI's ./dev test on fresh clones restricted to a few cores (default 2): once with an
# empty compiler cache (cold), then on a second clone in another folder with the cache the first
# left (warm). Usage: tools/ci_time.sh [repository] ; QUOR_CI_CORES sets the core count.
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cores=${QUOR_CI_CORES:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/quor-ci-time.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The first cores this process may run on (taskset or a cgroup may have narrowed them), not cores 0 to
# n-1: on a shared machine the caller holds the run to cores the other work leaves free.
cpus=$(awk -v n="$cores" '/^Cpus_allowed_list/ {
  k = split($2, r, ","); out = ""; c = 0
  for (i = 1; i <= k && c < n; i++) {
    split(r[i], ab, "-"); hi = (ab[2] == "") ? ab[1] : ab[2]
    for (x = ab[1]; x <= hi && c < n; x++) { out = out (c ? "," : "") x; c++ }
  }
  print out }' /proc/self/status)
if [ "$(tr ',' '\n' <<<"$cpus" | wc -l)" -lt "$cores" ]; then
  echo "ci-time: $cores cores asked, only $cpus allowed here" >&2
  exit 1
fi
export CCACHE_DIR="$work/ccache"

# run_clone <name>: clones HEAD into a new folder and times .ci/run there; prints the seconds.
run_clone() {
  local dir="$work/$1"
  git clone --quiet "$repo" "$dir"
  local start end
  start=$(date +%s)
  if ! (cd "$dir" && CI=true QUOR_JOBS="$cores" taskset -c "$cpus" bash .ci/run) >"$work/$1.log" 2>&1; then
    echo "ci-time: the $1 run failed; its log:" >&2
    tail -40 "$work/$1.log" >&2
    exit 1
  fi
  end=$(date +%s)
  echo $((end - start))
}

fmt() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

echo "ci-time: $(git -C "$repo" rev-parse --short HEAD) on $cores cores ($cpus)"
cold=$(run_clone cold)
echo "cold (empty compiler cache): $(fmt "$cold")"
warm=$(run_clone warm)
echo "warm (second clone, cache kept): $(fmt "$warm")"
CCACHE_DIR="$work/ccache" ccache -s 2>/dev/null | grep -Ei 'hits|misses' | head -4 || true
