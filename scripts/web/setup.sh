#!/usr/bin/env bash
# What the web build and its browser tests need besides the desktop's packages (scripts/setup.sh):
# Debian's emscripten (with node-acorn for its JavaScript optimiser), dpkg-dev to unpack the
# libraries' source packages, node and npm, Chromium; then playwright-core from npm into
# build-web-deps/node (tests/web/package.json), to drive that Chromium. Does nothing twice.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
packages=(emscripten node-acorn dpkg-dev nodejs chromium)
# Some node builds carry their own npm (and conflict with Debian's package of it).
command -v npm >/dev/null 2>&1 || packages+=(npm)
"$root/scripts/setup.sh" "${packages[@]}"
node_dir=$root/build-web-deps/node
if ! cmp -s "$root/tests/web/package.json" "$node_dir/package.json" || [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  echo "web: installing playwright-core from npm"
  mkdir -p "$node_dir"
  cp "$root/tests/web/package.json" "$node_dir/package.json"
  (cd "$node_dir" && npm install --no-audit --no-fund --loglevel=error >/dev/null)
fi
