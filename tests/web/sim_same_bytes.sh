#!/usr/bin/env bash
# The simulator built for WebAssembly, run by Node, writes the same JSON as
# the native build for the same flags: the web game plays the same rules.
#   sim_same_bytes.sh NATIVE_SIM WASM_SIM_JS ASSETS_DIR
set -euo pipefail
native="$1" wasm="$2" assets="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cases=(
  "--mode 0 --seed 3"
  "--mode 1 --seed 11 --role bowl"
  "--mode 3 --seed 559 --difficulty 2"
  "--mode 4 --seed 21 --difficulty 0 --bot-skill 0.4"
  "--mode 5 --seed 7 --matches 2"
)
status=0
for c in "${cases[@]}"; do
  # shellcheck disable=SC2086
  "$native" $c --json --assets "$assets" >"$out/native.json"
  # shellcheck disable=SC2086
  node --no-experimental-fetch "$wasm" $c --json --assets "$assets" >"$out/wasm.json"
  if [ ! -s "$out/native.json" ]; then
    echo "FAIL $c: the native simulator wrote nothing"; status=1
  elif cmp -s "$out/native.json" "$out/wasm.json"; then
    echo "ok   $c ($(wc -c <"$out/native.json") bytes)"
  else
    echo "FAIL $c: the WebAssembly simulator's JSON differs:"
    diff "$out/native.json" "$out/wasm.json" | head -20
    status=1
  fi
done
exit $status
