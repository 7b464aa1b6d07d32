#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries the web build compiles itself (emscripten's
# own ports cannot be downloaded here) into DIR, unpacked. The machine's package lists are left
# alone: apt reads a deb-src list and keeps its indexes in a private folder under DIR.
# Usage: fetch_sources.sh DIR
set -euo pipefail
dir=$(realpath -m "$1")
packages=(bullet libsdl2 libsdl2-ttf freetype)
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/src"
if [ -f "$dir/src/.done" ]; then exit 0; fi
cat >"$dir/apt/sources.list" <<LIST
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
LIST
apt_opts=(-o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Etc::SourceList=$dir/apt/sources.list"
  -o "Dir::Etc::SourceParts=-" -o "Dir::Cache=$dir/apt/cache" -o "APT::Sandbox::User=root")
echo "web: fetching the source packages ${packages[*]}"
apt-get "${apt_opts[@]}" -qq update
cd "$dir/src"
apt-get "${apt_opts[@]}" -qq source --download-only "${packages[@]}"
# dpkg-source applies Debian's patches too; plain tar would leave them out.
for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done
touch .done
