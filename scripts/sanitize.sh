#!/usr/bin/env bash
# Builds the sanitize preset (ASan + UBSan with float-cast-overflow at -O1, every finding fatal;
# GCC's maybe-uninitialized warnings are off there, as the sanitizers make them false alarms) and
# runs the whole suite under it, the fuzz targets (always built with ASan + UBSan by clang) and the
# soak among it: about twice the normal build and tests in machine time. CI runs it where the
# machine has the cores for it (.ci/run).
# Leaks inside libdbus and Mesa, which the window tests trip, are suppressed by
# scripts/sanitize/lsan.supp; nothing of ours is. Arguments go to CTest (e.g. -R Store).
# Exits with CTest's status.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake --preset sanitize
cmake --build --preset sanitize -j "${JOBS:-$(nproc)}"
asan="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
# Mesa unloads its driver when a window closes, and a leak in an unloaded library cannot be
# named (nor suppressed): keep the software driver loaded for the whole process.
mesa_driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -e "$mesa_driver" ]; then
  export LD_PRELOAD="$mesa_driver${LD_PRELOAD:+:$LD_PRELOAD}"
  asan="$asan:verify_asan_link_order=0"
fi
export ASAN_OPTIONS="$asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize/lsan.supp:print_suppressions=0"
set +e
ctest --test-dir build-sanitize --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 900 "$@"
status=$?
set -e
exit "$status"
