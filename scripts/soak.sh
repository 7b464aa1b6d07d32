#!/usr/bin/env bash
# The soak by hand: one process plays the whole campaign again and again for MINUTES minutes; it
# fails when a round ends otherwise than the first or the memory grows after the first rounds.
#
#   scripts/soak.sh MINUTES
#
# Prints a line a round and a summary; exits with the soak's status. The soak runs from a copy of
# its executable, so that a build during the run changes nothing under it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: scripts/soak.sh MINUTES" >&2
  exit 2
fi
minutes=$1

./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target md_soak
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build/tests/md_soak "$work/md_soak"
"$work/md_soak" $((minutes * 60))
