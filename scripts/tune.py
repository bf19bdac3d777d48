#!/usr/bin/env python3
"""Searches the scene values the game leaves to its scenes (boundary, field,
the ball's air resistance, the ground's bounce and friction, the target range,
the length and lines the computer bowls, the slowest ball, the computer
batsman's footwork, the ball's mass) for the balance goals, with the balance
report's figures, and writes the best values found into
assets/scenes/Cricket.toml.

  scripts/tune.py --trials 60 --matches 60            # random search, prints the best
  scripts/tune.py --trials 60 --write                 # ... and writes it into the scene
  scripts/tune.py --show-goals docs/balance.json      # how far a report is from the goals

Each trial plays the chase and the defence at every level (the two modes
whose role no toss decides) and the medium one-innings game, at the default
overs or at each of --overs (its score their sum); the simulators run in
parallel (--jobs, 6 by default). Trials are drawn from --seed, so the same
flags search the same values.
"""
import argparse
import functools
import json
import math
import os
import random
import re
import sys
import tomllib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import balance  # noqa: E402

SCENE = os.path.join(balance.ROOT, "assets", "scenes", "Cricket.toml")

# Where the striker stands: the field is scaled about him. The boundary is an ellipse about
# CENTRE (a circle when its radii along x and z are equal), and a fielder stands at least
# ROPE_GAP metres inside it.
STRIKER = (-0.3, 19.4)
CENTRE = (0.0, 10.0)
ROPE_GAP = 5.5
RING = ["FielderPoint", "FielderCover", "FielderMidOff", "FielderMidOn", "FielderMidwicket",
        "FielderSquareLeg"]
DEEP = ["FielderSlip", "FielderFineLeg", "FielderThirdMan"]

SLOWEST = "GameManager/GameManager.minInGameBallSpeed"
KMH_PER_MS = 3.6  # the speed read-out in km/h follows the ball's own speed
REACH = "Playerdata/BatControllerScript.boundaryPointX"
MASS = "Ball/RigidBody.mass"
# Every push on the ball is an impulse, so a heavier ball leaves the bat slower. To change that
# alone, the values that push it (the speed ranges) or that divide by its push (the spin and
# bounce scalars) follow its mass, as do the stumps it knocks over: the deliveries, bounces and
# throws stay what they were and only the bat's share of a hit shrinks. Each: (setting, power of
# the mass it goes with, whole number).
WITH_MASS = [
    ("GameManager/GameManager.maxInGameBallSpeed", 1, True),
    ("PracticePanel/CanvasManagerScript.minInGameBallSpeed", 1, True),
    ("PracticePanel/CanvasManagerScript.maxInGameBallSpeed", 1, True),
    ("Ball/BallControllerScript.spinScalar", 1, False),
    ("Ball/BallControllerScript.bounceScalar", -1, False),
] + [(f"Stump{i}/RigidBody.mass", 1, False) for i in (1, 2, 3)]

# name: (low, high, whole number), searched uniformly.
SPACE = {
    "Ball/RigidBody.drag": (0.0, 0.4, False),
    # A fielder sprints at 7 m/s or so; much slower would be walking to the ball.
    "Ball/BallControllerScript.FielderRunSpeed": (3.5, 7.0, False),
    # The window draws the rope where the scene's boundary is; beyond 73 m the advertising
    # boards would reach the stands.
    "Boundry/Collider.radius": (63.0, 72.0, False),
    "Ground/Collider.bounciness": (0.2, 0.5, False),
    "Ground/Collider.friction": (0.3, 1.0, False),
    "Ground/Collider.rollingFriction": (0.004, 0.06, False),
    "GameManager/GameManager.MaxTargetScore": (1, 12, True),
    # The slowest delivery in m/s (the meter's empty end, the computer's slowest draw): below
    # 28 (101 km/h) the quicks bowl at spinners' pace; the fastest stays at 42 (151 km/h). The
    # scene's value is this times the ball's mass.
    SLOWEST: (28, 38, True),
    # The ball's mass, the scene's unit being today's ball (see WITH_MASS).
    MASS: (1.0, 1.4, False),
    # How far either side of middle the computer batsman steps towards the ball's line.
    REACH: (0.0, 1.0, False),
    # Scales of the scene's own field about the striker: 1 leaves it where it stands; a
    # fielder never goes nearer the rope than ROPE_GAP.
    "ring": (0.5, 1.6, False),
    "deep": (0.6, 1.8, False),
    # The computer's pitch points: its window of lengths (minZValue to maxZValue, in drag units
    # of 5 cm) moved this far towards the striker, its width kept. 40 units either way keeps
    # the ball on the pitch.
    "length": (-40.0, 40.0, False),
    # Its lines: the window across the pitch (minXValue to maxXValue, drag units) narrowed or
    # widened about its centre by this factor, and its centre moved this far along x.
    "line": (0.0, 1.5, False),
    "line centre": (-6.0, 6.0, False),
}
# What the derived values above are when the scene is left as it stands.
UNCHANGED = {"ring": 1.0, "deep": 1.0, "length": 0.0, "line": 1.0, "line centre": 0.0}


