#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if any are missing.
# Once every package was found, a stamp skips the check until the package database or this
# list changes (asking dpkg about each package takes a few hundred milliseconds).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/tools/scripts/fresh.sh"
if mk_deps_fresh; then exit 0; fi
packages=(cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-comic-neue clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# No stamp where there is no dpkg (the check above then ran without it).
if [ -f "$mk_dpkg_status" ]; then mkdir -p "$mk_build_dir" && touch "$mk_deps_stamp"; fi
