#!/usr/bin/env python3
"""Merges the benchmark programs' JSON and the figures bench.sh measured itself
(start-up, memory, sizes, instruction counts) into bench/results/latest.json,
and prints one table of every figure against its target.

usage: bench_report.py --full|--callgrind OUT.json EXTRA.json BENCH.json...
EXTRA.json holds {"figures": {name: value}} written by bench.sh. Exits 1 when a
figure misses its target; with --full, also when a figure with a target was not
measured (--callgrind measures only the instruction counts).
"""
import json
import re
import os
import platform
import sys


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def load_benchmarks(paths):
    merged = {"context": None, "benchmarks": []}
    for path in paths:
        try:
            with open(path) as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            print(f"bench_report: skipping {path}: {e}", file=sys.stderr)
            continue
        merged["context"] = merged["context"] or doc.get("context")
        merged["benchmarks"] += doc.get("benchmarks", [])
    return merged


def fastest(benchmarks):
    """Per benchmark: its fastest repetition's real time in ns, with that run's counters. On a
    shared machine other work only ever adds time, so the fastest run is the truest."""
    out = {}
    for b in benchmarks:
        if b.get("error_occurred") or b.get("run_type") == "aggregate":
            continue
        name = b.get("run_name", b["name"])
        name = re.sub(r"/iterations:\d+", "", name)
        for suffix in ("/manual_time", "/real_time"):
            name = name[: -len(suffix)] if name.endswith(suffix) else name
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        run = dict(b, real_ns=b["real_time"] * scale)
        if name not in out or run["real_ns"] < out[name]["real_ns"]:
            out[name] = run
    return out


