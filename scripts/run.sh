#!/usr/bin/env bash
# Builds Quorvix and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
exec "$build/bin/quorvix" "$@"
