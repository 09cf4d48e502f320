#!/usr/bin/env bash
# Start-up time to a mapped window and idle resident memory of the editor, against a bare
# Qt window built in the same run, measured side by side (alternating) on a private X server.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
cd "$(dirname "$0")/.."
cmake --build "$build" --target qevoltrek barewindow startwatch sheets >/dev/null

home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
Xvfb -displayfd 4 -screen 0 1280x1024x24 -noreset -nolisten tcp 4>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$home/display")" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8
unset XDG_CONFIG_HOME

bare=()
editor=()
for _ in $(seq "$runs"); do
  bare+=("$("$build/bench/startwatch" 1000 "$build/bench/barewindow")")
  editor+=("$("$build/bench/startwatch" 1000 "$build/bin/qevoltrek")")
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
bare_ms=$(printf '%s\n' "${bare[@]}" | cut -d' ' -f1 | median)
bare_kib=$(printf '%s\n' "${bare[@]}" | cut -d' ' -f2 | median)
editor_ms=$(printf '%s\n' "${editor[@]}" | cut -d' ' -f1 | median)
editor_kib=$(printf '%s\n' "${editor[@]}" | cut -d' ' -f2 | median)
echo "start to mapped window (median of $runs): bare ${bare_ms} ms, editor ${editor_ms} ms," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $editor_ms / $bare_ms}") (budget 1.30)"
echo "idle resident memory (median):           bare ${bare_kib} KiB, editor ${editor_kib} KiB," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $editor_kib / $bare_kib}") (budget 1.50)"
