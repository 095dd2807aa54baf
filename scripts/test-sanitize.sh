#!/usr/bin/env bash
# Builds Quorvix with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-sanitize (or $QUORVIX_SANITIZE_BUILD_DIR) and runs the whole test
# suite there. Any sanitizer report fails the test that caused it: ASan and
# LeakSanitizer end the process with an error, UBSan aborts on the first
# finding. Leaks that Qt and the libraries below it keep until exit are
# suppressed by scripts/lsan.supp, which names none of our code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVIX_SANITIZE=ON \
    -DQUORVIX_WARNINGS_AS_ERRORS="${QUORVIX_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 1200
