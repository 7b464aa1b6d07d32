#!/usr/bin/env bash
# Installs the Debian packages Mission Drive needs to build, test and run. Does nothing when all
# of them are present; otherwise refreshes the package lists and installs the missing ones.
# Works as root or through sudo, never asks questions.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libbullet-dev libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev
  libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri
  libpng-dev
  # clang with libFuzzer builds the fuzz targets (tests/fuzz); without them those tests skip.
  clang libclang-rt-dev
  # scripts/format.sh checks the house style of .clang-format with it.
  clang-format
  # A test validates the AppStream metainfo with appstreamcli.
  appstream
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
