#!/usr/bin/env bash
# Measures CI's ./dev test on fresh clones restricted to a few cores (default 2): once with an
# empty compiler cache (cold), then on a second clone in another folder with the cache the first
# left (warm). Usage: tools/ci_time.sh [repository] ; QUOR_CI_CORES sets the core count.
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cores=${QUOR_CI_CORES:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/quor-ci-time.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpus=$(seq -s, 0 $((cores - 1)))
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

echo "ci-time: $(git -C "$repo" rev-parse --short HEAD) on $cores cores"
cold=$(run_clone cold)
echo "cold (empty compiler cache): $(fmt "$cold")"
warm=$(run_clone warm)
echo "warm (second clone, cache kept): $(fmt "$warm")"
CCACHE_DIR="$work/ccache" ccache -s 2>/dev/null | grep -Ei 'hits|misses' | head -4 || true
