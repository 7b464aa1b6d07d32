#!/usr/bin/env bash
# Checks (or, with --fix, applies) the house style of .clang-format on the C++ sources.
#   scripts/format.sh                  check every tracked .cpp and .hpp; exit 1 listing those off style
#   scripts/format.sh --changed [REF]  only the files changed since REF (default: main), and uncommitted ones
#   scripts/format.sh --fix [FILE...]  rewrite the files (all tracked ones when none are named)
#   scripts/format.sh FILE...          check just these
set -euo pipefail
cd "$(dirname "$0")/.."

tool=""
for candidate in clang-format clang-format-14; do
  if command -v "$candidate" >/dev/null 2>&1; then tool=$candidate; break; fi
done
if [ -z "$tool" ]; then
  echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2
  exit 2
fi

fix=false
files=()
if [ "${1:-}" = "--fix" ]; then
  fix=true
  shift
fi
if [ "${1:-}" = "--changed" ]; then
  ref=${2:-main}
  mapfile -t files < <( { git diff --name-only --diff-filter=d "$(git merge-base "$ref" HEAD)" -- '*.cpp' '*.hpp';
                          git diff --name-only --diff-filter=d -- '*.cpp' '*.hpp'; } | sort -u)
elif [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
fi
[ ${#files[@]} -eq 0 ] && exit 0

if $fix; then
  "$tool" --style=file -i "${files[@]}"
  exit 0
fi

off=()
for f in "${files[@]}"; do
  if ! "$tool" --style=file --dry-run --Werror "$f" >/dev/null 2>&1; then off+=("$f"); fi
done
if [ ${#off[@]} -gt 0 ]; then
  printf 'format: off the house style (scripts/format.sh --fix FILE): %s\n' "${off[@]}" >&2
  echo "format: ${#off[@]} of ${#files[@]} files off style" >&2
  exit 1
fi
echo "format: ${#files[@]} files in style"
