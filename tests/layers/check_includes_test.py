#!/usr/bin/env python3
"""The include check, run on a small tree with a known set of faults: it must name each one
(file, line, what and whose) and nothing else, and fail."""
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
expected = [
    'src/engine/log.cpp:2: the engine may not include "app/sim/report.h" (app/ is the app\'s)',
    'src/engine/physics/world.h:8: the engine may not include "match/game_manager.h" '
    "(match/ is the game's)",
    'src/engine/physics/world.h:5: the engine may not include "../../match/innings_rules.h" '
    "(match/ is the game's)",
    'src/match/game_manager.h:2: the game may not include "app/store/store.h" (app/ is the app\'s)',
    "src/tools/: belongs to no layer",
]
run = subprocess.run([sys.executable, os.path.join(here, "check_includes.py"),
                      os.path.join(here, "fixture"), "engine=engine", "game=match,ball", "app=app"],
                     capture_output=True, text=True)
found = run.stdout.splitlines()
if run.returncode != 1 or sorted(found) != sorted(expected):
    print(f"exit {run.returncode}, expected 1")
    print("found:\n  " + "\n  ".join(found))
    print("expected:\n  " + "\n  ".join(expected))
    sys.exit(1)
