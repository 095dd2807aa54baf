#!/usr/bin/env bash
# Installs the Debian packages Quorvix needs to build and test, skipping the
# ones already there, and generates the German locale the tests run under.
# Safe to run again.
set -euo pipefail
# The installation tests check the installed files with desktop-file-utils,
# appstream, groff-base (groff with the man macros) and man-db (lexgrog), and
# the Debian package with dpkg-dev (dpkg-shlibdeps for its Depends).
# zlib1g-dev unpacks compressed rate feeds. Qt's own dialogs speak the
# language in force with qt6-translations-l10n. The TLS rate tests make their
# server's certificate with openssl.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev zlib1g-dev
          fonts-dejavu-core python3 locales qt6-translations-l10n
          desktop-file-utils appstream groff-base man-db dpkg-dev openssl "$@")
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number tests read and write under de_DE.UTF-8, whose decimal
# separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen
fi
