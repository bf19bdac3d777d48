#!/usr/bin/env python3
"""Searches the nine fielders' places, each an angle and a distance from the
striker, for the balance goals: no fixed shot more than 10 points above the
varied bot at any level, the chase and the defence in their levels' ranges, and
the per-ball goals of both batting sides at Medium. A local search: each trial
moves one or two fielders from the best field found so far and keeps the move
when it misses the goals by less.

  scripts/field_search.py --trials 150 --matches 80 --log /tmp/fields.jsonl
  scripts/field_search.py --show /tmp/fields.jsonl --top 5     # the best fields logged
  scripts/field_search.py --from-log /tmp/fields.jsonl --tuning-out field.toml
  scripts/field_search.py --from-log /tmp/fields.jsonl --trial 17 --write   # into the scene

Each trial plays the chase (every fixed shot too) and the defence at every level
(--jobs simulators at once). The same flags search the same fields.
"""
import argparse
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402
import tune  # noqa: E402

FIELDERS = tune.RING + tune.DEEP
# Nearest a fielder stands to the striker, and to the rope.
NEAREST = 35.0
ROPE_GAP = 1.5
RADIUS = 72.0
# Goals a field moves most, counted more than tune.py counts them.
WEIGHTS = {"player fours": 2, "player boundary runs": 2}


def polar(x, z):
    """Angle (0 straight back past the bowler, + to the leg side) and distance from the striker."""
    dx, dz = x - tune.STRIKER[0], tune.STRIKER[1] - z
    return math.degrees(math.atan2(dx, dz)), math.hypot(dx, dz)


def farthest(angle, radius=RADIUS, radius_z=None):
    """The distance along a line from the striker at which a fielder is ROPE_GAP inside the rope."""
    rz = radius if radius_z is None else radius_z
    return tune.rope_distance(angle, radius - ROPE_GAP, rz - ROPE_GAP)


def place(angle, dist):
    a = math.radians(angle)
    return tune.STRIKER[0] + dist * math.sin(a), tune.STRIKER[1] - dist * math.cos(a)


def wrap(angle):
    return (angle + 180) % 360 - 180


def settings(field):
    """--set values for a field {name: [angle, distance]}; each fielder faces the striker."""
    out = []
    for name, (angle, dist) in field.items():
        x, z = place(angle, dist)
        out.append(f"{name}.position=[{x:.1f}, 0, {z:.1f}]")
        out.append(f"{name}.rotation=[0, {-angle:.1f}, 0]")
    return out


def tuning_text(field):
    lines = []
    for name, (angle, dist) in field.items():
        x, z = place(angle, dist)
        lines += [f'["{name}"]', f"position = [{x:.1f}, 0, {z:.1f}]",
                  f"rotation = [0, {-angle:.1f}, 0]", ""]
    return "\n".join(lines)


def objective(report):
    """Squared misses of the goals; the fixed shots count by each level's best one."""
    misses = {k: v * WEIGHTS.get(k, 1) for k, v in tune.goal_misses(report).items()
              if not k.startswith("shot ")}
    gaps = {}
    for f in report["fixedShots"]:
        gaps[f["level"]] = max(gaps.get(f["level"], -1), f["aboveVaried"])
    for level, gap in gaps.items():
        misses[f"best shot {level}"] = 2 * tune.miss(gap, hi=0.10)
    return sum(v * v for v in misses.values()), gaps, misses


def summary(report):
    wins = {f"{w['modeName'][:6]} {w['level'][0]}": round(w["winRate"], 3)
            for w in report["winRates"]}
    side = {b["side"]: b for b in report["batting"] if b["level"] == "Medium"}
    return {"wins": wins,
            "computerW": round(side["computer"]["wicketsPerLegalBall"], 3),
            "playerW": round(side["player"]["wicketsPerLegalBall"], 3)}


def evaluate(a, field, seed):
    extra = []
    for s in settings(field):
        extra += ["--set", s]
    for t in a.tuning:
        extra += ["--tuning", t]
    report = balance.balance(a.sim, a.overs, a.matches, 0.7, seed, extra, a.jobs, shots=True,
                             modes=[3, 4])
    score, gaps, misses = objective(report)
    return score, gaps, report


