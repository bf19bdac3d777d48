#!/usr/bin/env python3
"""Gathers the web page's static files into one folder: the linked game
(JS, wasm, data) under names that carry their content hash, the page, the
app manifest, the icons and the service worker that caches them all."""
import argparse
import hashlib
import json
import os
import pathlib
import re
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import icons  # noqa: E402

ICONS = [("icon-192.png", 192, False), ("icon-512.png", 512, False),
         ("icon-maskable-512.png", 512, True)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True, help="folder holding onewicket.js/.wasm/.data")
    ap.add_argument("--shell", required=True, help="the page's templates")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    build, shell, out = map(pathlib.Path, (args.build, args.shell, args.out))

    out.mkdir(parents=True, exist_ok=True)
    for old in out.iterdir():
        if old.is_file():
            old.unlink()

    game = {}
    package = (build / "onewicket.data").read_bytes()
    for kind in ("js", "wasm", "data"):
        data = (build / f"onewicket.{kind}").read_bytes()
        if kind == "js":
            # The linker names the data package with a random id; naming it by its
            # contents keeps the same sources giving the same files.
            data = re.sub(rb'"package_uuid":"[0-9a-f-]+"',
                          b'"package_uuid":"' + hashlib.sha256(package).hexdigest()[:32].encode() + b'"',
                          data)
        digest = hashlib.sha256(data).hexdigest()
        name = f"onewicket.{digest[:12]}.{kind}"
        (out / name).write_bytes(data)
        game[kind] = {"url": name, "size": len(data), "sha256": digest}

    for name, size, maskable in ICONS:
        (out / name).write_bytes(icons.icon_png(size, maskable))
    shutil.copyfile(shell / "manifest.webmanifest", out / "manifest.webmanifest")

    page = (shell / "index.html").read_text().replace("@GAME_FILES@", json.dumps(game))
    (out / "index.html").write_text(page)

    # The worker's cache is named by everything it holds, so any change makes
    # a new worker that fetches the new files and drops the old cache.
    cached = ["./", "index.html", "manifest.webmanifest"] + [n for n, _, _ in ICONS] + \
             [g["url"] for g in game.values()]
    version = hashlib.sha256()
    for name in cached[1:]:
        version.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (shell / "sw.js").read_text() \
        .replace("@CACHE_NAME@", "onewicket-" + version.hexdigest()[:16]) \
        .replace("@CACHED_FILES@", json.dumps(cached))
    (out / "sw.js").write_text(worker)
    os.utime(out, None)
    print(f"web page: {out}")


if __name__ == "__main__":
    main()
