#!/usr/bin/env python3
"""Prints the frame benchmarks' results beside their goals: the medians of the repeated runs that
Google Benchmark wrote as JSON (./dev bench writes them to build/bench/goals/*.json).
Usage: bench_goals.py FILE.json..."""
import json
import sys

FRAME_MS = 1000.0 / 60.0


def medians(paths):
    found = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for b in json.load(f).get("benchmarks", []):
                if b.get("aggregate_name") == "median":
                    found[b["run_name"]] = b
    return found


def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b["real_time"] * scale


def main(paths):
    m = medians(paths)
    lines = []
    sprites = m.get("BM_TenThousandSpritesOneFrame/1/real_time")
    if sprites and "x_minimal" in sprites:
        lines.append("10,000 sprites: %.2fx the minimal program (%.1f ms against %.1f ms; goal <= 2x)"
                     % (sprites["x_minimal"], sprites["frame_ms"], sprites["minimal_ms"]))
    display = m.get("BM_FullScreenOfSpritesThroughTheDisplay/1/real_time")
    if display:
        line = "a full screen of sprites through the display: %.1f ms a frame (goal <= %.1f ms)" % (
            display["frame_ms"], FRAME_MS)
        if "x_minimal" in display:
            line += "; %.2fx the minimal program's one pass over the same quads (%.1f ms)" % (
                display["x_minimal"], display["minimal_ms"])
        lines.append(line)
    text = m.get("BM_TextPageOutlinedAgainstPlain")
    if text:
        lines.append("a plain 2,000-character page: %.1f ms (goal <= %.1f ms)" % (text["plain_ms"], FRAME_MS))
        lines.append("the page outlined: %.2fx the plain page (%.1f ms; goal <= 2x)"
                     % (text["x_plain"], text["outlined_ms"]))
        if "x_plain_cpu" in text:
            lines.append("  in processor time: plain %.1f ms, outlined %.1f ms, %.2fx"
                         % (text["plain_cpu_ms"], text["outlined_cpu_ms"], text["x_plain_cpu"]))
    scroll = m.get("BM_ListScrollRingAgainstFullRedraw")
    if scroll:
        lines.append("a list scrolled by one line through its ring: %.2fx the full redraw (%.0f us against %.0f us;"
                     " goal <= 0.25x)" % (scroll["x_full"], scroll["ring_us"], scroll["full_us"]))
    view = m.get("BM_ScrollViewPanAgainstFullRender")
    if view:
        lines.append("a scroll view panned by one line through its ring: %.2fx the full render (%.0f us against"
                     " %.0f us; goal <= 0.25x)" % (view["x_full"], view["ring_us"], view["full_us"]))
    for line in lines:
        print(line)
    return 0 if lines else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
