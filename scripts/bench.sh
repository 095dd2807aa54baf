#!/usr/bin/env bash
# Builds Quorvix and runs the benchmarks (not part of the test suite).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
for b in "$build"/bench/bin/bench_*; do
    "$b" -median 5
done
