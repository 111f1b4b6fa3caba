#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tavimor need.
# Does nothing when every package is already installed; uses sudo only when not root.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-speech-dev qt6-declarative-dev qt6-svg-dev
  qt6-translations-l10n
  libmpv-dev mpv
  libgtest-dev libgmock-dev libbenchmark-dev
  ffmpeg xvfb xauth openbox xdotool
  libarchive-dev libjpeg62-turbo-dev
  libx11-dev libx11-xcb-dev libxcb1-dev libxtst-dev libxext-dev libxrandr-dev libsm-dev libice-dev
  libgl-dev libgl1-mesa-dri
  shared-mime-info xdg-utils file libglib2.0-bin dbus-daemon
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
