#!/bin/sh
# Installs the Debian packages Velmora needs to build and test, only those
# missing. Packages named on the command line are installed as well (CI
# adds the second compiler and its sanitizer runtime this way).
set -e
PKGS="cmake ninja-build g++ make ccache lld qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libbenchmark-dev poppler-utils fonts-dejavu-core qt6-translations-l10n $*"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
