#!/usr/bin/env bash
# Builds the default, asan and i386 presets and runs every test of each, then
# the conformance probes against Wine (scripts/conformance.sh).
# Exits non-zero when a build fails; names every failing preset.
#   scripts/test.sh                  all three presets and the conformance step
#   scripts/test.sh default asan     only these ("conformance" names the step)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default asan i386 conformance)
jobs=$(nproc)

failed=()
for preset in "${presets[@]}"; do
  [ "$preset" = conformance ] && continue
  echo "==== preset $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if ! ctest --preset "$preset" -j "$jobs"; then
    failed+=("$preset")
  fi
done

for preset in "${presets[@]}"; do
  [ "$preset" = conformance ] || continue
  echo "==== conformance"
  bash scripts/conformance.sh || failed+=(conformance)
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failing presets: ${failed[*]}"
  exit 1
fi
echo "test.sh: all presets passed: ${presets[*]}"
