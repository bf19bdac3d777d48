#!/usr/bin/env python3
"""Fails on an include that reaches up a layer.

    check_includes.py ROOT LAYER=FOLDER[,FOLDER...] ...

Layers are given lowest first; each may include its own folders and those of the layers
below it. Every .cpp and .h under ROOT/src is read, and each finding printed as
`src/FILE:LINE: ...`. A folder of src/ that belongs to no layer is a finding too, so a new
one joins the table (and its library's include path) before it grows includes.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    root = argv[1]
    rank, layer_of = {}, {}
    for i, layer in enumerate(argv[2:]):
        name, _, folders = layer.partition("=")
        rank[name] = i
        for folder in folders.split(","):
            layer_of[folder] = name

    findings = []
    src = os.path.join(root, "src")
    for folder in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, folder)):
            continue
        if folder not in layer_of:
            findings.append(f"src/{folder}/: belongs to no layer")
            continue
        layer = layer_of[folder]
        for d, _, names in sorted(os.walk(os.path.join(src, folder))):
            for n in sorted(names):
                if n.endswith((".cpp", ".h")):
                    findings += check_file(os.path.join(d, n), src, layer, rank, layer_of)
    for f in findings:
        print(f)
    return 1 if findings else 0


def check_file(path, src, layer, rank, layer_of):
    shown = os.path.relpath(path, os.path.dirname(src))
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m[1]
            if target.startswith("."):  # spelled from the file's own folder
                resolved = os.path.relpath(os.path.normpath(os.path.join(os.path.dirname(path), target)), src)
                folder = resolved.split(os.sep)[0]
            elif "/" in target:
                folder = target.split("/")[0]
            else:
                continue  # beside the file, or a library's own header
            other = layer_of.get(folder)
            if other is not None and rank[other] > rank[layer]:
                found.append(f'{shown}:{number}: the {layer} may not include "{target}" '
                             f"({folder}/ is the {other}'s)")
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv))
