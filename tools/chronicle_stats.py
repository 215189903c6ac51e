#!/usr/bin/env python3
# chronicle_stats.py [--checks] CHRONICLE...: a statistics pass over computer-only chronicles, for
# looking at how a long game unfolds. Per year: each force's cities, officers, gold, food and
# soldiers at the year's end (with the months its gold stood at a district's limit and the months it
# kept an army on an empty food store), then the realm's battles and their outcomes, captures
# without a battle, cities changing hands, negotiations and their results, and officers appearing,
# recruited (joining a force; an officer who appears in a force's service counts as appearing only),
# returning (a captive joining again the force he was taken from: no officer new to any force) and
# dying. With --checks it also prints how the run fares against the long-game
# goals (cities changing hands in every 24-month span, battles and negotiations every year, officers coming and
# going within a factor of two, no force a year at the gold limit or without food for its army;
# returning captives neither come nor go).
# A test tool: it reads only the chronicle's text.
import re
import sys

# A district's store of gold holds at most 10,000,000; a force at 99 percent of that counts as at
# the limit (a force's gold is the sum of its districts').
GOLD_LIMIT = 9_900_000

MONTH = re.compile(r"^== month (\d+) \(")
FORCE = re.compile(r"^  force (\d+) .*: cities (\d+), officers (\d+), gold (-?\d+), food (-?\d+), soldiers (-?\d+)$")
BATTLE = re.compile(r"^  battle at .*; (the attackers win|the defenders hold|no side wins); losses")
CAPTURE = re.compile(r"^  capture of .* without a battle$")
PASSES = re.compile(r"^  city \d+ .* passes from ")
NEGOTIATION = re.compile(r"^  negotiation of .*: (not received|.*; (agreed|not agreed))$")
APPEARS = re.compile(r"^  officer (\d+) .* appears \(")
JOINS = re.compile(r"^  officer (\d+) .* joins force (\d+) ")
CAPTIVE = re.compile(r"^  officer (\d+) .* leaves force (\d+) .*\(now captive\)$")
DIES = re.compile(r"^  officer \d+ .* dies$")

COUNTERS = ("battles", "attackers win", "defenders hold", "no winner", "captures", "cities change hands",
            "negotiations", "not received", "agreed", "not agreed", "officers appear", "officers join",
            "officers return", "officers die")


class CYear:
    def __init__(self):
        self.counts = {name: 0 for name in COUNTERS}
        self.forces = {}  # force: (cities, officers, gold, food, soldiers) at the last month seen
        self.gold_limit_months = {}
        self.hungry_months = {}
        self.months = 0


class CStreak:
    """The longest run of consecutive months in which a force's line met a condition."""

    def __init__(self):
        self.current = {}  # force: (last month met, months in a row)
        self.longest = {}

    def note(self, force, month, met):
        if not met:
            self.current.pop(force, None)
            return
        last, run = self.current.get(force, (None, 0))
        run = run + 1 if last == month - 1 else 1
        self.current[force] = (month, run)
        self.longest[force] = max(self.longest.get(force, 0), run)


