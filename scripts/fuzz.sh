#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ with Clang into ./build-fuzz (or
# $QUORVIX_FUZZ_BUILD_DIR) and runs each for the given number of seconds
# (default 60):
#
#   scripts/fuzz.sh [SECONDS]
#
# Each target starts from a copy of its seed corpus (fuzz/corpus/<target>)
# in the build folder, which grows there; the repository's corpus is never
# written. Crashing inputs land in build-fuzz/findings/<target>/, the
# output of each run in build-fuzz/logs/<target>.log. Ends with exit code 1,
# naming the targets, when any target found a crash (or failed to run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz: seconds must be a whole number" >&2; exit 2 ;; esac
targets=(fuzz_unit_file fuzz_quantity fuzz_profile_file fuzz_rate_feed)

"$root/scripts/deps.sh" clang libclang-rt-14-dev
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUORVIX_FUZZ=ON -DBUILD_TESTING=OFF \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    rm -rf "$corpus"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    cp -R "$root/fuzz/corpus/$target/." "$corpus/"
    dict=()
    case "$target" in
        fuzz_unit_file) dict=(-dict="$root/fuzz/unit_file.dict") ;;
        fuzz_rate_feed) dict=(-dict="$root/fuzz/rate_feed.dict") ;;
    esac
    echo "fuzz: $target for ${seconds}s"
    if "$build/fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$corpus" \
        >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units' "$log" || true
    else
        failed+=("$target")
        echo "fuzz: $target found a crash; input in $findings/, output in $log" >&2
        grep -E -A3 '^(==[0-9]+==ERROR|property failed|.*runtime error|SUMMARY)' "$log" | head -n 20 >&2 || true
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: crashes found by: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz: no crashes"
