#!/usr/bin/env python3
"""Writes a tuning file for an oval boundary with the scene's field following it:
the boundary's radius along x (square of the wicket) and along z (straight),
and every fielder moved along his line from the striker so that he stands as
far inside the new rope as he stands inside the scene's.

  scripts/oval_field.py --radius 64.8 --radius-z 80 > oval.toml
  scripts/balance.py --no-shots --matches 60 --tuning oval.toml

The same radii give the same file.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import field_search  # noqa: E402
import tune  # noqa: E402


def oval_field(radius, radius_z, positions, scene_radii):
    """{fielder: (x, z)} on the new rope's lines, each as far inside it as in the scene."""
    out = {}
    for name in field_search.FIELDERS:
        x, _, z = positions[name]
        angle, dist = field_search.polar(x, z)
        gap = tune.rope_distance(angle, *scene_radii) - dist
        out[name] = field_search.place(angle, tune.rope_distance(angle, radius, radius_z) - gap)
    return out


def tuning_text(radius, radius_z, field, note=""):
    lines = [f"# {line}" for line in note.splitlines()]
    lines += ['["Boundry/Collider"]', f"radius = {radius:g}", f"radiusZ = {radius_z:g}", ""]
    for name, (x, z) in field.items():
        lines += [f'["{name}"]', f"position = [{x:.1f}, 0, {z:.1f}]", ""]
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--radius", type=float, required=True, help="along x, square of the wicket")
    ap.add_argument("--radius-z", type=float, required=True, help="along z, straight")
    ap.add_argument("--note", default="", help="comment lines for the file's head")
    ap.add_argument("--out", help="write here instead of printing")
    a = ap.parse_args()
    if a.radius <= 0 or a.radius_z <= 0:
        ap.error("radii must be more than 0")
    field = oval_field(a.radius, a.radius_z, tune.read_positions(), tune.read_boundary())
    text = tuning_text(a.radius, a.radius_z, field, a.note)
    if a.out:
        with open(a.out, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
