#!/usr/bin/env bash
# How onewicket-sim --jobs scales: the same full matches played by one process and by N,
# as simulated seconds per wall-clock second, and the ratio speed(N) / (N x speed(1)),
# whose target is 0.8 or more. Two loads: the match mix (`--mix`: every mode, level and role
# in turn, two matches a worker of each) and one long run of one mode (as the tuner's single
# question does). Meaningful only on a machine with N idle cores; on a shared one the
# third figure says what it could give at that moment: the same matches split between N
# separate --jobs 1 processes started at once (no workers, no hand-out, no ordering), the
# ceiling --jobs N can be held to. Each load is measured in the order 1, N, ceiling, N, 1, each
# with the processor time it took (more with N than with 1 is the workers' own cost), and the
# ratio is taken from the means of the two 1s and the two Ns: this virtual machine's cores run
# faster for a while after they idled (one process here: 0.90 s idle, 1.24-1.41 s after a
# busy spell), and the order shares that drift between the sides.
#
#   bench/jobs_scaling.sh [SIM] [N] [ROUNDS]    SIM: build-release/src/app/onewicket-sim,
#                                               N: nproc, ROUNDS: 1 (the loads played again)
set -euo pipefail
sim=${1:-build-release/src/app/onewicket-sim}
n=${2:-$(nproc)}
rounds=${3:-1}
[ -x "$sim" ] || { echo "jobs_scaling.sh: no simulator at $sim (build it first)" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Simulated seconds of every match in the JSON reports given.
simulated() {
  python3 -c 'import json,sys; print(sum(m["simulatedSeconds"] for f in sys.argv[1:] for m in json.load(open(f))["matches"]))' "$@"
}

# play TAG JOBS SPLIT FLAGS...: MATCHES matches from seed 1 with FLAGS, by one process with
# --jobs JOBS, or (SPLIT > 1) by SPLIT processes with --jobs 1 at once, a share each.
play() {
  local tag=$1 jobs=$2 split=$3 matches=$4
  shift 4
  if [ "$split" -le 1 ]; then
    "$sim" "$@" --seed 1 --matches "$matches" --jobs "$jobs" --json >"$scratch/$tag.json"
    return
  fi
  local k share=$(((matches + split - 1) / split)) pids=()
  for ((k = 0; k * share < matches; k++)); do
    local count=$((matches - k * share < share ? matches - k * share : share))
    "$sim" "$@" --seed $((1 + k * share)) --matches "$count" --jobs 1 --json \
      >"$scratch/$tag.$k.json" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
}

# LOAD JOBS SPLIT: the load, played as `play` does.
mix() {
  play mix "$1" "$2" $((36 * 2 * n)) --mix
}
long() {
  play long "$1" "$2" $((20 * n)) --mode 5
}

# speed LOAD JOBS SPLIT: simulated seconds per wall second, and the processor seconds every
# process of the load used (the simulator's workers included: each waits for its own).
speed() {
  local t0 t1
  rm -f "$scratch/"*.json
  t0=$(date +%s%N)
  "$1" "$2" "$3"
  t1=$(date +%s%N)
  awk -v s="$(simulated "$scratch/"*.json)" -v ns=$((t1 - t0)) 'BEGIN {printf "%s ", s / (ns / 1e9)}'
  # The second line of `times`: user and system time of the children, as 1m2.345s (into a
  # file: in a pipe or $(...) it would be a fresh process's, with no children yet).
  times >"$scratch/times"
  awk 'NR == 2 {t = 0; for (i = 1; i <= 2; i++) {split($i, p, /[ms]/); t += p[1] * 60 + p[2]}; print t}' \
    "$scratch/times"
}

ratio() { awk -v a="$1" -v b="$2" -v n="$n" 'BEGIN {printf "%.2f", a / (n * b)}'; }

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the runs"
status=0
for ((round = 1; round <= rounds; round++)); do
  for load in mix long; do
    read -r one cpuOne < <(speed "$load" 1 1)
    read -r many cpuMany < <(speed "$load" "$n" 1)
    read -r ceiling cpuCeiling < <(speed "$load" 1 "$n")
    read -r again cpuAgain < <(speed "$load" "$n" 1)
    read -r last cpuLast < <(speed "$load" 1 1)
    oneMean=$(awk -v a="$one" -v b="$last" 'BEGIN {print (a + b) / 2}')
    manyMean=$(awk -v a="$many" -v b="$again" 'BEGIN {print (a + b) / 2}')
    printf '%-5s --jobs 1:   %6.0f and %6.0f x real time                          %6.1f and %.1f processor s\n' \
      "$load" "$one" "$last" "$cpuOne" "$cpuLast"
    printf '      --jobs %-3d %6.0f and %6.0f, ratio of the means %s (target >= 0.8) %6.1f and %.1f\n' \
      "$n" "$many" "$again" "$(ratio "$manyMean" "$oneMean")" "$cpuMany" "$cpuAgain"
    printf '      %3d at once: %6.0f, ratio %s (what the machine gave)                 %6.1f\n' \
      "$n" "$ceiling" "$(ratio "$ceiling" "$oneMean")" "$cpuCeiling"
    awk -v r="$(ratio "$manyMean" "$oneMean")" 'BEGIN {exit !(r >= 0.8)}' || status=1
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