def read_chronicle(path, streaks):
    years = []
    month = 0
    appeared = set()  # the officers who appeared this month: their joining is no recruitment
    taken_from = {}  # captive officer: the force he was taken from
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.rstrip("\n")
            m = MONTH.match(line)
            if m:
                month = int(m.group(1))
                while len(years) < (month - 1) // 12 + 1:
                    years.append(CYear())
                years[(month - 1) // 12].months += 1
                appeared = set()
                continue
            if not years:
                continue
            year = years[-1]
            c = year.counts
            m = FORCE.match(line)
            if m:
                force = int(m.group(1))
                values = tuple(int(g) for g in m.groups()[1:])
                year.forces[force] = values
                at_limit = values[2] >= GOLD_LIMIT
                hungry = values[3] <= 0 and values[4] > 0
                if at_limit:
                    year.gold_limit_months[force] = year.gold_limit_months.get(force, 0) + 1
                if hungry:
                    year.hungry_months[force] = year.hungry_months.get(force, 0) + 1
                streaks["gold"].note(force, month, at_limit)
                streaks["food"].note(force, month, hungry)
                continue
            m = BATTLE.match(line)
            if m:
                c["battles"] += 1
                c[{"the attackers win": "attackers win", "the defenders hold": "defenders hold",
                   "no side wins": "no winner"}[m.group(1)]] += 1
                continue
            if CAPTURE.match(line):
                c["captures"] += 1
            elif PASSES.match(line):
                c["cities change hands"] += 1
            elif APPEARS.match(line):
                c["officers appear"] += 1
                appeared.add(APPEARS.match(line).group(1))
            elif JOINS.match(line):
                officer, force = JOINS.match(line).groups()
                if taken_from.pop(officer, None) == force:
                    c["officers return"] += 1
                elif officer not in appeared:
                    c["officers join"] += 1
            elif CAPTIVE.match(line):
                officer, force = CAPTIVE.match(line).groups()
                taken_from[officer] = force
            elif DIES.match(line):
                c["officers die"] += 1
            else:
                m = NEGOTIATION.match(line)
                if m:
                    c["negotiations"] += 1
                    c[m.group(2) if m.group(2) else "not received"] += 1
    return years


def table(years):
    out = []
    out.append("year | forces | cities changing hands | battles (attackers win / defenders hold / none) | "
               "captures | negotiations (agreed / not agreed / not received) | officers appear / recruited / return / die")
    for i, y in enumerate(years):
        c = y.counts
        out.append(f"{i + 1:4} | {len(y.forces):6} | {c['cities change hands']:21} | "
                   f"{c['battles']:4} ({c['attackers win']} / {c['defenders hold']} / {c['no winner']}) | "
                   f"{c['captures']:3} | {c['negotiations']:3} ({c['agreed']} / {c['not agreed']} / "
                   f"{c['not received']}) | {c['officers appear']} / {c['officers join']} / {c['officers return']} / "
                   f"{c['officers die']}")
    out.append("")
    out.append("year force | cities | officers | gold | food | soldiers | months at the gold limit | "
               "months with an army and no food")
    for i, y in enumerate(years):
        for force in sorted(y.forces):
            v = y.forces[force]
            out.append(f"{i + 1:4} {force:5} | {v[0]:6} | {v[1]:8} | {v[2]:10} | {v[3]:10} | {v[4]:9} | "
                       f"{y.gold_limit_months.get(force, 0):2} | {y.hungry_months.get(force, 0):2}")
    return out


def checks(years, streaks):
    out = []
    spans = []
    for first in range(0, len(years), 2):
        span = years[first:first + 2]
        spans.append(sum(y.counts["cities change hands"] for y in span))
    out.append("cities changing hands per 24 months: " + " ".join(str(n) for n in spans) +
               ("; every span" if all(spans) else "; NOT every span"))
    for name in ("battles", "negotiations"):
        per_year = [y.counts[name] for y in years]
        out.append(f"{name} per year: " + " ".join(str(n) for n in per_year) +
                   ("; every year" if all(per_year) else "; NOT every year"))
    came = sum(y.counts["officers appear"] + y.counts["officers join"] for y in years)
    died = sum(y.counts["officers die"] for y in years)
    within = came <= 2 * died and died <= 2 * came
    out.append(f"officers appearing or recruited {came}, dying {died}; " +
               ("within a factor of two" if within else "NOT within a factor of two"))
    for name, key in (("at the gold limit", "gold"), ("with an army and no food", "food")):
        long = sorted(f for f, n in streaks[key].longest.items() if n > 12)
        out.append(f"forces {name} for more than a year: " + (" ".join(str(f) for f in long) if long else "none"))
    return out


def main(argv):
    want_checks = "--checks" in argv
    paths = [a for a in argv if a != "--checks"]
    if not paths:
        sys.stderr.write("usage: chronicle_stats.py [--checks] CHRONICLE...\n")
        return 2
    for k, path in enumerate(paths):
        try:
            streaks = {"gold": CStreak(), "food": CStreak()}
            years = read_chronicle(path, streaks)
        except OSError as e:
            sys.stderr.write(f"chronicle_stats: {path}: {e.strerror}\n")
            return 1
        if len(paths) > 1:
            if k > 0:
                print()
            print(f"# {path.rsplit('/', 1)[-1]}")
        print("\n".join(table(years)))
        if want_checks:
            print()
            print("\n".join(checks(years, streaks)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
