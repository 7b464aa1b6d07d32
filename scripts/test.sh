#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test (unit tests and scenario scripts).
# Exits with CTest's status.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset default
cmake --build --preset default
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "test: Xvfb cannot be started here, so the window tests are skipped"
fi
set +e
ctest --test-dir build --output-on-failure -j "$(nproc)"
status=$?
set -e
exit "$status"
