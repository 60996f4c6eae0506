#!/usr/bin/env bash
# Builds the win32 preset and runs its tests under Wine, in a throwaway
# prefix of scripts/wine-prefix.sh (code page 936 for the GBK texts, the
# terminal's faces drawn with the stand-in's) on an Xvfb of its own, both
# ended by their own id on every way out.
#   scripts/wine-tests.sh [ctest arguments...]
#   ZR_WIN32_DLL=FILE   run the tests on this ZR_Arbitrage.dll (a release's)
#                       instead of the one built; the built one is put back
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "${ZR_JOBS:-$(nproc)}"
# The picture check compares with the Linux build's views.
cmake --preset default >/dev/null
cmake --build --preset default -j "${ZR_JOBS:-$(nproc)}" --target module_tests ZR_Arbitrage varnel

# A release's DLL in place of the built one, put back on every way out.
saved_dll=
if [ -n "${ZR_WIN32_DLL:-}" ]; then
  saved_dll=$(mktemp /tmp/zr-built-dll.XXXXXX)
  cp -p build/win32/bin/ZR_Arbitrage.dll "$saved_dll"
  cp "$ZR_WIN32_DLL" build/win32/bin/ZR_Arbitrage.dll
fi
restore_dll() {
  if [ -n "$saved_dll" ]; then
    cp -p "$saved_dll" build/win32/bin/ZR_Arbitrage.dll
    rm -f "$saved_dll"
  fi
}

. scripts/wine-prefix.sh
trap 'zr_wine_prefix_end; restore_dll' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One virtual desktop for every program of the prefix: windows are not X
# top-level windows, so none waits for a window manager that Xvfb lacks.
zr_wine_prefix_start --xvfb --desktop 1600x1200

status=0
# varnel.exe's tests write their pictures here: none left from a run before.
rm -f build/win32/varnel-pictures/*.png build/win32/varnel-pictures/*.text
ctest --preset win32 -j "${ZR_JOBS:-$(nproc)}" "$@" || status=1

# Whole views of the same answers, drawn by both builds: identical outside
# text, the same text drawn, and ink where it is (kept in
# build/win32/picture-check to look at).
pictures=$PWD/build/win32/picture-check
rm -rf "$pictures"
mkdir -p "$pictures/linux" "$pictures/windows"
(cd build/default/bin && ZR_PICTURE_DIR="$pictures/linux" ./module_tests --gtest_filter='ViewGolden.*' >/dev/null) || status=1
(cd build/win32/bin && ZR_PICTURE_DIR="$pictures/windows" ../../../scripts/wine-run.sh module_tests.exe \
  --gtest_filter='ViewGolden.*' >/dev/null 2>&1) || status=1
python3 scripts/picture-check.py "$pictures/linux" "$pictures/windows" || status=1

# varnel's pictures of the same states: the shipped scenarios' snapshots and
# a snapshot, by varnel on Linux and by varnel.exe under Wine (its ctest
# tests above, which also wrote where text was drawn); whenever the whole
# ctest ran, or a filtered one made any.
if [ $# -eq 0 ] || [ -n "$(ls build/win32/varnel-pictures/*.png 2>/dev/null)" ]; then
  mkdir -p "$pictures/varnel-linux"
  root=$PWD bin=$PWD/build/default/bin
  (cd "$pictures/varnel-linux" && export XDG_CONFIG_HOME="$pictures/config" VARNEL_TEXT_RECTS=1 &&
    for scenario in requests links; do
      "$bin/varnel" script "$root/host/scenarios/$scenario.scn" --plugin "$bin/ZR_Arbitrage.so" \
        --rate 0 --orders 8 --seed 1 >/dev/null || exit 1
    done &&
    "$bin/varnel" snapshot --out snapshot.png --plugin "$bin/ZR_Arbitrage.so" >/dev/null) || status=1
  python3 scripts/picture-check.py "$pictures/varnel-linux" build/win32/varnel-pictures || status=1
fi
exit $status
