#!/usr/bin/env bash
# Runs every conformance probe twice, natively against the platform (the
# default preset) and as a Windows program under Wine (the win32 preset),
# and compares the two outputs line by line (scripts/conformance-compare.py).
# Differences listed in tests/conformance/allowlist.txt are allowed; any
# other difference, a probe that fails to build, exits non-zero or crashes on
# either side makes the script exit non-zero.
#
#   scripts/conformance.sh                    every probe
#   scripts/conformance.sh gdi_pixels ...     only these probes
#
# Environment:
#   ZR_CONFORMANCE_DISPLAYS  X display numbers to try for the private Xvfb
#                            (default: ZR_XVFB_DISPLAYS, else 70 to 99; the
#                            first free one is used)
#   ZR_CONFORMANCE_JOBS      parallel compilations (default 6)
#
# Outputs are kept in build/conformance/{native,wine}/<probe>.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

probe_dir=tests/conformance/probes
work=build/conformance
native_bin=build/default/bin
wine_bin=build/win32/conformance
jobs=${ZR_CONFORMANCE_JOBS:-6}
displays=${ZR_CONFORMANCE_DISPLAYS:-${ZR_XVFB_DISPLAYS:-$(seq 70 99)}}
started=$(date +%s)

# ---- which probes ----
probes=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    name=${name%.cpp}
    name=${name#probe_}
    [ -f "$probe_dir/$name.cpp" ] || { echo "conformance: no probe $probe_dir/$name.cpp" >&2; exit 2; }
    probes+=("$name")
  done
else
  for src in "$probe_dir"/*.cpp; do
    probes+=("$(basename "$src" .cpp)")
  done
fi
[ ${#probes[@]} -gt 0 ] || { echo "conformance: no probes in $probe_dir" >&2; exit 2; }

for tool in python3 Xvfb; do
  command -v "$tool" >/dev/null || { echo "conformance: $tool missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

mkdir -p "$work/native" "$work/wine"

# ---- both builds ----
targets=()
for p in "${probes[@]}"; do targets+=("probe_$p"); done
for preset in default win32; do
  { cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs" --target "${targets[@]}"; } \
    >"$work/$preset-build.log" 2>&1 || {
    cat "$work/$preset-build.log" >&2
    echo "conformance: $preset build failed" >&2
    exit 1
  }
done

# ---- a private X server and Wine prefix (scripts/wine-prefix.sh), ended on
# every exit ----
export ZR_XVFB_DISPLAYS=$displays WINEARCH=win32 WINEDEBUG=-all
# A probe that crashes ends at once with its exit status, without a debugger.
export WINEDLLOVERRIDES=winedbg.exe=d
. scripts/wine-prefix.sh
trap zr_wine_prefix_end EXIT
trap 'exit 130' INT TERM
zr_wine_prefix_start --xvfb --screen 1280x1024 >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log" >&2
  exit 1
}

# ---- run ----
# Each side's output as printed (PROBE.raw) and its exit status (PROBE.exit,
# 124: it ran past 30 seconds); scripts/wine-run.sh runs Wine in code page
# 936, as on the traders' systems.
root=$PWD
for p in "${probes[@]}"; do
  rc=0
  (cd "$native_bin" && timeout 30 "./probe_$p") >"$work/native/$p.raw" 2>"$work/native/$p.err" || rc=$?
  echo "$rc" >"$work/native/$p.exit"
  rc=0
  (cd "$wine_bin" && timeout 30 "$root/scripts/wine-run.sh" "./probe_$p.exe") \
    >"$work/wine/$p.raw" 2>"$work/wine/$p.err" || rc=$?
  echo "$rc" >"$work/wine/$p.exit"
done

# ---- compare ----
python3 scripts/conformance-compare.py --started "$started" "$work" "${probes[@]}"
