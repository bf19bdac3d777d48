#!/usr/bin/env python3
"""The balance report: plays many matches with onewicket-sim's bots and says how
the game plays at a bot skill: the win rate of every mode, level and role the
bot actually played, what each ball brought for each batting side, how long
innings last, how runs are made and wickets fall, how far sixes carry, and
whether one shot played every ball beats the bot's varied shots.

  scripts/balance.py --matches 300 --overs 0 --json docs/balance.json --svg docs/balance.svg
  scripts/balance.py --set "Boundry/Collider.radius=72" --tuning my.toml

Matches run in parallel, one simulator process per cell (--jobs, 6 by default).
The same flags give the same report.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_SIM = os.path.join(ROOT, "build", "src", "app", "onewicket-sim")

MODES = {1: "Quick innings", 2: "One innings", 3: "Chase", 4: "Defend", 5: "Full match"}
LEVELS = ["Easy", "Medium", "Hard"]
# The wishes worth asking for: the chase always bats and the defence always bowls.
WISHES = {1: ["bat", "bowl"], 2: ["bat", "bowl"], 3: ["bat"], 4: ["bowl"], 5: ["bat", "bowl"]}
OUTCOMES = ["dot", "1", "2", "3", "4", "6", "wicket", "wide", "no-ball"]
SHOTS = ["straight drive", "off drive", "cover drive", "square cut", "on drive",
         "midwicket flick", "pull", "leg glance"]
# The fixed shots are tried in the chase, where the bot always bats.
SHOT_MODE = 3


class SimFailed(Exception):
    pass


def run_sim(sim, args):
    p = subprocess.run([sim, "--json"] + args, capture_output=True, text=True)
    # Status 1 is a match that did not finish: it is counted, not fatal.
    if p.returncode not in (0, 1):
        raise SimFailed(f"{' '.join(args)}: {p.stderr.strip()}")
    return json.loads(p.stdout)


def outcome_of(ball):
    if ball["wickets"] > 0:
        return "wicket"
    if ball["extras"]["wides"] > 0:
        return "wide"
    if ball["extras"]["noBalls"] > 0:
        return "no-ball"
    if ball["sixes"] > 0:
        return "6"
    if ball["fours"] > 0:
        return "4"
    ran = ball["ran"]
    return "dot" if ran == 0 else str(min(ran, 3))


def player_won(match):
    verdict = (match.get("result") or {}).get("verdict", "")
    if "WIN" in verdict:
        return True
    if "LOSE" in verdict:
        return False
    return None


class Tally:
    """Counts that add up across runs; rates are worked out at the end."""

    def __init__(self):
        self.played = self.wins = self.unfinished = 0
        self.outcomes = {o: 0 for o in OUTCOMES}
        self.innings_lengths = []
        self.runs = self.boundary_runs = 0
        self.dismissals = {}
        self.carries = []

    def add_match(self, match):
        self.played += 1
        if not match["finished"]:
            self.unfinished += 1
        if player_won(match):
            self.wins += 1

    def add_innings(self, innings):
        legal = 0
        for b in innings["balls"]:
            o = outcome_of(b)
            self.outcomes[o] += 1
            if b["extras"]["wides"] == 0 and b["extras"]["noBalls"] == 0:
                legal += 1
            if b["dismissal"]:
                self.dismissals[b["dismissal"]] = self.dismissals.get(b["dismissal"], 0) + 1
            if b["sixes"] > 0 and b.get("carry") is not None:
                self.carries.append(b["carry"])
        t = innings["totals"]
        self.innings_lengths.append(legal)
        self.runs += t["runs"]
        self.boundary_runs += 4 * t["fours"] + 6 * t["sixes"]

    def summary(self):
        balls = sum(self.outcomes.values())
        legal = balls - self.outcomes["wide"] - self.outcomes["no-ball"]
        share = {o: (n / balls if balls else 0) for o, n in self.outcomes.items()}
        lengths = self.innings_lengths
        return {
            "played": self.played,
            "wins": self.wins,
            "winRate": self.wins / self.played if self.played else None,
            "unfinished": self.unfinished,
            "balls": balls,
            "legalBalls": legal,
            "shares": share,
            "wicketsPerLegalBall": self.outcomes["wicket"] / legal if legal else None,
            "innings": len(lengths),
            "medianInningsLegalBalls": statistics.median(lengths) if lengths else None,
            "inningsLegalBallsQuartiles": quartiles(lengths),
            "runs": self.runs,
            "boundaryShareOfRuns": self.boundary_runs / self.runs if self.runs else None,
            "dismissals": dict(sorted(self.dismissals.items())),
            "sixCarry": carry_summary(self.carries),
        }


def quartiles(values):
    if len(values) < 2:
        return None
    q = statistics.quantiles(values, n=4)
    return [q[0], q[2]]


def carry_summary(carries):
    if not carries:
        return None
    return {"count": len(carries), "min": min(carries), "median": statistics.median(carries),
            "max": max(carries)}


def cell_args(mode, level, wish, overs, matches, skill, seed, extra):
    return ["--mode", str(mode), "--difficulty", str(level), "--role", wish,
            "--overs", str(overs), "--matches", str(matches), "--bot-skill", f"{skill}",
            "--seed", str(seed), "--jobs", "1"] + extra


def play_cells(sim, cells, jobs):
    """cells: list of (key, args); returns {key: parsed report}."""
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {key: pool.submit(run_sim, sim, args) for key, args in cells}
        return {key: f.result() for key, f in futures.items()}


def balance(sim, overs, matches, skill, seed, extra, jobs, shots=True, modes=None, levels=None):
    modes = modes or list(MODES)
    levels = levels if levels is not None else [0, 1, 2]
    cells = []
    for m in modes:
        for lv in levels:
            for wish in WISHES[m]:
                cells.append((("match", m, lv, wish),
                              cell_args(m, lv, wish, overs, matches, skill, seed, extra)))
    if shots:
        for lv in levels:
            for lofted in (False, True):
                for s in SHOTS:
                    name = ("lofted " if lofted else "") + s
                    cells.append((("shot", lv, name),
                                  cell_args(SHOT_MODE, lv, "bat", overs, matches, skill, seed,
                                            extra + ["--shot", name])))
    results = play_cells(sim, cells, jobs)

    by_role = {}   # (mode, level, role) -> Tally
    by_side = {}   # (level, side) -> Tally of the innings that side batted
    for key, report in results.items():
        if key[0] != "match":
            continue
        _, m, lv, _ = key
        for match in report["matches"]:
            role = "bat" if match["playerBatsFirst"] else "bowl"
            by_role.setdefault((m, lv, role), Tally()).add_match(match)
            for inn in match["innings"]:
                side = "player" if inn["playerBats"] else "computer"
                by_side.setdefault((lv, side), Tally()).add_innings(inn)

    out = {
        "settings": {"overs": overs, "matchesPerCell": matches, "botSkill": skill, "seed": seed,
                     "sceneSettings": extra},
        "winRates": [],
        "batting": [],
        "fixedShots": [],
    }
    for (m, lv, role), t in sorted(by_role.items()):
        s = t.summary()
        out["winRates"].append({"mode": m, "modeName": MODES[m], "level": LEVELS[lv],
                                "role": role, "played": s["played"], "wins": s["wins"],
                                "winRate": s["winRate"], "unfinished": s["unfinished"]})
    for (lv, side), t in sorted(by_side.items()):
        s = t.summary()
        del s["played"], s["wins"], s["winRate"], s["unfinished"]
        out["batting"].append({"level": LEVELS[lv], "side": side, **s})
    if shots:
        for lv in levels:
            varied = by_role.get((SHOT_MODE, lv, "bat"))
            varied_rate = varied.summary()["winRate"] if varied else None
            for lofted in (False, True):
                for s in SHOTS:
                    name = ("lofted " if lofted else "") + s
                    t = Tally()
                    for match in results[("shot", lv, name)]["matches"]:
                        t.add_match(match)
                        for inn in match["innings"]:
                            if inn["playerBats"]:
                                t.add_innings(inn)
                    su = t.summary()
                    scoring = 1 - su["shares"]["dot"] - su["shares"]["wicket"]
                    out["fixedShots"].append({
                        "level": LEVELS[lv], "shot": name, "winRate": su["winRate"],
                        "variedWinRate": varied_rate,
                        "aboveVaried": (su["winRate"] - varied_rate)
                        if varied_rate is not None else None,
                        "scoringShare": scoring, "wicketShare": su["shares"]["wicket"],
                        "runsPerBall": su["runs"] / su["balls"] if su["balls"] else 0})
    return out


def pct(v):
    return "   -" if v is None else f"{100 * v:4.0f}"


def text_table(report):
    st = report["settings"]
    lines = [f"Balance at bot skill {st['botSkill']}, overs index {st['overs']}, "
             f"{st['matchesPerCell']} matches a cell, seed {st['seed']}"
             + (f", scene settings {' '.join(st['sceneSettings'])}" if st["sceneSettings"] else ""),
             "", "Win rate of the player's side (%), by the role actually played:",
             f"{'mode':<16}{'role':<6}{'Easy':>6}{'Medium':>8}{'Hard':>6}   matches"]
    rows = {}
    for w in report["winRates"]:
        rows.setdefault((w["mode"], w["role"]), {})[w["level"]] = w
    for (m, role), cells in sorted(rows.items()):
        n = "/".join(str(cells[lv]["played"]) if lv in cells else "-" for lv in LEVELS)
        lines.append(f"{MODES[m]:<16}{role:<6}"
                     + "".join(f"{pct(cells[lv]['winRate'] if lv in cells else None):>{w}}"
                               for lv, w in zip(LEVELS, (6, 8, 6)))
                     + f"   {n}")
    lines += ["", "Each ball, by batting side (% of deliveries):",
              f"{'level':<8}{'side':<10}" + "".join(f"{o:>8}" for o in OUTCOMES)
              + f"{'W/legal':>9}{'median':>8}{'bdry%':>7}"]
    for b in report["batting"]:
        lines.append(f"{b['level']:<8}{b['side']:<10}"
                     + "".join(f"{100 * b['shares'][o]:8.1f}" for o in OUTCOMES)
                     + f"{pct(b['wicketsPerLegalBall']):>9}"
                     + f"{b['medianInningsLegalBalls'] or 0:8.1f}"
                     + f"{pct(b['boundaryShareOfRuns']):>7}")
    lines += ["", "Dismissals and six carries (m) by batting side:"]
    for b in report["batting"]:
        c = b["sixCarry"]
        carry = (f"sixes carry {c['min']:.0f} / {c['median']:.0f} / {c['max']:.0f} "
                 f"(min / median / max of {c['count']})") if c else "no sixes"
        kinds = ", ".join(f"{k} {v}" for k, v in b["dismissals"].items()) or "none"
        lines.append(f"  {b['level']:<7}{b['side']:<9} out: {kinds}; {carry}")
    if report["fixedShots"]:
        lines += ["", f"One shot every ball in the {MODES[SHOT_MODE].lower()}, win rate (%) "
                  "against the varied bot's, and what it brings:",
                  f"{'shot':<24}" + "".join(f"{lv:>8}" for lv in LEVELS)
                  + f"{'score%':>8}{'out%':>6}  (at Medium)"]
        shots = {}
        for f in report["fixedShots"]:
            shots.setdefault(f["shot"], {})[f["level"]] = f
        varied = {f["level"]: f["variedWinRate"] for f in report["fixedShots"]}
        lines.append(f"{'(varied shots)':<24}" + "".join(f"{pct(varied.get(lv)):>8}"
                                                          for lv in LEVELS))
        for name, cells in shots.items():
            med = cells.get("Medium") or next(iter(cells.values()))
            lines.append(f"{name:<24}" + "".join(
                f"{pct(cells[lv]['winRate'] if lv in cells else None):>8}" for lv in LEVELS)
                + f"{100 * med['scoringShare']:8.1f}{100 * med['wicketShare']:6.1f}")
        best = max(report["fixedShots"], key=lambda f: f["aboveVaried"] or -9)
        lines.append(f"Best fixed shot: {best['shot']} at {best['level']}, "
                     f"{100 * best['aboveVaried']:+.0f} points on the varied bot")
    return "\n".join(lines) + "\n"


# ---- the picture ----

COLOURS = {"Easy": "#4caf50", "Medium": "#ff9800", "Hard": "#e53935",
           "dot": "#9e9e9e", "1": "#90caf9", "2": "#42a5f5", "3": "#1565c0", "4": "#66bb6a",
           "6": "#2e7d32", "wicket": "#e53935", "wide": "#ffb300", "no-ball": "#8d6e63"}


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;")


def svg_charts(report):
    w, h = 900, 560
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
           f'viewBox="0 0 {w} {h}" font-family="sans-serif" font-size="12">',
           f'<rect width="{w}" height="{h}" fill="white"/>']
    st = report["settings"]
    out.append(f'<text x="10" y="20" font-size="14" font-weight="bold">Win rate by level '
               f'(bot skill {st["botSkill"]}, overs index {st["overs"]}, '
               f'{st["matchesPerCell"]} matches a cell)</text>')
    rows = {}
    for r in report["winRates"]:
        rows.setdefault((r["mode"], r["role"]), {})[r["level"]] = r["winRate"]
    left, top, cw, ch = 50, 40, 820, 200
    groups = sorted(rows)
    gw = cw / max(len(groups), 1)
    for pct_line in (0, 30, 50, 70, 100):
        y = top + ch - ch * pct_line / 100
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + cw}" y2="{y:.1f}" '
                   f'stroke="#ddd"/><text x="{left - 6}" y="{y + 4:.1f}" '
                   f'text-anchor="end">{pct_line}%</text>')
    for i, key in enumerate(groups):
        x0 = left + i * gw + gw * 0.1
        bw = gw * 0.8 / 3
        for j, lv in enumerate(LEVELS):
            v = rows[key].get(lv)
            if v is None:
                continue
            bh = ch * v
            out.append(f'<rect x="{x0 + j * bw:.1f}" y="{top + ch - bh:.1f}" width="{bw - 1:.1f}"'
                       f' height="{bh:.1f}" fill="{COLOURS[lv]}"/>')
        out.append(f'<text x="{x0 + gw * 0.4:.1f}" y="{top + ch + 14}" text-anchor="middle">'
                   f'{esc(MODES[key[0]])}</text><text x="{x0 + gw * 0.4:.1f}" '
                   f'y="{top + ch + 28}" text-anchor="middle">{key[1]}</text>')
    for j, lv in enumerate(LEVELS):
        out.append(f'<rect x="{left + 10 + j * 80}" y="{top - 2}" width="10" height="10" '
                   f'fill="{COLOURS[lv]}"/><text x="{left + 24 + j * 80}" y="{top + 7}">{lv}'
                   f'</text>')

    top2 = 320
    out.append(f'<text x="10" y="{top2 - 12}" font-size="14" font-weight="bold">'
               'Each ball by batting side (share of deliveries)</text>')
    bars = report["batting"]
    bh = min(26, 200 / max(len(bars), 1))
    for i, b in enumerate(bars):
        y = top2 + i * (bh + 4)
        out.append(f'<text x="{left + 100}" y="{y + bh * 0.7:.1f}" text-anchor="end">'
                   f'{b["level"]} {b["side"]}</text>')
        x = left + 110
        for o in OUTCOMES:
            bw = 640 * b["shares"][o]
            if bw <= 0:
                continue
            out.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{bw:.1f}" height="{bh:.1f}" '
                       f'fill="{COLOURS[o]}"/>')
            if bw > 22:
                out.append(f'<text x="{x + bw / 2:.1f}" y="{y + bh * 0.7:.1f}" '
                           f'text-anchor="middle" fill="white">{100 * b["shares"][o]:.0f}</text>')
            x += bw
    ly = top2 + len(bars) * (bh + 4) + 10
    for j, o in enumerate(OUTCOMES):
        out.append(f'<rect x="{left + 110 + j * 70}" y="{ly}" width="10" height="10" '
                   f'fill="{COLOURS[o]}"/><text x="{left + 124 + j * 70}" y="{ly + 9}">{o}'
                   f'</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def scene_flags(sets, tunings, assets=None):
    extra = ["--assets", assets] if assets else []
    for t in tunings:
        extra += ["--tuning", t]
    for s in sets:
        extra += ["--set", s]
    return extra


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", default=DEFAULT_SIM, help="the onewicket-sim program")
    ap.add_argument("--matches", type=int, default=300, help="matches a cell")
    ap.add_argument("--overs", type=int, default=0, help="the menu's overs index")
    ap.add_argument("--bot-skill", type=float, default=0.7)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6, help="simulators at once")
    ap.add_argument("--no-shots", action="store_true", help="leave out the fixed-shot runs")
    ap.add_argument("--modes", type=int, nargs="+", choices=list(MODES),
                    help="only these modes (all by default)")
    ap.add_argument("--levels", type=int, nargs="+", choices=[0, 1, 2],
                    help="only these levels (all by default)")
    ap.add_argument("--set", action="append", default=[], help="a scene value, as the simulator")
    ap.add_argument("--tuning", action="append", default=[], help="a tuning file")
    ap.add_argument("--assets", help="another assets folder, as the simulator")
    ap.add_argument("--json", help="write the report as JSON here")
    ap.add_argument("--svg", help="write the charts here")
    a = ap.parse_args()
    if a.modes and not a.no_shots and SHOT_MODE not in a.modes:
        a.modes.append(SHOT_MODE)  # the fixed shots are weighed against the varied chase
    try:
        report = balance(a.sim, a.overs, a.matches, a.bot_skill, a.seed,
                         scene_flags(a.set, a.tuning, a.assets), a.jobs, shots=not a.no_shots,
                         modes=a.modes, levels=a.levels)
    except SimFailed as e:
        print(f"balance: {e}", file=sys.stderr)
        return 2
    sys.stdout.write(text_table(report))
    if a.json:
        with open(a.json, "w") as f:
            json.dump(report, f, indent=1, sort_keys=True)
            f.write("\n")
    if a.svg:
        with open(a.svg, "w") as f:
            f.write(svg_charts(report))
    return 0


if __name__ == "__main__":
    sys.exit(main())
