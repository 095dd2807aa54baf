#!/usr/bin/env bash
# Side by side with GNU units, for the same conversions:
#   - one conversion per process, quorvix-cli '5 ft' m against units -t '5 ft' m:
#     callgrind instructions, median wall time of $RUNS runs, maximum resident
#     size (/usr/bin/time);
#   - batch throughput: $LINES conversions through quorvix-cli --batch
#     (QUANTITY<TAB>TARGET lines) against units -t reading the same
#     conversions as "You have:"/"You want:" line pairs on standard input.
# Usage: bench/compare_gnu_units.sh [path/to/quorvix-cli]
#        (default: build/bin/quorvix-cli; RUNS=21, LINES=10000)
# Needs the bench-only packages units, valgrind and time (installed through
# scripts/deps.sh unless QUORVIX_SKIP_DEPS is set). Not part of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build/bin/quorvix-cli}"
runs="${RUNS:-21}"
lines="${LINES:-10000}"
[ -n "${QUORVIX_SKIP_DEPS:-}" ] || "$root/scripts/deps.sh" units valgrind time >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Instructions of one run, as callgrind counts them.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# Median wall time in milliseconds of $runs runs; standard input from $1.
median_ms() {
    local input="$1"
    shift
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" <"$input" >/dev/null
        end=$(date +%s%N)
        echo $(((end - start) / 1000))
    done | sort -n | awk '{t[NR] = $1} END {printf "%.2f", t[int((NR + 1) / 2)] / 1000}'
}

# Maximum resident size in KiB.
max_rss_kb() {
    local input="$1"
    shift
    /usr/bin/time -f %M -o "$work/rss" "$@" <"$input" >/dev/null
    tail -1 "$work/rss"
}

row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

: >"$work/empty"
echo "quorvix-cli: $cli"
echo "units: $(units --version | head -1) with $(readlink -f /usr/share/units/definitions.units)"
echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "output: quorvix-cli '5 ft' m -> $("$cli" '5 ft' m), units -t '5 ft' m -> $(units -t '5 ft' m)"
echo
echo "One conversion per process ($runs runs for the median):"
row "program" "instructions" "median wall ms" "max resident KiB" "command"
row "---" "---" "---" "---" "---"
row quorvix-cli "$(instructions "$cli" '5 ft' m)" "$(median_ms "$work/empty" "$cli" '5 ft' m)" \
    "$(max_rss_kb "$work/empty" "$cli" '5 ft' m)" "quorvix-cli '5 ft' m"
row units "$(instructions units -t '5 ft' m)" "$(median_ms "$work/empty" units -t '5 ft' m)" \
    "$(max_rss_kb "$work/empty" units -t '5 ft' m)" "units -t '5 ft' m"

# The same ten conversions over and over, in both programs' input forms.
conversions=('5 ft' m '1 kg' lb '3 mi' km '12 in' cm '1 acre' m2 '1 l' ml '1 lb' oz '1 yd' ft
             '2 hour' min '1 day' hour)
: >"$work/quorvix.in"
: >"$work/units.in"
for ((i = 0; i < lines; i += 10)); do
    for ((c = 0; c < ${#conversions[@]}; c += 2)); do
        printf '%s\t%s\n' "${conversions[c]}" "${conversions[c + 1]}" >>"$work/quorvix.in"
        printf '%s\n%s\n' "${conversions[c]}" "${conversions[c + 1]}" >>"$work/units.in"
    done
done
quorvix_out=$("$cli" --batch <"$work/quorvix.in" | grep -vc '^error' || true)
units_out=$(units -t <"$work/units.in" | grep -vc 'error\|Unknown' || true)
echo
echo "Batch: $lines conversions ($quorvix_out and $units_out results without an error), median of $runs runs:"
row "program" "instructions" "median wall ms" "conversions per second" "command"
row "---" "---" "---" "---" "---"
t=$(median_ms "$work/quorvix.in" "$cli" --batch)
row quorvix-cli "$(instructions "$cli" --batch <"$work/quorvix.in")" "$t" \
    "$(awk -v n="$lines" -v t="$t" 'BEGIN {printf "%.0f", n / t * 1000}')" "quorvix-cli --batch <lines"
t=$(median_ms "$work/units.in" units -t)
row units "$(instructions units -t <"$work/units.in")" "$t" \
    "$(awk -v n="$lines" -v t="$t" 'BEGIN {printf "%.0f", n / t * 1000}')" "units -t <pairs"
