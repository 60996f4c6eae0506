#!/usr/bin/env bash
# Builds the default, asan, i386 and win32 presets and runs every test of each.
# Exits non-zero on the first failing build or test suite.
#   scripts/test.sh                  default, asan, i386, then win32 under Wine
#   scripts/test.sh default asan     only these (win32 is one of the names)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

presets=()
run_win32=0
for p in "$@"; do
  if [ "$p" = win32 ]; then run_win32=1; else presets+=("$p"); fi
done
[ $# -gt 0 ] || { presets=(default asan i386); run_win32=1; }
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

# The Windows product: ZR_Arbitrage.dll built with mingw-w64 and tested
# under Wine, when no preset list is given or "win32" is in it.
if [ $run_win32 -eq 1 ]; then
  echo "==== preset win32 (under Wine)"
  bash scripts/wine-tests.sh || failed+=(win32)
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failing presets: ${failed[*]}"
  exit 1
fi
echo "test.sh: all presets passed: ${presets[*]}"
