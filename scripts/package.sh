#!/usr/bin/env bash
# Builds a Release Quorvix for the prefix /usr, without tests, into
# ./build-package (or $QUORVIX_PACKAGE_DIR) and packs it with cpack as a
# Debian package: build-package/quorvix_<version>_<arch>.deb.
#
#   scripts/package.sh
#   sudo apt install ./build-package/quorvix_1.0.0_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVIX_PACKAGE_DIR:-$root/build-package}"
# dpkg-dev brings dpkg-shlibdeps, which finds the package's Depends.
"$root/scripts/deps.sh" dpkg-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" --parallel "${QUORVIX_JOBS:-$(nproc)}"
rm -f "$build"/quorvix_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quorvix_*.deb)"
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Architecture\|Depends\|Recommends\):/\1:/p'
echo "wrote $deb"