def mutate(rng, field):
    out = {k: list(v) for k, v in field.items()}
    for name in rng.sample(FIELDERS, rng.choice([1, 1, 2])):
        angle, dist = out[name]
        if rng.random() < 0.15:
            angle = rng.uniform(-180, 180)
            dist = rng.uniform(NEAREST, farthest(angle))
        else:
            if rng.random() < 0.7:
                angle = wrap(angle + rng.gauss(0, 12))
            if rng.random() < 0.7:
                dist += rng.gauss(0, 7)
        out[name] = [round(angle, 1), round(min(max(dist, NEAREST), farthest(angle)), 1)]
    return out


def scene_field():
    pos = tune.read_positions()
    return {n: [round(v, 1) for v in polar(pos[n][0], pos[n][2])] for n in FIELDERS}


def read_log(path):
    return [json.loads(line) for line in open(path) if line.strip()]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", default=balance.DEFAULT_SIM)
    ap.add_argument("--trials", type=int, default=100)
    ap.add_argument("--matches", type=int, default=80, help="matches a cell in each trial")
    ap.add_argument("--overs", type=int, default=0)
    ap.add_argument("--seed", type=int, default=1, help="draws the moves")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--start", help="a JSON field {name: [angle, distance]} (the scene's by default)")
    ap.add_argument("--tuning", action="append", default=[], help="other scene values, as a file")
    ap.add_argument("--log", default="/dev/null", help="append every trial here (JSON lines)")
    ap.add_argument("--show", metavar="LOG", help="print the best fields of a log and stop")
    ap.add_argument("--top", type=int, default=5)
    ap.add_argument("--from-log", metavar="LOG", help="take the best field of a log")
    ap.add_argument("--trial", type=int, help="with --from-log: this trial, not the best")
    ap.add_argument("--tuning-out", help="write the field (--start or --from-log) as a tuning file")
    ap.add_argument("--write", action="store_true",
                    help="write the field (--start or --from-log) into the scene")
    a = ap.parse_args()

    if a.show:
        for t in sorted(read_log(a.show), key=lambda t: t["score"])[:a.top]:
            print(json.dumps(t))
        return 0
    field = scene_field()
    if a.start:
        field = json.load(open(a.start))
    if a.from_log:
        trials = read_log(a.from_log)
        if a.trial is not None:
            field = next(t for t in trials if t["trial"] == a.trial)["field"]
        else:
            field = min(trials, key=lambda t: t["score"])["field"]
    if a.tuning_out:
        with open(a.tuning_out, "w") as f:
            f.write(tuning_text(field))
    if a.write:
        # Fielders left where they stand keep their lines in the scene, turn included.
        here = scene_field()
        tune.write_scene(settings({n: v for n, v in field.items() if v != here[n]}))
        print(f"written into {tune.SCENE}")
    if a.tuning_out or a.write:
        return 0

    rng = random.Random(a.seed)
    best = None
    with open(a.log, "a") as log:
        for t in range(a.trials):
            trial = field if best is None else mutate(rng, best[1])
            score, gaps, report = evaluate(a, trial, 1)
            mark = ""
            if best is None or score < best[0]:
                best = (score, trial)
                mark = " best"
            line = {"trial": t, "score": round(score, 4),
                    "gaps": {k: round(v, 3) for k, v in gaps.items()}, **summary(report),
                    "field": trial}
            log.write(json.dumps(line) + "\n")
            log.flush()
            print(f"trial {t}: {score:.4f}{mark} gaps "
                  + " ".join(f"{k[0]}{100 * v:+.0f}" for k, v in gaps.items())
                  + f" chase {' '.join(str(round(100 * v)) for k, v in line['wins'].items() if k.startswith('Chase'))}"
                  + f" defend {' '.join(str(round(100 * v)) for k, v in line['wins'].items() if k.startswith('Defend'))}"
                  + f" compW {100 * line['computerW']:.0f}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
