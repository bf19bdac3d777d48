#!/usr/bin/env bash
# Installs what is missing, builds in Release, runs every benchmark and measures
# what a benchmark loop cannot (start-up, peak memory, sizes, instruction
# counts), then prints one table of every figure against its target and writes
# bench/results/latest.json. (Named bench.sh because bench/ is the benchmarks' folder.)
#
#   ./bench.sh              everything
#   ./bench.sh --callgrind  only the instruction counts (valgrind; noise-free): the
#                           live-delivery frame, every kind of match frame, each
#                           beside bare Bullet, to bench/results/callgrind.json
#
# The exit status is 1 when any figure misses its target.
set -euo pipefail
cd "$(dirname "$0")"
only_callgrind=0
case "${1:-}" in
  --callgrind) only_callgrind=1 ;;
  "") ;;
  *) echo "usage: $0 [--callgrind]" >&2; exit 2 ;;
esac

./scripts/install-deps
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DOWC_TESTS=OFF >/dev/null
cmake --build build-release -j"$jobs"
mkdir -p bench/results
bin=build-release/src/app
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
extra=()  # "name value" pairs for the report

# The smallest of the numbers on stdin: on a shared machine other work only adds time.
fastest() { sort -g | head -1; }
# Peak resident memory in MB of a command, from /usr/bin/time -v.
peak_mb() {
  /usr/bin/time -v "$@" >/dev/null 2>"$scratch/time" || {
    echo "bench.sh: failed: $*" >&2; tail -5 "$scratch/time" >&2; return 1; }
  awk -F: '/Maximum resident set size/ {printf "%.1f\n", $2/1024}' "$scratch/time"
}