def main():
    mode, out_path, extra_path, *bench_paths = sys.argv[1:]
    merged = load_benchmarks(bench_paths)
    runs = fastest(merged["benchmarks"])
    try:
        with open(extra_path) as f:
            extra = json.load(f).get("figures", {})
    except (OSError, ValueError):
        extra = {}

    def ns(name):
        r = runs.get(name)
        return r["real_ns"] if r else None

    def counter(name, key):
        r = runs.get(name)
        return r.get(key) if r else None

    def ratio(a, b):
        return a / b if a is not None and b else None

    wrapped, bare = ns("PhysicsStep/Wrapped"), ns("PhysicsStep/BareBullet")
    frame, frame_bare = ns("CricketFrame/LiveDelivery"), ns("CricketFrame/BareBulletFrame")
    ir_frame, ir_bare = extra.get("callgrind_frame_ir"), extra.get("callgrind_bare_frame_ir")
    mix = "MatchFrames/Mix"
    # name, value, unit, target text, pass (None: no target)
    rows = []

    def row(name, value, unit, target=None, ok=None, digits=2):
        rows.append((name, value, unit, target or "", ok if value is not None else None, digits))

    def at_most(limit):
        return lambda v: v <= limit

    def add(name, value, unit, target=None, test=None, digits=2):
        row(name, value, unit, target, test(value) if (test and value is not None) else None, digits)

    add("physics step, engine world", per_us(wrapped), "us", digits=2)
    add("physics step, bare Bullet", per_us(bare), "us", digits=2)
    add("physics step: engine / bare Bullet", ratio(wrapped, bare), "x", "<= 1.3", at_most(1.3))
    add("Cricket live-delivery frame (2 physics steps)", per_us(frame), "us")
    add("bare Bullet, same bodies and states, 2 steps", per_us(frame_bare), "us")
    # On a loaded machine the clock is noisy: the target is held by the instruction counts.
    add("live frame / bare Bullet", ratio(frame, frame_bare), "x")
    add("live frame, instructions (callgrind)", ir_frame, "Ir", digits=0)
    add("bare Bullet frame, instructions (callgrind)", ir_bare, "Ir", digits=0)
    add("live frame / bare Bullet, instructions", ratio(ir_frame, ir_bare), "x", "<= 1.3",
        at_most(1.3))

    # Every kind of frame of the match mix, beside bare Bullet on the same states; the mix
    # weighs the match's kinds (not the menu, which has no physics) by how often they come.
    kinds = [("menu", "menu"), ("wait", "waiting"), ("runup", "run-up"),
             ("flight", "ball in flight"), ("afterhit", "after a hit, fielders chasing"),
             ("cutscene", "cut-scene")]
    mix_ir = mix_bare_ir = frames_all = 0
    for key, words in kinds:
        ir, ir_b = extra.get(f"callgrind_{key}_ir"), extra.get(f"callgrind_{key}_bare_ir")
        frames = extra.get(f"callgrind_{key}_frames")
        share = counter(mix, f"{key}_share")
        live_us, bare_us = counter(mix, f"{key}_us"), counter(mix, f"{key}_bare_us")
        add(f"{words} frame: share of the mix's frames", share * 100 if share is not None else None,
            "%", digits=1)
        if key == "wait":
            add(f"{words} frame, instructions", ir, "Ir", "<= 5000", at_most(5000), digits=0)
        else:
            add(f"{words} frame, instructions", ir, "Ir", digits=0)
        if key == "menu":
            add(f"{words} frame, time", live_us, "us")
            continue
        add(f"  bare Bullet, same states, instructions", ir_b, "Ir", digits=0)
        add(f"  {words} / bare Bullet, instructions", ratio(ir, ir_b), "x", "<= 1.3", at_most(1.3))
        add(f"  {words} frame, time", live_us, "us")
        add(f"  bare Bullet, same states, time", bare_us, "us")
        add(f"  {words} / bare Bullet, time", ratio(live_us, bare_us), "x")
        if ir is not None and ir_b is not None and frames:
            mix_ir += ir * frames
            mix_bare_ir += ir_b * frames
            frames_all += frames
    add("match mix / bare Bullet, instructions", ratio(mix_ir, mix_bare_ir) if frames_all else None,
        "x", "<= 1.2", at_most(1.2))
    add("match mix / bare Bullet, time", ratio(counter(mix, "mix_us"), counter(mix, "mix_bare_us")),
        "x")

    add("Cricket built the first time (parse, build)", per_ms(ns("SceneLoad/CricketFirstTime")),
        "ms", "< 50", lambda v: v < 50)
    add("Cricket reloaded (read, build, wake)", per_ms(ns("SceneLoad/Cricket")), "ms")
    add("MainMenu reloaded", per_ms(ns("SceneLoad/MainMenu")), "ms")
    add("simulator, one core, match mix", counter("Simulator/MatchMix", "simulatedPerWall"),
        "x real time", ">= 5000", lambda v: v >= 5000, digits=0)
    n, one, many = extra.get("sim_jobs"), extra.get("sim_speed_one"), extra.get("sim_speed_many")
    add("onewicket-sim --mix, --jobs 1", one, "x real time", digits=0)
    add(f"onewicket-sim --mix, --jobs {n:.0f}" if n else "onewicket-sim --mix, --jobs N", many,
        "x real time", digits=0)
    add("  --jobs N speed / (N x --jobs 1)", ratio(many, one * n) if one and n else None, "",
        ">= 0.8", lambda v: v >= 0.8)
    add("process start to first menu frame", extra.get("first_menu_frame_ms"), "ms", "< 300",
        lambda v: v < 300, digits=0)
    for w, h in ((1280, 720), (2400, 1080)):
        draw = f"BM_DrawBusiestFrame/{w}/{h}"
        add(f"busiest frame of play {w}x{h}: draw calls", counter(draw, "drawCalls"), "", "<= 150",
            at_most(150), 0)
        add(f"  triangles", counter(draw, "triangles"), "", "<= 200000", at_most(200000), 0)
        add(f"  drawn (llvmpipe)", per_ms(ns(draw)), "ms")
    add("onewicket-sim --matches 100000 --json, peak memory", extra.get("sim_peak_mb"), "MB",
        "<= 30", at_most(30), 1)
    add("onewicket peak memory, drawing a match", extra.get("game_peak_mb"), "MB", "< 150",
        lambda v: v < 150, 1)
    add("installed game: binaries + assets", extra.get("install_mb"), "MB", "< 10",
        lambda v: v < 10, 2)
    add("  binaries, stripped", extra.get("binaries_mb"), "MB", digits=2)
    add("  assets/", extra.get("assets_mb"), "MB", digits=2)
    if mode == "--callgrind":
        rows = [r for r in rows if r[1] is not None]

    # The match store (bench/store_records.cpp).
    add("store: save a finished match, on disk", per_ms(ns("Store/SaveMatch")), "ms", "<= 5",
        at_most(5))
    add("store: open 10,000 matches, build Records", per_ms(ns("Store/OpenAndBuildRecords10000")),
        "ms", "<= 50", at_most(50))
    add("store: pages touched by frames of play", counter("Store/PlayTouchesNoStore",
        "pagesTouchedInPlay"), "pages", "0", lambda v: v == 0, 0)
    # The web version beside the window game on this machine's software renderer; the
    # window's rate is that of a drawn match frame plus a stepped live one.
    add("web download, gzipped: wasm + JS + data", extra.get("web_download_gzip_mb"), "MB",
        "<= 2.5", at_most(2.5))
    add("web page start to first menu frame (Chromium)", extra.get("web_first_menu_frame_ms"),
        "ms", "<= 3000", at_most(3000), 0)
    add("web live match, 1280x720 (Chromium, SwiftShader)", extra.get("web_match_fps"), "fps",
        digits=1)
    drawn, stepped = per_ms(ns(draw)), per_ms(frame)
    add("window live match, 1280x720 (llvmpipe)",
        1000 / (drawn + stepped) if drawn is not None and stepped is not None else None, "fps",
        digits=1)

    machine = {
        "nproc": os.cpu_count(),
        "cpu": cpu_model(),
        "load_average": os.getloadavg()[0] if hasattr(os, "getloadavg") else None,
    }
    figures = [
        {"name": n.strip(), "value": v, "unit": u, "target": t, "pass": ok}
        for (n, v, u, t, ok, _) in rows
    ]
    merged["machine"] = machine
    merged["figures"] = figures
    with open(out_path, "w") as f:
        json.dump(merged, f, indent=1)

    width = max(len(r[0]) for r in rows)
    print()
    print(f"{machine['nproc']} CPUs, {machine['cpu']}, load average {machine['load_average']:.1f}")
    print(f"{'figure':<{width}}  {'value':>12}  {'unit':<11} {'target':<9} ")
    print("-" * (width + 40))
    missed = 0
    unmeasured = 0
    for name, value, unit, target, ok, digits in rows:
        text = "n/a" if value is None else f"{value:,.{digits}f}"
        verdict = "" if ok is None else ("ok" if ok else "MISSED")
        if value is None and target:
            verdict = "NOT MEASURED"
            unmeasured += 1
        missed += ok is False
        print(f"{name:<{width}}  {text:>12}  {unit:<11} {target:<9} {verdict}")
    # The same table in Markdown, for the README's performance section.
    md_path = os.path.splitext(out_path)[0] + ".md"
    with open(md_path, "w") as f:
        f.write(f"{machine['nproc']} CPUs, {machine['cpu']}, load average "
                f"{machine['load_average']:.1f}\n\n")
        f.write("| figure | value | unit | target | |\n|---|---:|---|---|---|\n")
        for name, value, unit, target, ok, digits in rows:
            text = "n/a" if value is None else f"{value:,.{digits}f}"
            verdict = "" if ok is None else ("ok" if ok else "**missed**")
            if value is None and target:
                verdict = "**not measured**"
            f.write(f"| {name.strip()} | {text} | {unit} | {target} | {verdict} |\n")
    print(f"\nwrote {out_path} and {md_path}; {missed} figure(s) missed their target, "
          f"{unmeasured} with a target not measured")
    return 1 if missed or (mode == "--full" and unmeasured) else 0


def per_us(v):
    return v / 1e3 if v is not None else None


def per_ms(v):
    return v / 1e6 if v is not None else None


if __name__ == "__main__":
    sys.exit(main())
