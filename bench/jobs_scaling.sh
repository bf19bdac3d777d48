#!/usr/bin/env bash
# How onewicket-sim --jobs scales: the same full matches played by one process and by N,
# as simulated seconds per wall-clock second, and the ratio speed(N) / (N x speed(1)),
# whose target is 0.8 or more. Two loads: the match mix (every mode, level and role, a run of
# matches each, as a tuning sweep plays them) and one long run of one mode (as the tuner's
# single question does). Meaningful only on a machine with N idle cores.
#
#   bench/jobs_scaling.sh [SIM] [N]    SIM: build-release/src/app/onewicket-sim, N: nproc
set -euo pipefail
sim=${1:-build-release/src/app/onewicket-sim}
n=${2:-$(nproc)}
[ -x "$sim" ] || { echo "jobs_scaling.sh: no simulator at $sim (build it first)" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Simulated seconds of every match in the JSON reports given.
simulated() {
  python3 -c 'import json,sys; print(sum(m["simulatedSeconds"] for f in sys.argv[1:] for m in json.load(open(f))["matches"]))' "$@"
}

# speed LABEL JOBS COMMAND-PREFIX...: runs the load, prints simulated/wall seconds.
mix() {
  local jobs=$1 i=0
  for mode in 0 1 2 3 4 5; do for level in 0 1 2; do for role in bat bowl; do
    "$sim" --mode "$mode" --difficulty "$level" --role "$role" --seed 1 \
      --matches $((4 * n)) --jobs "$jobs" --json >"$scratch/mix.$jobs.$i.json"
    i=$((i + 1))
  done; done; done
}
long() {
  "$sim" --mode 5 --matches $((20 * n)) --jobs "$1" --json >"$scratch/long.$1.json"
}

speed() {
  local load=$1 jobs=$2 t0 t1
  rm -f "$scratch/$load.$jobs."*json
  t0=$(date +%s%N)
  "$load" "$jobs"
  t1=$(date +%s%N)
  awk -v s="$(simulated "$scratch/$load.$jobs."*json)" -v ns=$((t1 - t0)) 'BEGIN {print s / (ns / 1e9)}'
}

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs"
status=0
for load in mix long; do
  one=$(speed "$load" 1)
  many=$(speed "$load" "$n")
  ratio=$(awk -v a="$many" -v b="$one" -v n="$n" 'BEGIN {printf "%.2f", a / (n * b)}')
  printf '%-5s --jobs 1: %8.0f x real time  --jobs %d: %9.0f x real time  ratio %s (target >= 0.8)\n' \
    "$load" "$one" "$n" "$many" "$ratio"
  awk -v r="$ratio" 'BEGIN {exit !(r >= 0.8)}' || status=1
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