# Instruction counts: a fixed number of live frames, and of bare Bullet frames
# on the same states, with collection on for those alone (see bench/cricket_frame.cpp);
# then every frame of the match mix by kind, live and bare (bench/match_frames.cpp),
# the runs side by side.
if command -v valgrind >/dev/null; then
  count=600
  for what in frame bare; do
    key=callgrind_frame_ir
    [ "$what" = bare ] && key=callgrind_bare_frame_ir
    OWC_CALLGRIND=$what OWC_CALLGRIND_COUNT=$count valgrind --tool=callgrind \
      --collect-atstart=no --callgrind-out-file="$scratch/cg.$what" \
      build-release/bench/cricket_frame >/dev/null 2>"$scratch/cg.$what.log"
    ir=$(awk '/^summary:/ {print $2}' "$scratch/cg.$what")
    extra+=("$key $((ir / count))")
  done
  runs=()
  for kind in menu wait runup flight afterhit cutscene; do
    for what in frame bare; do
      [ "$kind" = menu ] && [ "$what" = bare ] && continue
      tag="$kind.$what"
      OWC_CALLGRIND=$what OWC_CALLGRIND_KIND=$kind valgrind --tool=callgrind \
        --collect-atstart=no --callgrind-out-file="$scratch/cg.$tag" \
        build-release/bench/match_frames >"$scratch/cg.$tag.out" 2>"$scratch/cg.$tag.log" &
      runs+=("$tag")
    done
  done
  wait
  for tag in "${runs[@]}"; do
    kind=${tag%.*}
    what=${tag#*.}
    frames=$(awk '/^measured/ {print $2}' "$scratch/cg.$tag.out")
    ir=$(awk '/^summary:/ {print $2}' "$scratch/cg.$tag")
    [ -n "$frames" ] && [ "$frames" -gt 0 ] || { echo "bench.sh: no $kind frames measured" >&2; exit 1; }
    suffix=ir
    [ "$what" = bare ] && suffix=bare_ir
    extra+=("callgrind_${kind}_$suffix $((ir / frames))")
    [ "$what" = frame ] && extra+=("callgrind_${kind}_frames $frames")
  done
fi

# Ball tracking and the replay's recorder (bench/replay_recorder.cpp): instructions a
# live-delivery frame gains from them, the same frames with tracking off, on, and on with
# the recorder (target: the recorder adds at most 2%), and the recorder's memory (1 MB).
if command -v valgrind >/dev/null && [ -x build-release/bench/replay_recorder ]; then
  for what in off tracking recording; do
    OWC_CALLGRIND=$what OWC_CALLGRIND_COUNT=600 valgrind --tool=callgrind --collect-atstart=no \
      --callgrind-out-file="$scratch/cg.replay.$what" build-release/bench/replay_recorder \
      >"$scratch/replay.$what.out" 2>/dev/null
    extra+=("replay_${what}_frame_ir $(( $(awk '/^summary:/ {print $2}' "$scratch/cg.replay.$what") / 600 ))")
  done
  bytes=$(sed -n 's/.*recorder \([0-9]*\) bytes.*/\1/p' "$scratch/replay.recording.out")
  extra+=("replay_recorder_kb $((bytes / 1024))")
  printf '%s\n' "${extra[@]}" | awk '
    /^replay_off_frame_ir/ {off = $2} /^replay_tracking_frame_ir/ {on = $2}
    /^replay_recording_frame_ir/ {rec = $2} /^replay_recorder_kb/ {kb = $2}
    END {
      share = (rec - on) / on * 100
      printf "replay: frame %d Ir, %d with tracking, %d with the recorder too: recorder +%.2f%% (<= 2%%: %s), tracking +%.2f%%; recorder %d KB (<= 1024: %s)\n",
        off, on, rec, share, share <= 2 ? "ok" : "MISSED", (on - off) / off * 100, kb, kb <= 1024 ? "ok" : "MISSED"
    }'
fi

results=()
if [ "$only_callgrind" = 0 ]; then
  for exe in build-release/bench/*; do
    [ -x "$exe" ] && [ -f "$exe" ] || continue
    name=$(basename "$exe")
    out="bench/results/$name.json"
    # The table takes each benchmark's fastest repetition (scripts/bench_report.py).
    "$exe" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true \
      --benchmark_out="$out" --benchmark_out_format=json
    results+=("$out")
  done

  if [ -x "$bin/onewicket" ]; then
    # Process start to the first menu frame drawn offscreen and written out.
    for _ in 1 2 3 4 5; do
      t0=$(date +%s%N)
      "$bin/onewicket" --screenshot "$scratch/menu.png" --seconds 0 >/dev/null
      echo $((($(date +%s%N) - t0) / 1000000))
    done | fastest >"$scratch/first"
    extra+=("first_menu_frame_ms $(cat "$scratch/first")")
    extra+=("game_peak_mb $(peak_mb "$bin/onewicket" --screenshot "$scratch/match.png" \
      --mode 2 --bat --overs 50 --seconds 30)")
  fi

  if [ -x "$bin/onewicket-sim" ]; then
    # Memory stays flat however many matches: a long run with the JSON report.
    extra+=("sim_peak_mb $(peak_mb "$bin/onewicket-sim" --matches 100000 --json)")
    # --jobs: the same matches of the mix (every mode, level and role in turn) on one process
    # and on one per core, simulated seconds (from the report) per wall-clock second. Played 1, N, N, 1 and each side's
    # runs added up: a virtual machine's cores run faster for a while after they idled
    # (measured here: one process 0.90 s idle, 1.24-1.41 s after a busy spell), and the
    # order shares that drift between the sides instead of crediting it all to one.
    n=$jobs
    matches=$((36 * n))
    declare -A simulated=([one]=0 [many]=0) wall=([one]=0 [many]=0)
    for label in one many many one; do
      j=1
      [ "$label" = many ] && j=$n
      t0=$(date +%s%N)
      "$bin/onewicket-sim" --mix --matches "$matches" --json --jobs "$j" >"$scratch/jobs.json"
      t1=$(date +%s%N)
      s=$(python3 -c 'import json,sys; print(sum(m["simulatedSeconds"] for m in json.load(open(sys.argv[1]))["matches"]))' "$scratch/jobs.json")
      simulated[$label]=$(awk -v a="${simulated[$label]}" -v b="$s" 'BEGIN {print a + b}')
      wall[$label]=$((wall[$label] + t1 - t0))
    done
    for label in one many; do
      extra+=("sim_speed_${label} $(awk -v s="${simulated[$label]}" -v ns="${wall[$label]}" 'BEGIN {print s / (ns / 1e9)}')")
    done
    extra+=("sim_jobs $n")
  fi

  # What an install holds: the stripped programs and the assets folder.
  total=0
  for exe in onewicket onewicket-sim; do
    [ -x "$bin/$exe" ] || continue
    strip -o "$scratch/$exe.stripped" "$bin/$exe"
    total=$((total + $(stat -c %s "$scratch/$exe.stripped")))
  done
  assets=$(du -sb assets | cut -f1)
  extra+=("binaries_mb $(awk -v b=$total 'BEGIN {print b / 1048576}')")
  extra+=("assets_mb $(awk -v b="$assets" 'BEGIN {print b / 1048576}')")
  extra+=("install_mb $(awk -v b=$((total + assets)) 'BEGIN {print b / 1048576}')")
fi

# The web version: its download, gzipped as a server sends it, and the page in
# headless Chromium (software rendering): start to the first menu frame, and
# frames per second over a live ball.
if [ "$only_callgrind" = 0 ]; then
  ./scripts/web-build --target site >/dev/null
  gz=0
  for f in build-web/site/onewicket.*.js build-web/site/onewicket.*.wasm build-web/site/onewicket.*.data; do
    gz=$((gz + $(gzip -9c "$f" | wc -c)))
  done
  extra+=("web_download_gzip_mb $(awk -v b=$gz 'BEGIN {print b / 1048576}')")
  while read -r name value; do
    extra+=("$name $value")
  done < <(OWC_NODE_MODULES="$(tests/web/node-modules)" node bench/web_page.mjs build-web/site)
fi

printf '%s\n' "${extra[@]}" | python3 -c '
import json, sys
figures = {}
for line in sys.stdin:
    if line.strip():
        name, value = line.split()
        figures[name] = float(value)
json.dump({"figures": figures}, open(sys.argv[1], "w"), indent=1)
' bench/results/extra.json
report=bench/results/latest.json
[ "$only_callgrind" = 1 ] && report=bench/results/callgrind.json
# Exits non-zero when a figure misses its target (or, in a full run, was not measured).
mode=--full
[ "$only_callgrind" = 1 ] && mode=--callgrind
python3 scripts/bench_report.py "$mode" "$report" bench/results/extra.json "${results[@]}"