def read_positions():
    """Each fielder's position in the scene file."""
    text = open(SCENE).read()
    out = {}
    for name in RING + DEEP:
        m = re.search(r'name = "%s"\n(?:[^\[]*\n)*?position = \[([^\]]*)\]' % name, text)
        out[name] = [float(v) for v in m.group(1).split(",")]
    return out


@functools.cache
def scene_objects():
    """The scene file's objects, read once: a run reads the scene before it writes it."""
    with open(SCENE, "rb") as f:
        return tomllib.load(f)["object"]


def scene_field(setting, default=None):
    """The number an "Object/Component.field" setting names in the scene file, found in the
    component's table or one of its groups (where set_in_scene writes it); `default` if the
    component leaves it out."""
    owner, field = setting.rsplit(".", 1)
    obj, _, comp = owner.partition("/")
    table = next(o for o in scene_objects() if o.get("name") == obj)[comp]
    for t in [table] + [g for g in table.values() if isinstance(g, dict)]:
        if field in t:
            return float(t[field])
    if default is None:
        raise SystemExit(f"tune: no {setting} in {SCENE}")
    return default


def read_boundary():
    """The boundary's radii along x and z in the scene file (radiusZ 0 or absent: round)."""
    radius = scene_field("Boundry/Collider.radius")
    return radius, scene_field("Boundry/Collider.radiusZ", 0.0) or radius


def read_window(axis):
    """The computer's window of pitch points along "X" (its lines) or "Z" (its lengths) in the
    scene file: (min, max) in drag units."""
    return (scene_field(f"GameManager/GameManager.min{axis}Value"),
            scene_field(f"GameManager/GameManager.max{axis}Value"))


def window_settings(axis, centre_shift, width_scale=1.0, digits=2):
    """The computer's window along `axis` moved by `centre_shift` and scaled about its centre,
    to `digits` decimals; nothing when it stays as the scene has it."""
    if centre_shift == 0 and width_scale == 1.0:
        return []
    lo, hi = read_window(axis)
    mid, half = (lo + hi) / 2 + centre_shift, (hi - lo) / 2 * width_scale
    return [f"GameManager/GameManager.min{axis}Value={mid - half:.{digits}f}",
            f"GameManager/GameManager.max{axis}Value={mid + half:.{digits}f}"]


def scene_values():
    """What the searched values not read from the scene file's fields directly are now."""
    mass = scene_field(MASS)
    return dict(UNCHANGED, **{REACH: scene_field(REACH), MASS: mass,
                              SLOWEST: round(scene_field(SLOWEST) / mass)})


def mass_settings(mass, slowest):
    """The settings of a ball of this mass whose slowest delivery is `slowest` m/s: the slowest
    speed always, the mass and what follows it (WITH_MASS) when the mass is not the scene's."""
    scene_mass = scene_field(MASS)
    sets = [f"{SLOWEST}={round(slowest * mass)}"]
    if mass == scene_mass:
        return sets
    sets.append(f"{MASS}={round(mass, 3):g}")
    for key, power, whole in WITH_MASS:
        v = scene_field(key) * (mass / scene_mass) ** power
        sets.append(f"{key}={round(v)}" if whole else f"{key}={v:.4g}")
    return sets


def rope_distance(angle, radius, radius_z=None):
    """How far from the striker, along the line at `angle` (0 straight back past the bowler,
    + to the leg side), the ellipse of these radii about CENTRE lies."""
    rz = radius if radius_z is None else radius_z
    a = math.radians(angle)
    ux, uz = math.sin(a) / radius, -math.cos(a) / rz
    ox, oz = (STRIKER[0] - CENTRE[0]) / radius, (STRIKER[1] - CENTRE[1]) / rz
    qa = ux * ux + uz * uz
    b = ox * ux + oz * uz
    return (-b + math.sqrt(b * b - qa * (ox * ox + oz * oz - 1))) / qa


