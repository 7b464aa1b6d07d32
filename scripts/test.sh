#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test (unit tests and scenario scripts).
# Exits with CTest's status.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
# The level file's fuzz target is a second, instrumented build of the whole game: a machine of
# fewer than 8 cores leaves it to scripts/fuzz.sh level_file, as CI leaves it the sanitizer suite.
fuzz_game=ON
if [ "$(nproc)" -lt 8 ]; then
  fuzz_game=OFF
  echo "test: the level_file fuzz target is skipped on $(nproc) cores (scripts/fuzz.sh level_file 1 builds and runs it)"
fi
cmake --preset default -DMD_FUZZ_GAME="$fuzz_game"
cmake --build --preset default
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "test: Xvfb cannot be started here, so the window tests are skipped"
fi
set +e
ctest --test-dir build --output-on-failure -j "$(nproc)"
status=$?
set -e
exit "$status"
