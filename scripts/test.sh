#!/usr/bin/env bash
# Checks the house style (scripts/format.sh), builds the default, asan and
# i386 presets and runs every test of each, then the Windows product under
# Wine (scripts/wine-tests.sh: the win32 preset) and the conformance probes
# against Wine (scripts/conformance.sh), and the release: made twice and
# compared byte for byte, the varnel package run unpacked
# (scripts/release-check.sh).
# Exits non-zero when a build fails; names every failing step.
#   scripts/test.sh                  everything
#   scripts/test.sh default asan     only these ("format" names the style
#                                    check, "win32" and "conformance" the two
#                                    Wine steps, "release" the release
#                                    check)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# setup.sh installs every tool a test runs (Xvfb, xdotool, ...): a test that
# finds one missing fails here, where run by hand it skips.
export ZR_REQUIRE_TOOLS=1

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format default asan i386 win32 conformance release)
jobs=$(nproc)

failed=()
for step in "${steps[@]}"; do
  case "$step" in
    format)
      echo "==== format"
      bash scripts/format.sh --check || failed+=(format)
      ;;
    win32)
      echo "==== win32 (ZR_Arbitrage.dll under Wine)"
      bash scripts/wine-tests.sh || failed+=(win32)
      ;;
    conformance)
      echo "==== conformance"
      bash scripts/conformance.sh || failed+=(conformance)
      ;;
    release)
      echo "==== release (scripts/package.sh twice, the packages compared and run)"
      bash scripts/release-check.sh || failed+=(release)
      ;;
    *)
      echo "==== preset $step"
      cmake --preset "$step" >/dev/null
      cmake --build --preset "$step" -j "$jobs"
      if ! ctest --preset "$step" -j "$jobs"; then
        failed+=("$step")
      fi
      ;;
  esac
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failing steps: ${failed[*]}"
  exit 1
fi
echo "test.sh: all steps passed: ${steps[*]}"