def inside_rope(x, z, radius, radius_z=None):
    """Pulls a point back towards the striker until it stands ROPE_GAP inside the boundary."""
    rz = radius if radius_z is None else radius_z
    for _ in range(60):
        if ((x - CENTRE[0]) / (radius - ROPE_GAP)) ** 2 + \
                ((z - CENTRE[1]) / (rz - ROPE_GAP)) ** 2 <= 1:
            break
        x = STRIKER[0] + 0.98 * (x - STRIKER[0])
        z = STRIKER[1] + 0.98 * (z - STRIKER[1])
    return x, z


def field_settings(ring, deep, radius, positions, radius_z=None):
    sets = []
    for group, k in ((RING, ring), (DEEP, deep)):
        for name in group:
            x, y, z = positions[name]
            nx, nz = inside_rope(STRIKER[0] + k * (x - STRIKER[0]),
                                 STRIKER[1] + k * (z - STRIKER[1]), radius, radius_z)
            sets.append(f"{name}.position=[{nx:.1f}, {y:g}, {nz:.1f}]")
    return sets


def settings_of(values, positions):
    """The scene settings of a full set of searched values (every key of SPACE)."""
    sets = []
    for key, v in values.items():
        if key in UNCHANGED or key in (MASS, SLOWEST):
            continue
        sets.append(f"{key}={v:.0f}" if SPACE[key][2] else f"{key}={round(v, 3):g}")
    # A drawn radius is along x; an oval scene keeps its radius along z, a round one stays round.
    radius = values["Boundry/Collider.radius"]
    scene_radius, scene_radius_z = read_boundary()
    radius_z = values.get("Boundry/Collider.radiusZ",
                          radius if scene_radius_z == scene_radius else scene_radius_z)
    slowest = values[SLOWEST]
    sets.append(f"GameManager/GameManager.minRealWorldBallSpeed={slowest * KMH_PER_MS:.0f}")
    sets += mass_settings(values[MASS], slowest)
    # the debug reach marker spans the footwork
    sets.append(f"Playerdata/BatControllerScript.batsmanReachXSize={2 * values[REACH]:.3g}")
    sets += window_settings("Z", values["length"], digits=0)
    sets += window_settings("X", values["line centre"], values["line"])
    return sets + field_settings(values["ring"], values["deep"], radius, positions, radius_z)


def draw(rng):
    out = {}
    for key, (lo, hi, whole) in SPACE.items():
        out[key] = rng.randint(lo, hi) if whole else rng.uniform(lo, hi)
    return out


def miss(value, lo=None, hi=None):
    """How far a figure lies outside [lo, hi], 0 inside."""
    if value is None:
        return 1.0
    if lo is not None and value < lo:
        return lo - value
    if hi is not None and value > hi:
        return value - hi
    return 0.0


def goal_misses(report):
    """Each goal's shortfall, named; figures as fractions, balls and metres scaled down."""
    m = {}
    for w in report["winRates"]:
        r = w["winRate"]
        key = f"win {w['modeName']} {w['role']} {w['level']}"
        if w["level"] == "Easy":
            m[key] = miss(r, lo=0.70)
        elif w["level"] == "Medium":
            m[key] = miss(r, 0.40, 0.60)
        else:
            m[key] = miss(r, hi=0.30)
    for b in report["batting"]:
        if b["level"] != "Medium":
            continue
        s, side = b["shares"], b["side"]
        m[f"{side} wickets/legal"] = miss(b["wicketsPerLegalBall"], hi=0.08) * 3
        m[f"{side} median innings"] = miss(b["medianInningsLegalBalls"], lo=8) / 10
        m[f"{side} dots"] = miss(s["dot"], 0.25, 0.50)
        m[f"{side} 1s and 2s"] = miss(s["1"] + s["2"], lo=0.20)
        m[f"{side} fours"] = miss(s["4"], 0.06, 0.20)
        m[f"{side} sixes"] = miss(s["6"], hi=0.10)
        m[f"{side} boundary runs"] = miss(b["boundaryShareOfRuns"], hi=0.75)
        c = b["sixCarry"]
        m[f"{side} six carry"] = miss(c["median"] if c else None, 65, 100) / 50 if c else 0
    for f in report.get("fixedShots", []):
        if f["aboveVaried"] is not None:
            m[f"shot {f['shot']} {f['level']}"] = miss(f["aboveVaried"], hi=0.10)
    return m


def score(report):
    return sum(v * v for v in goal_misses(report).values())


def trial_report(sim, sets, matches, seed, jobs, overs=0):
    extra = []
    for s in sets:
        extra += ["--set", s]
    return balance.balance(sim, overs, matches, 0.7, seed, extra, jobs, shots=False,
                           modes=[2, 3, 4])


# ---- writing into the scene ----

