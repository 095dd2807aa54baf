#!/usr/bin/env bash
# Time from starting the window program to its main window being mapped on
# a virtual X server (Xvfb), with the shipped catalogue and an empty home:
#
#   bench/window_start.sh [quorvix] [runs]
#
# Prints each run's time and the median, in milliseconds, for the program
# and for the floor: a Qt window with one label (bench/empty_window.cpp,
# built with the benchmarks), which shows what Qt, the X server and the
# machine take before the program does anything of its own. Needs Xvfb and
# xdotool (apt-get install xvfb xdotool). Run it on a quiet machine: the
# figure is wall time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
program="${1:-$build/bin/quorvix}"
floor="$build/bench/bin/empty_window"
runs="${2:-11}"
work="$(mktemp -d)"
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

# Starts the program runs times and prints the median time to mapped.
measure() {
    local program="$1" name="$2" times=() run home start pid end ms median
    for run in $(seq "$runs"); do
        home="$work/home-$name-$run"
        mkdir -p "$home"
        start=$(date +%s%N)
        HOME="$home" XDG_RUNTIME_DIR="$home" "$program" >/dev/null 2>&1 &
        pid=$!
        # xdotool's own --sync waits half a second between looks.
        until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || { echo "$name ended before its window showed" >&2; exit 1; }
            sleep 0.002
        done
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        times+=("$ms")
        echo "$name run $run: $ms ms"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    echo "$name: median $median ms to mapped over $runs runs"
}

measure "$floor" "empty Qt window"
measure "$program" "$(basename "$program")"
