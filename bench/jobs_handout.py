#!/usr/bin/env python3
"""How much the --jobs hand-out itself loses, apart from the machine: the loads of
jobs_scaling.sh (the match mix, --mix with 72 matches a worker, and one long mode-5 run, twenty
a worker) replayed on N ideal workers, each match costing its simulated seconds (its frames),
dealt round-robin (worker i plays matches i, i+N, ...) and dynamically (an idle worker takes
the next match, no further than the window ahead of the one handed on). Prints the share of
N x makespan that is play. Program start and the scene parse are not in it.

    bench/jobs_handout.py [SIM] [N...]    SIM: build-release/src/app/onewicket-sim, N: 8 15
"""
import heapq
import json
import os
import subprocess
import sys

WINDOW_PER_WORKER = 8  # kWindowPerWorker in src/app/sim/match_workers.cpp


def lengths(sim, matches, *flags):
    out = subprocess.run([sim, *flags, "--seed", "1", "--matches", str(matches), "--json"],
                         check=True, capture_output=True, text=True).stdout
    return [m["simulatedSeconds"] for m in json.loads(out)["matches"]]


def round_robin(costs, n):
    load = [0.0] * n
    for i, c in enumerate(costs):
        load[i % n] += c
    return max(load)


def dynamic(costs, n, window):
    free = [(0.0, w) for w in range(n)]
    handed = []  # when match i was handed on: it and every one before it done
    last = 0.0
    for i, c in enumerate(costs):
        t, w = heapq.heappop(free)
        if i >= window:
            t = max(t, handed[i - window])
        last = max(last, t + c)
        handed.append(max(t + c, handed[-1] if handed else 0.0))
        heapq.heappush(free, (t + c, w))
    return last


def main():
    sim = sys.argv[1] if len(sys.argv) > 1 else "build-release/src/app/onewicket-sim"
    ns = [int(a) for a in sys.argv[2:]] or [8, 15]
    most = max(ns)
    mix = [lengths(sim, 72 * most, "--mix")]
    long = [lengths(sim, 20 * most, "--mode", "5")]
    for n in ns:
        for name, runs, per in (("mix", mix, 72), ("long", long, 20)):
            play = rr = dyn = 0.0
            for costs in runs:
                costs = costs[: per * n]
                play += sum(costs)
                rr += n * round_robin(costs, n)
                dyn += n * dynamic(costs, n, WINDOW_PER_WORKER * n)
            print(f"N={n:<3} {name:<5} round-robin {play / rr:.2f}  dynamic {play / dyn:.2f}")


if __name__ == "__main__":
    main()
