#!/usr/bin/env bash
# Builds the win32 preset and runs its tests under Wine: a throwaway prefix
# in a temporary folder (code page 936 for the GBK texts), an Xvfb of its
# own on a free display, both ended by their own id on every way out.
#   scripts/wine-tests.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)"

prefix=$(mktemp -d /tmp/zr-wine.XXXXXX)
xvfb_pid=
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT

display=
for n in $(seq 90 140); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "wine-tests.sh: no free X display" >&2; exit 1; }
Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

export WINEPREFIX=$prefix DISPLAY=":$display" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
scripts/wine-run.sh wineboot -i >/dev/null 2>&1
# The terminal's "宋体" is drawn with the face the stand-in uses for it.
scripts/wine-run.sh reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "宋体" /t REG_SZ \
  /d "${ZR_WINE_SONG_FACE:-WenQuanYi Zen Hei Sharp}" /f >/dev/null 2>&1

ctest --preset win32 -j "$(nproc)" "$@"
