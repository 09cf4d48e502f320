#!/usr/bin/env bash
# Start-up of the editor against a bare Qt window of the editor's size, both built in the same
# run, on a private X server:
# - instructions from launch to the first window exposed and painted, counted by callgrind
#   (the program ends there, see quitwhenshown.cpp); the count is the same from run to run and
#   does not depend on the machine's load, so it compares across commits; with the functions
#   of highest inclusive cost of each program;
# - time to a mapped window and resident memory after a second of idling, in alternating
#   rounds (median).
# Both programs are started once before anything is measured, so that each finds its settings
# and caches as on any later start.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [TOP]
#   RUNS rounds of time and memory (15; 0 counts instructions only), TOP functions listed (25).
#   With STARTUP_PROFILES=DIR the two callgrind profiles are kept there (bare.cg, editor.cg).
set -euo pipefail
build=${1:-build}
runs=${2:-15}
top=${3:-25}
cd "$(dirname "$0")/.."
cmake --build "$build" --target qevoltrek barewindow startwatch quitwhenshown sheets >/dev/null
for tool in valgrind callgrind_annotate Xvfb; do
  command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

bare=("$build/bench/barewindow")
editor=("$build/bin/qevoltrek")
hook=$(realpath "$build/bench/libquitwhenshown.so")

home=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
Xvfb -displayfd 4 -screen 0 1280x1024x24 -noreset -nolisten tcp 4>"$home/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$home/display" ] && break; sleep 0.05; done
[ -s "$home/display" ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
# The same surroundings for both programs and for every run.
for v in $(env | sed -n 's/^\(\(QT\|XDG\)_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$v"; done
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export DISPLAY=":$(cat "$home/display")" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8

"$build/bench/startwatch" 1000 "${bare[@]}" >/dev/null
"$build/bench/startwatch" 1000 "${editor[@]}" >/dev/null

# Instructions of the whole process (every thread), launch to the first window shown.
count() { # NAME PROGRAM...
  local name=$1
  shift
  LD_PRELOAD="$hook" valgrind --tool=callgrind --callgrind-out-file="$home/$name.cg" \
    "$@" >/dev/null 2>"$home/$name.log" || { cat "$home/$name.log" >&2; exit 1; }
  sed -n 's/^summary: *//p' "$home/$name.cg"
}
# The functions of highest inclusive cost, in millions of instructions (without the process's
# own entry points, the functions that callgrind cannot name and those it counts twice).
costs() { # NAME
  callgrind_annotate --inclusive=yes "$home/$1.cg" 2>/dev/null |
    awk -v top="$top" '/^-+$/ {rule++; next}
      rule >= 4 && NF >= 3 && $1 ~ /^[0-9,]+$/ && $2 ~ /^\(/ && n < top {
        gsub(",", "", $1); $2 = ""; line = $0; sub(/^[0-9]+ +/, "", line)
        sub(/ \[[^]]*\]$/, "", line); sub(/^[^:(]*:/, "", line)
        if (line ~ /^0x[0-9a-f]+$|below main|^__libc_start|^_start$|^_dl_start/) next
        # Recursion makes callgrind count some functions more than once: above the total.
        if (total == "") total = $1 + 0; else if ($1 + 0 > total || seen[line]++) next
        if (length(line) > 110) line = substr(line, 1, 107) "..."
        printf "  %8.1f M  %s\n", $1 / 1e6, line; n++ }'
}
bare_ir=$(count bare "${bare[@]}")
editor_ir=$(count editor "${editor[@]}")
if [ -n "${STARTUP_PROFILES:-}" ]; then
  mkdir -p "$STARTUP_PROFILES" && cp "$home/bare.cg" "$home/editor.cg" "$STARTUP_PROFILES/"
fi
printf 'start-up instructions (callgrind):  bare %.1f M, editor %.1f M, ratio %.2f (goal 1.15)\n' \
  "$(awk "BEGIN {print $bare_ir / 1e6}")" "$(awk "BEGIN {print $editor_ir / 1e6}")" \
  "$(awk "BEGIN {print $editor_ir / $bare_ir}")"
echo
echo "highest inclusive costs, bare window:"
costs bare
echo
echo "highest inclusive costs, editor:"
costs editor
[ "$runs" -gt 0 ] || exit 0

bare_rounds=()
editor_rounds=()
for _ in $(seq "$runs"); do
  bare_rounds+=("$("$build/bench/startwatch" 1000 "${bare[@]}")")
  editor_rounds+=("$("$build/bench/startwatch" 1000 "${editor[@]}")")
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
bare_ms=$(printf '%s\n' "${bare_rounds[@]}" | cut -d' ' -f1 | median)
bare_kib=$(printf '%s\n' "${bare_rounds[@]}" | cut -d' ' -f2 | median)
editor_ms=$(printf '%s\n' "${editor_rounds[@]}" | cut -d' ' -f1 | median)
editor_kib=$(printf '%s\n' "${editor_rounds[@]}" | cut -d' ' -f2 | median)
echo
echo "start to mapped window (median of $runs): bare ${bare_ms} ms, editor ${editor_ms} ms," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $editor_ms / $bare_ms}") (budget 1.30, goal 1.10)"
echo "idle resident memory (median):           bare ${bare_kib} KiB, editor ${editor_kib} KiB," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $editor_kib / $bare_kib}") (budget 1.50, goal 1.20)"
