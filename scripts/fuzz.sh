#!/usr/bin/env bash
# Runs one fuzz target for as long as wanted: scripts/fuzz.sh NAME MINUTES
# NAME is one of the targets in tests/fuzz (script_parser, store_loader, ads_settings,
# build_settings, controls_file, command_line, level_file). New inputs go to build/fuzz/work/NAME,
# crashes to build/fuzz/crashes/; the seeds in tests/fuzz/corpus/NAME (and for level_file the
# shipped levels in data/levels) are only read. Exits with the fuzzer's status.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh NAME MINUTES" >&2
  exit 2
fi
name=$1
minutes=$2
if [ ! -d "tests/fuzz/corpus/$name" ]; then
  echo "fuzz: no target $name (one of: $(ls tests/fuzz/corpus | tr '\n' ' '))" >&2
  exit 2
fi

./scripts/setup.sh
cmake --preset default -DMD_FUZZ_GAME=ON >/dev/null
cmake --build --preset default --target md_fuzz
target="build/fuzz/fuzz_$name"
if [ ! -x "$target" ]; then
  echo "fuzz: $target was not built (is clang with libFuzzer installed?)" >&2
  exit 1
fi
mkdir -p "build/fuzz/work/$name" build/fuzz/crashes
seeds=("tests/fuzz/corpus/$name")
if [ "$name" = level_file ]; then seeds+=(data/levels); fi
exec "$target" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="build/fuzz/crashes/$name-" "build/fuzz/work/$name" "${seeds[@]}"
