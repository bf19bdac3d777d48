#!/usr/bin/env bash
# The programs built for WebAssembly, run by Node, write the same bytes as the
# native builds: the simulator's JSON for several seeds and modes (the web game
# plays the same rules), the record book of a store each wrote, read by both
# (the web game keeps its matches with its own SQLite), number_text's table (the project's floating-point
# std::to_chars for emscripten's libc++ against the native library's) and float_math's (the float
# functions, one implementation in both). The seeds are also played with ground and ball values
# that once parted the builds by a last bit in a bat's angle, so that agreement is not luck.
#   same_bytes.sh NATIVE_BUILD_DIR WASM_BUILD_DIR ASSETS_DIR
set -euo pipefail
native="$1" wasm="$2" assets="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cases=(
  "number_text"
  "float_math"
  "sim --mode 0 --seed 3"
  "sim --mode 1 --seed 11 --role bowl"
  "sim --mode 3 --seed 559 --difficulty 2"
  "sim --mode 4 --seed 21 --difficulty 0 --bot-skill 0.4"
  "sim --mode 5 --seed 7 --matches 2"
  "sim --mode 4 --seed 21 --difficulty 0 --bot-skill 0.4 --set Ground/Collider.friction=0.85"
  "sim --mode 4 --seed 21 --difficulty 0 --bot-skill 0.4 --set Ball/Collider.rollingFriction=0.006"
  "sim --mode 3 --seed 559 --difficulty 2 --set Ball/RigidBody.drag=0.13"
  "sim --mode 3 --seed 559 --difficulty 2 --set Ground/Collider.rollingFriction=0.03"
  "sim --mode 5 --seed 7 --matches 2 --set Ball/RigidBody.drag=0.16"
  "sim --mode 5 --seed 7 --matches 2 --set Ground/Collider.bounciness=0.3"
)
status=0
for c in "${cases[@]}"; do
  read -r program args <<<"$c"
  case "$program" in
    sim) n="$native/src/app/onewicket-sim" w="$wasm/src/app/onewicket-sim.js" args="$args --json --assets $assets" ;;
    *) n="$native/tests/web/$program" w="$wasm/tests/web/$program.js" ;;
  esac
  # shellcheck disable=SC2086
  "$n" $args >"$out/native"
  # shellcheck disable=SC2086
  node --no-experimental-fetch "$w" $args >"$out/wasm"
  if [ ! -s "$out/native" ]; then
    echo "FAIL $c: the native program wrote nothing"; status=1
  elif cmp -s "$out/native" "$out/wasm"; then
    echo "ok   $c ($(wc -c <"$out/native") bytes)"
  else
    echo "FAIL $c: the WebAssembly build's output differs:"
    diff "$out/native" "$out/wasm" | head -20
    status=1
  fi
done

sim() {  # native|wasm ARGS...
  local which="$1"; shift
  if [ "$which" = native ]; then
    "$native/src/app/onewicket-sim" "$@"
  else
    node --no-experimental-fetch "$wasm/src/app/onewicket-sim.js" "$@"
  fi
}
for writer in native wasm; do
  dir="$out/records-$writer"
  sim "$writer" --mode 3 --seed 5 --matches 2 --assets "$assets" --record "$dir" >/dev/null
  sim native --records "$dir" --json >"$out/native"
  sim wasm --records "$dir" --json >"$out/wasm"
  if ! grep -q '"matches": 2,' "$out/native"; then
    echo "FAIL store written by the $writer simulator: the two matches were not read back"; status=1
  elif cmp -s "$out/native" "$out/wasm"; then
    echo "ok   store written by the $writer simulator, read by both ($(wc -c <"$out/native") bytes)"
  else
    echo "FAIL store written by the $writer simulator: the two read it differently:"
    diff "$out/native" "$out/wasm" | head -20
    status=1
  fi
done
exit $status
