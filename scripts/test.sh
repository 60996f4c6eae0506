#!/usr/bin/env bash
# Builds the default, asan and i386 presets and runs every test of each.
# Exits non-zero on the first failing build or test suite.
#   scripts/test.sh                  all three presets
#   scripts/test.sh default asan     only these
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan i386)
jobs=$(nproc)

failed=()
for preset in "${presets[@]}"; do
  echo "==== preset $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if ! ctest --preset "$preset" -j "$jobs"; then
    failed+=("$preset")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failing presets: ${failed[*]}"
  exit 1
fi
echo "test.sh: all presets passed: ${presets[*]}"
