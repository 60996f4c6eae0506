#!/usr/bin/env bash
# Builds the win32 preset and runs its tests under Wine: a throwaway prefix
# in a temporary folder (code page 936 for the GBK texts), an Xvfb of its
# own on a free display, both ended by their own id on every way out.
#   scripts/wine-tests.sh [ctest arguments...]
#   ZR_WIN32_DLL=FILE   run the tests on this ZR_Arbitrage.dll (a release's)
#                       instead of the one built; the built one is put back
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)"
# The picture check compares with the Linux build's views.
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target module_tests ZR_Arbitrage varnel

prefix=$(mktemp -d /tmp/zr-wine.XXXXXX)
xvfb_pid=
if [ -n "${ZR_WIN32_DLL:-}" ]; then
  cp -p build/win32/bin/ZR_Arbitrage.dll "$prefix/built.dll"
  cp "$ZR_WIN32_DLL" build/win32/bin/ZR_Arbitrage.dll
fi
cleanup() {
  [ -f "$prefix/built.dll" ] && cp -p "$prefix/built.dll" build/win32/bin/ZR_Arbitrage.dll
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT

display=
# ZR_XVFB_DISPLAYS: the display numbers to try (default 90 to 140).
for n in ${ZR_XVFB_DISPLAYS:-$(seq 90 140)}; do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "wine-tests.sh: no free X display" >&2; exit 1; }
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

export WINEPREFIX=$prefix DISPLAY=":$display" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
scripts/wine-run.sh wineboot -i >/dev/null 2>&1
# The terminal's faces are drawn with the faces the stand-in uses for them
# (platform/src/text/font_engine.cpp).
replace_face() {
  scripts/wine-run.sh reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1
}
replace_face "宋体" "AR PL UMing CN"
replace_face "新宋体" "AR PL UMing CN"
replace_face "微软雅黑" "WenQuanYi Zen Hei Sharp"
replace_face "黑体" "WenQuanYi Zen Hei Sharp"

# One virtual desktop for every program of the prefix: windows are not X
# top-level windows, so none waits for a window manager that Xvfb lacks.
scripts/wine-run.sh reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
scripts/wine-run.sh reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1600x1200 /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true

status=0
# varnel.exe's tests write their pictures here: none left from a run before.
rm -f build/win32/varnel-pictures/*.png build/win32/varnel-pictures/*.text
ctest --preset win32 -j "$(nproc)" "$@" || status=1

# Whole views of the same answers, drawn by both builds: identical outside
# text.
pictures="$prefix/pictures"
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
  (cd "$pictures/varnel-linux" && export XDG_CONFIG_HOME="$pictures/config" &&
    for scenario in requests links; do
      "$bin/varnel" script "$root/host/scenarios/$scenario.scn" --plugin "$bin/ZR_Arbitrage.so" \
        --rate 0 --orders 8 --seed 1 >/dev/null || exit 1
    done &&
    "$bin/varnel" snapshot --out snapshot.png --plugin "$bin/ZR_Arbitrage.so" >/dev/null) || status=1
  python3 scripts/picture-check.py "$pictures/varnel-linux" build/win32/varnel-pictures || status=1
fi
exit $status
