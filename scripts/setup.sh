#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lisdor need; with --fuzz,
# also clang for the fuzz targets.
set -euo pipefail
packages=(build-essential cmake pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev libeigen3-dev tmux locales groff-base
          dpkg-dev file lintian)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