def set_in_scene(text, setting):
    """The scene text with one "Object/Component.field=value" setting written in."""
    path, value = setting.split("=", 1)
    owner, field = path.rsplit(".", 1)
    obj, _, comp = owner.partition("/")
    m = re.search(r'\[\[object\]\]\nname = "%s"\n' % re.escape(obj), text)
    if not m:
        raise SystemExit(f"tune: no object {obj} in {SCENE}")
    start = m.end()
    nxt = text.find("\n[[object]]", start)
    end = len(text) if nxt < 0 else nxt
    block = text[start:end]
    if comp:
        h = re.search(r"^  \[object\.%s(\.[^\]]*)?\]\n" % re.escape(comp), block, re.M)
        if not h:
            raise SystemExit(f"tune: object {obj} has no {comp} in {SCENE}")
        # The field may sit in the component's table or in one of its groups, and ends
        # where another component's table begins.
        other = re.compile(r"^  \[object\.(?!%s[.\]])" % re.escape(comp), re.M).search(block, h.end())
        limit = other.start() if other else len(block)
        pat = re.compile(r"^(  %s = ).*$" % re.escape(field), re.M)
        f = pat.search(block, h.start(), limit)
        if f:
            block = block[:f.start()] + f.group(1) + value + block[f.end():]
        else:
            block = block[:h.end()] + f"  {field} = {value}\n" + block[h.end():]
    else:
        pat = re.compile(r"^(%s = ).*$" % re.escape(field), re.M)
        f = pat.search(block)
        block = block[:f.start()] + f.group(1) + value + block[f.end():]
    return text[:start] + block + text[end:]


def write_scene(sets):
    text = open(SCENE).read()
    for s in sets:
        text = set_in_scene(text, s)
    tmp = SCENE + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, SCENE)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", default=balance.DEFAULT_SIM)
    ap.add_argument("--trials", type=int, default=40)
    ap.add_argument("--matches", type=int, default=60, help="matches a cell in each trial")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--start", help="a JSON file of values to begin from and search around")
    ap.add_argument("--spread", type=float, default=1.0,
                    help="search this fraction of each range around --start")
    ap.add_argument("--write", action="store_true", help="write the best values into the scene")
    ap.add_argument("--best", default="/dev/null", help="keep the best values here (JSON)")
    ap.add_argument("--show-goals", metavar="REPORT", help="print a report's misses and stop")
    ap.add_argument("--overs", type=int, nargs="+", default=[0], choices=range(6),
                    help="the menu's overs indexes a trial plays; its score is their sum")
    ap.add_argument("--keep", action="append", default=[], metavar="GOAL",
                    help="a goal (as --show-goals names it) that the best trial must meet")
    a = ap.parse_args()

    if a.show_goals:
        report = json.load(open(a.show_goals))
        for k, v in goal_misses(report).items():
            print(f"{'ok  ' if v == 0 else 'MISS'} {k}: {v:.3f}")
        print(f"score {score(report):.4f}")
        return 0

    rng = random.Random(a.seed)
    positions = read_positions()
    start = json.load(open(a.start)) if a.start else None
    if start:
        # A start written before a value was searched leaves it as the scene has it.
        start = dict(scene_values(), **start)
    best = None
    for t in range(a.trials):
        values = draw(rng)
        if start:
            for k, (lo, hi, whole) in SPACE.items():
                span = (hi - lo) * a.spread / 2
                v = start[k] + rng.uniform(-span, span)
                v = min(max(v, lo), hi)
                values[k] = round(v) if whole else v
        if t == 0 and start:
            values = {k: start[k] for k in SPACE}
        sets = settings_of(values, positions)
        reports = [trial_report(a.sim, sets, a.matches, a.seed, a.jobs, overs)
                   for overs in a.overs]
        s = sum(score(r) for r in reports)
        misses = [goal_misses(r) for r in reports]
        unknown = [g for g in a.keep if g not in misses[0]]
        if unknown:
            raise SystemExit(f"tune: --keep {unknown[0]}: no such goal (see --show-goals)")
        kept = all(m[g] == 0 for m in misses for g in a.keep)
        mark = "" if kept else " (misses a kept goal)"
        if kept and (best is None or s < best[0]):
            best = (s, values, sets)
            mark = " best"
            with open(a.best, "w") as f:
                json.dump(values, f, indent=1, sort_keys=True)
        print(f"trial {t}: score {s:.4f}{mark}  " +
              " ".join(f"{k.split('.')[-1]}={v:.3g}" for k, v in values.items()), flush=True)
    if best is None:
        print("no trial met every kept goal")
        return 1
    print("best:", best[0])
    for s in best[2]:
        print("  --set", s)
    if a.write:
        write_scene(best[2])
        print(f"written into {SCENE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
