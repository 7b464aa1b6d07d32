#!/usr/bin/env bash
# Kills a copy of the game while it writes its store, again and again, and checks after every kill
# that the next start reads the store it left behind: the old table or the new one, never a torn
# one. Every fifth round two copies start on the one data directory: the second must refuse it.
#
#   scripts/store_crash.sh [ROUNDS] [BINARY]      (defaults: 1000, build/app/missiondrive)
#
# Exits 0 when every round held, 1 at the first that did not (with what it found).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1000}
bin=${2:-build/app/missiondrive}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

# The writer changes a stored value on every frame for far longer than it is left to live.
for i in $(seq 1 500); do printf 'store set Round %d\nframes 1\n' "$i"; done > "$work/writer.scn"
printf 'frames 1\n' > "$work/check.scn"

fail() {
  echo "store_crash: round $1: $2" >&2
  exit 1
}

for round in $(seq 1 "$rounds"); do
  "$bin" --headless --data-dir "$data" --script "$work/writer.scn" >/dev/null 2>"$work/writer.err" &
  writer=$!
  if (( round % 5 == 0 )); then
    # Once the writer has saved it holds the directory: a second copy must refuse it.
    before=$(stat -c %y "$data/settings.json" 2>/dev/null || true)
    for _ in $(seq 1 100); do
      [ "$(stat -c %y "$data/settings.json" 2>/dev/null || true)" != "$before" ] && break
      sleep 0.03
    done
    set +e
    "$bin" --headless --data-dir "$data" --script "$work/check.scn" >/dev/null 2>"$work/second.err"
    second=$?
    set -e
    # The second copy may only run when the first had already ended.
    if kill -0 "$writer" 2>/dev/null && (( second != 1 )); then
      fail "$round" "a second copy ran on a directory in use (exit $second)"
    fi
  fi
  # Somewhere in the first half second, when it has saved a few times (each save waits for the disk).
  sleep "0.$(( RANDOM % 5 + 1 ))$(( RANDOM % 10 ))"
  kill -9 "$writer" 2>/dev/null || true
  wait "$writer" 2>/dev/null || true
  set +e
  "$bin" --headless --data-dir "$data" --script "$work/check.scn" >/dev/null 2>"$work/check.err"
  status=$?
  set -e
  (( status == 0 )) || fail "$round" "the next start failed (exit $status): $(head -c 300 "$work/check.err")"
  if grep -q "cannot be read" "$work/check.err"; then fail "$round" "$(head -c 300 "$work/check.err")"; fi
  if compgen -G "$data/settings.json.unreadable-*" >/dev/null; then fail "$round" "a store was set aside as unreadable"; fi
done
echo "store_crash: $rounds rounds, every store read back"
