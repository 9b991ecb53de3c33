#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lisdor need; with --fuzz,
# also clang for the fuzz targets; with --arm64, also the cross compiler, the :arm64
# libraries and qemu-user for the 64-bit Arm build.
set -euo pipefail
packages=(build-essential cmake pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev libeigen3-dev libsqlite3-dev tmux locales groff-base
          dpkg-dev file lintian)
case "${1:-}" in
  --fuzz) packages+=(clang-14) ;;
  --arm64) packages+=(g++-aarch64-linux-gnu qemu-user libncurses-dev:arm64 libsqlite3-dev:arm64
                      libgtest-dev:arm64 libgmock-dev:arm64) ;;
esac
missing=()
native=$(dpkg --print-architecture)
for p in "${packages[@]}"; do
  # A package installed for two architectures is named with the native one.
  dpkg -s "$p" >/dev/null 2>&1 || dpkg -s "$p:$native" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  if [ "${1:-}" = "--arm64" ]; then $sudo_cmd dpkg --add-architecture arm64; fi
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
