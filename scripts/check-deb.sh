#!/usr/bin/env bash
# Installs the Debian package into a fresh minimal Debian 12 (bookworm) and
# runs both programs there. Not part of the test suite: it downloads a whole
# base system with debootstrap. Run as root.
#
#   scripts/check-deb.sh [PACKAGE.deb] [CHROOT]
#
# PACKAGE defaults to the one scripts/package.sh leaves in build-package/
# (made first if missing). CHROOT (default /tmp/quorvix-bookworm) is made
# with debootstrap when it does not hold a system yet, and is kept, so
# that a second run reinstalls the package into the same system.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="${1:-}"
chroot_dir="${2:-/tmp/quorvix-bookworm}"
mirror="${QUORVIX_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
if [ -z "$deb" ]; then
    deb="$(ls "$root"/build-package/quorvix_*.deb 2>/dev/null | head -n 1 || true)"
    if [ -z "$deb" ]; then
        "$root/scripts/package.sh"
        deb="$(ls "$root"/build-package/quorvix_*.deb | head -n 1)"
    fi
fi
[ -f "$deb" ] || { echo "check-deb: no package $deb" >&2; exit 2; }
"$root/scripts/deps.sh" debootstrap

if [ ! -x "$chroot_dir/usr/bin/apt-get" ]; then
    echo "== debootstrap bookworm into $chroot_dir"
    debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >/dev/null
fi
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true
mounted=""
cleanup() { [ -z "$mounted" ] || umount "$chroot_dir/proc" 2>/dev/null || true; }
trap cleanup EXIT
if ! mountpoint -q "$chroot_dir/proc"; then
    mount -t proc proc "$chroot_dir/proc"
    mounted=yes
fi

in_chroot() { chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

name="$(basename "$deb")"
cp "$deb" "$chroot_dir/tmp/$name"
echo "== apt-get install ./$name"
in_chroot apt-get update -qq
in_chroot apt-get remove -y -qq quorvix >/dev/null 2>&1 || true
in_chroot apt-get install -y -qq "/tmp/$name" >/dev/null
in_chroot dpkg -s quorvix | sed -n 's/^\(Status\|Version\|Depends\):/\1:/p'
echo "== installed files"
in_chroot dpkg -L quorvix | grep -E '/(bin/|applications/|metainfo/|man1/|quorvix/|scalable/)'

failed=0
echo "== quorvix-cli '1 km' mi"
miles="$(in_chroot quorvix-cli '1 km' mi)"
echo "$miles"
[ "$miles" = "0.621371192237334" ] || { echo "check-deb: expected 0.621371192237334" >&2; failed=1; }

echo "== QT_QPA_PLATFORM=offscreen timeout 5 quorvix; echo \$?"
code="$(in_chroot sh -c 'QT_QPA_PLATFORM=offscreen timeout 5 quorvix; echo $?' | tail -n 1)"
echo "$code"
# 124: still running after 5 s, ended by timeout.
[ "$code" = "124" ] || { echo "check-deb: quorvix did not keep running (exit $code)" >&2; failed=1; }

[ "$failed" -eq 0 ] && echo "check-deb: the package installs and both programs run"
exit "$failed"
