#!/usr/bin/env bash
# Installs what the build needs, once; safe to run again.
set -euo pipefail
packages=(build-essential cmake g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          # The window: SDL2 with its image, font and sound add-ons, a font that
          # covers Cyrillic, and a virtual display for the window test.
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          fonts-dejavu-core xvfb xauth)
# --speech: the speech synthesiser for the placeholder voices (play only; the
# tests time missing clips by the committed manifest instead).
if [ "${1:-}" = "--speech" ]; then
  packages+=(espeak-ng)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
