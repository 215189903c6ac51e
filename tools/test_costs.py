#!/usr/bin/env python3
"""Writes a test executable's cost table (the shards' cut, cmake/QuorCostShards.cmake) from a suite's logs.

Usage: tools/test_costs.py <test executable> <LastTest.log>... > tests/<folder>/<table>.txt
Each test's time is its "[       OK ]" (or skipped or failed) time in CTest's logs
(build/run/Testing/Temporary/LastTest.log after ./dev test), the mean over the logs that ran it. The
tests of at least --least seconds (default 10) are named; every other test goes into the "*" line.
Tests the executable skips in its shards (they run in a CTest test of their own, with the variable
that lets them run) cost nothing there: name them with --skip (a prefix, as many as needed).
"""
import argparse
import re
import subprocess
import sys


HEADER = """\
# The executable's tests by their time, in seconds: its shards are cut by it (cmake/QuorCostShards.cmake),
# the longest first, each into the shard with the least time so far. The tests of {least} s or more are
# named; "*" is every other test together, which runs in one shard. A test not named runs there, so a
# new test runs without an entry; a long one is better named. Only the ratios matter.
# Written by tools/test_costs.py <executable> <LastTest.log>... {skip} (docs/testing.md).
"""


def listed_tests(exe):
    text = subprocess.run([exe, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    names, suite = [], ""
    for line in text.splitlines():
        m = re.match(r"^([A-Za-z0-9_/]+\.)", line)
        if m:
            suite = m.group(1)
            continue
        m = re.match(r"^  ([A-Za-z0-9_/]+)", line)
        if m:
            names.append(suite + m.group(1))
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe")
    parser.add_argument("logs", nargs="+")
    parser.add_argument("--least", type=float, default=10.0)
    parser.add_argument("--skip", action="append", default=[])
    args = parser.parse_args()

    names = set(listed_tests(args.exe))
    times = {}
    result = re.compile(r"^\[ +(?:OK|SKIPPED|FAILED) +\] (\S+) \((\d+) ms\)")
    for log in args.logs:
        with open(log, errors="replace") as f:
            for line in f:
                m = result.match(line)
                if m and m.group(1) in names and not any(m.group(1).startswith(s) for s in args.skip):
                    times.setdefault(m.group(1), []).append(int(m.group(2)) / 1000.0)
    unmeasured = names - set(times) - {n for n in names if any(n.startswith(s) for s in args.skip)}
    if unmeasured:
        print(f"test_costs: {len(unmeasured)} tests have no time in the logs, e.g. {sorted(unmeasured)[0]}",
              file=sys.stderr)
    mean = {n: sum(t) / len(t) for n, t in times.items()}
    print(HEADER.format(least=round(args.least), skip=" ".join(f"--skip {s}" for s in args.skip)).rstrip())
    rest = 0.0
    for name in sorted(mean, key=lambda n: (-mean[n], n)):
        if mean[name] >= args.least:
            print(f"{round(mean[name])} {name}")
        else:
            rest += mean[name]
    print(f"{round(rest)} *")
    return 0


if __name__ == "__main__":
    sys.exit(main())
