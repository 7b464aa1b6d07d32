#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: in its window where there is a display
# (arguments go to the game, e.g. --fullscreen), else the headless demo scenario, printing what
# happens frame by frame.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target missiondrive
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/missiondrive "$@"
fi
echo "run: no display here, so the headless demo runs instead of the game window"
exec ./build/app/missiondrive --headless --verbose --fresh-data \
  --data-dir "build/demo-data" --script tests/scenarios/demo.scn "$@"
