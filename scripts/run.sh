#!/usr/bin/env bash
# Builds Quorvix and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ -x "$build/bin/quorvix" ]; then
    exec "$build/bin/quorvix" "$@"
fi
# Until the window exists: show the converter at work on the command line.
"$build/bin/quorvix-cli" --from ft '5 ft 3 in' cm
exec "$build/bin/quorvix-cli" "$@" '5 ft 3 in'
