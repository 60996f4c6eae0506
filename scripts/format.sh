#!/usr/bin/env bash
# The house style (.clang-format) on every C and C++ file git tracks.
#   scripts/format.sh           rewrites the files that are not in style
#   scripts/format.sh --check   lists them and fails if there are any
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h' ':!:fuzz/corpus/*')
if [ "${1:-}" = --check ]; then
  bad=()
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'format.sh: not in the house style (run scripts/format.sh):\n'
    printf '  %s\n' "${bad[@]}"
    exit 1
  fi
  echo "format.sh: ${#files[@]} files in the house style"
else
  clang-format -i "${files[@]}"
fi
