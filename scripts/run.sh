#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: the headless demo scenario, printing what
# happens frame by frame.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target missiondrive
exec ./build/app/missiondrive --headless --verbose --fresh-data \
  --data-dir "build/demo-data" --script tests/scenarios/demo.scn "$@"
