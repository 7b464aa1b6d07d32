#!/usr/bin/env bash
# Builds the debug preset (ASan + UBSan with float-cast-overflow, every finding fatal) and runs the
# whole suite under it. Run by hand: it takes far longer than the normal build and tests.
# Leaks inside libdbus and Mesa, which the window tests trip, are suppressed by
# scripts/sanitize/lsan.supp; nothing of ours is. Exits with CTest's status.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset debug
cmake --build --preset debug -j "${JOBS:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize/lsan.supp:print_suppressions=0"
set +e
ctest --test-dir build-debug --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900
status=$?
set -e
exit "$status"
