#!/usr/bin/env python3
"""The battle soak: a hundred shown battles of random seeds on the gl backend, one program run each.

Each run is the sample's first battle of a new game (--battle=first --battle-shown) with a seed drawn
from a fixed generator (so that a soak can be run again alike), bounded to --ticks ticks; it must end
with status 0, nothing on standard error, and a tick line for every tick. Each battle's time, its
processor time and the run's peak resident memory (the child's own, from wait4) go to a report; at the
end the first tenth of the battles is compared with the last tenth, and the soak fails when the peak
memory or the processor time a battle grew (the time itself follows the host's load).

  soak_battles.py --quor=PROGRAM --content=DIR --work=DIR [--battles=100] [--ticks=100] [--gpu=gl]
                  [--generator-seed=200] [--report=FILE] [--jobs=1] [--first=1]

With --jobs=N, N battles run at once (each in a work folder of its own); the seeds and the report's
order stay those of one job at a time. With --first=K the run takes up where an earlier one stopped:
battles K to --battles, with the seeds and numbers they have in the whole run.

Status 0 when every battle ran and nothing grew; 1 otherwise, with one line for each finding.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import statistics
import subprocess
import sys
import time


def run_battle(args, seed, work):
    save = os.path.join(work, "save")
    shutil.rmtree(save, ignore_errors=True)
    os.makedirs(save)
    log = os.path.join(work, "battle.txt")
    err_path = os.path.join(work, "stderr.txt")
    env = dict(os.environ, QUOR_FORCE_MAP_RECORD_ONLY="1")
    # Mesa's rasteriser draws in the program's own thread, as the suite runs it.
    env.setdefault("LP_NUM_THREADS", "0")
    command = [args.quor, "--headless", "--clock=stepped", "--gpu=" + args.gpu, "--content=" + args.content,
               "--save=" + save, "--new=0", "--seed=%d" % seed, "--battle=first", "--battle-shown",
               "--battle-ticks=%d" % args.ticks, "--battle-log=" + log]
    start = time.monotonic()
    with open(err_path, "wb") as err, open(os.devnull, "wb") as out:
        child = subprocess.Popen(command, stdout=out, stderr=err, env=env)
        _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - start
    code = os.waitstatus_to_exitcode(status)
    with open(err_path, "rb") as err:
        stderr = err.read().decode("utf-8", "replace")
    ticks = 0
    if os.path.exists(log):
        with open(log, "rb") as f:
            ticks = sum(1 for line in f if line.startswith(b"tick "))
    return code, stderr, ticks, seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quor", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--battles", type=int, default=100)
    parser.add_argument("--ticks", type=int, default=100)
    parser.add_argument("--gpu", default="gl")
    parser.add_argument("--generator-seed", type=int, default=200)
    parser.add_argument("--report")
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--first", type=int, default=1)
    args = parser.parse_args()
    if not 1 <= args.first <= args.battles:
        parser.error("--first must be between 1 and --battles")
    os.makedirs(args.work, exist_ok=True)
    report_path = args.report or os.path.join(args.work, "soak_battles.csv")
    generator = random.Random(args.generator_seed)
    findings = []
    rows = []
    seeds = [generator.randrange(1 << 32) for _ in range(args.battles)][args.first - 1:]
    jobs = max(1, args.jobs)
    # Job k's battles run in a work folder of its own.
    folders = [args.work if jobs == 1 else os.path.join(args.work, "job%d" % k) for k in range(jobs)]
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
    free = list(folders)

    def battle(seed):
        folder = free.pop()
        try:
            return run_battle(args, seed, folder)
        finally:
            free.append(folder)

    with open(report_path, "w") as report, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        report.write("battle,seed,seconds,cpu_seconds,peak_kb,status,ticks\n")
        for n, (seed, result) in enumerate(zip(seeds, pool.map(battle, seeds)), start=args.first):
            code, stderr, ticks, seconds, cpu, peak = result
            report.write("%d,%d,%.2f,%.2f,%d,%d,%d\n" % (n, seed, seconds, cpu, peak, code, ticks))
            report.flush()
            rows.append((n, seconds, peak, cpu))
            if code != 0 or stderr.strip() or ticks != args.ticks:
                findings.append("battle %d (seed %d): status %d, %d of %d ticks, stderr: %s"
                                % (n, seed, code, ticks, args.ticks, stderr.strip()[:400]))
    window = max(1, len(rows) // 10)
    first, last = rows[:window], rows[-window:]

    def figures(part):
        return (statistics.median(r[1] for r in part), statistics.median(r[2] for r in part) / 1024.0,
                statistics.median(r[3] for r in part))

    (t0, m0, c0), (t1, m1, c1) = figures(first), figures(last)
    print("soak_battles: %d battles of %d ticks on %s" % (len(rows), args.ticks, args.gpu))
    print("  start battles %d-%d: %.1f s a battle (median), processor %.1f s, peak %.1f MB"
          % (first[0][0], first[-1][0], t0, c0, m0))
    print("  end   battles %d-%d: %.1f s a battle (median), processor %.1f s, peak %.1f MB"
          % (last[0][0], last[-1][0], t1, c1, m1))
    if m1 > m0 * 1.10 + 16.0:
        findings.append("the peak memory a battle grew from %.1f MB to %.1f MB" % (m0, m1))
    if c1 > c0 * 1.5 + 1.0:
        findings.append("the processor time a battle grew from %.1f s to %.1f s" % (c0, c1))
    for finding in findings:
        print("soak_battles: " + finding, file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
