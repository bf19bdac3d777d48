#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every benchmark; the
# results go to the terminal and, as JSON, to bench/results/latest.json.
# (Named bench.sh because bench/ is the benchmarks' folder.)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DOWC_TESTS=OFF >/dev/null
cmake --build build-release -j"$jobs"
mkdir -p bench/results
results=()
for exe in build-release/bench/*; do
  [ -x "$exe" ] && [ -f "$exe" ] || continue
  name=$(basename "$exe")
  out="bench/results/$name.json"
  "$exe" --benchmark_out="$out" --benchmark_out_format=json
  results+=("$out")
done
python3 - "${results[@]}" <<'PY'
import json, sys
merged = {"benchmarks": []}
for path in sys.argv[1:]:
    with open(path) as f:
        doc = json.load(f)
    merged.setdefault("context", doc.get("context"))
    merged["benchmarks"] += doc.get("benchmarks", [])
with open("bench/results/latest.json", "w") as f:
    json.dump(merged, f, indent=1)
print("wrote bench/results/latest.json")
PY
