#!/usr/bin/env bash
# Runs every conformance probe twice, natively against the platform
# (build/default) and as a Windows program under Wine, and compares the two
# outputs line by line. Differences listed in tests/conformance/allowlist.txt
# are allowed; any other difference, a probe that fails to build, exits
# non-zero or crashes on either side makes the script exit non-zero.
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
allowlist=tests/conformance/allowlist.txt
work=build/conformance
native_bin=build/default/bin
jobs=${ZR_CONFORMANCE_JOBS:-6}
displays=${ZR_CONFORMANCE_DISPLAYS:-${ZR_XVFB_DISPLAYS:-$(seq 70 99)}}
mingw=i686-w64-mingw32-g++-posix
started=$SECONDS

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
    name=$(basename "$src" .cpp)
    probes+=("$name")
  done
fi
[ ${#probes[@]} -gt 0 ] || { echo "conformance: no probes in $probe_dir" >&2; exit 2; }

for tool in "$mingw" wine wineserver Xvfb; do
  command -v "$tool" >/dev/null || { echo "conformance: $tool missing (scripts/setup.sh installs it)" >&2; exit 2; }
done

mkdir -p "$work/exe" "$work/native" "$work/wine"

# ---- native build ----
targets=()
for p in "${probes[@]}"; do targets+=("probe_$p"); done
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target "${targets[@]}" >"$work/native-build.log" 2>&1 || {
  cat "$work/native-build.log" >&2
  echo "conformance: native build failed" >&2
  exit 1
}

# ---- Windows build (only probes whose sources changed) ----
newest_header=$(ls -t "$probe_dir"/*.h 2>/dev/null | head -n 1 || true)
stale=()
for p in "${probes[@]}"; do
  exe="$work/exe/$p.exe"
  if [ ! -f "$exe" ] || [ "$probe_dir/$p.cpp" -nt "$exe" ] ||
     { [ -n "$newest_header" ] && [ "$newest_header" -nt "$exe" ]; }; then
    stale+=("$p")
  fi
done
if [ ${#stale[@]} -gt 0 ]; then
  export mingw probe_dir work
  if ! printf '%s\n' "${stale[@]}" | xargs -P "$jobs" -I{} sh -c \
      '"$mingw" -std=c++17 -O1 -Wall -static -static-libgcc -static-libstdc++ "$probe_dir/{}.cpp" \
         -lgdi32 -luser32 -lmsimg32 -o "$work/exe/{}.exe" 2>"$work/exe/{}.log" ||
       { cat "$work/exe/{}.log" >&2; rm -f "$work/exe/{}.exe"; exit 255; }'; then
    echo "conformance: Windows build failed" >&2
    exit 1
  fi
fi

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
# Wine takes its ANSI code page from the locale's name: zh_CN gives 936, as on
# the traders' systems.
wine_locale=zh_CN.UTF-8

# Messages the stand-in never sends (platform/README.md, the names before
# each item's colon) leave the message logs of both sides: the USER probes'
# tokens "<window>:<NAME>[:<parameters>]", the name without its WM_ prefix.
never_sent=$(awk '/^## Messages the stand-in never sends/ { on = 1; next } /^## / { on = 0 }
  on && /^- `WM_/ { s = $0; sub(/:.*/, "", s)
    while (match(s, /`WM_[A-Z0-9_]+`/)) { printf "%s ", substr(s, RSTART + 4, RLENGTH - 5); s = substr(s, RSTART + RLENGTH) } }' \
  platform/README.md)

# Lines as both sides print them: without the CR of Windows text mode, and
# without the messages above.
filter_output() {
  tr -d '\r' | awk -v names="$never_sent" '
    BEGIN { n = split(names, a, " "); for (i = 1; i <= n; i++) drop[a[i]] = 1 }
    { out = $1; cut = 0
      for (i = 2; i <= NF; i++) {
        if ($i ~ /^[A-Za-z0-9_]+:/) { split($i, t, ":"); if (t[2] in drop) { cut = 1; continue } }
        out = out " " $i
      }
      print cut ? out : $0 }'
}

# ---- run ----
for p in "${probes[@]}"; do
  rc=0
  (cd "$native_bin" && timeout 30 "./probe_$p") >"$work/native/$p.raw" 2>"$work/native/$p.err" || rc=$?
  filter_output <"$work/native/$p.raw" >"$work/native/$p.txt"
  echo "exit $rc" >>"$work/native/$p.txt"
  rc=0
  (cd "$work/exe" && env LC_ALL=$wine_locale timeout 30 wine "./$p.exe") >"$work/wine/$p.raw" 2>"$work/wine/$p.err" || rc=$?
  filter_output <"$work/wine/$p.raw" >"$work/wine/$p.txt"
  echo "exit $rc" >>"$work/wine/$p.txt"
done

# ---- compare ----
# Allow-list lines: "<probe> <key-glob>  # reason"; * and ? are the glob's
# wildcards. An entry without a reason is an error.
if ! awk '
  { sub(/^[ \t]+/, "") }
  /^$/ || /^#/ { next }
  !/#[ \t]*[^ \t]/ || NF < 3 { printf "%s:%d: entry without a probe, key glob and # reason: %s\n", FILENAME, FNR, $0; bad = 1 }
  END { exit bad }' "$allowlist" >&2; then
  exit 1
fi

summary=$(for p in "${probes[@]}"; do
  awk -v probe="$p" -v allowfile="$allowlist" '
    function glob_re(g,   r, i, ch) {
      r = "^"
      for (i = 1; i <= length(g); i++) {
        ch = substr(g, i, 1)
        if (ch == "*") r = r ".*"
        else if (ch == "?") r = r "."
        else if (index("\\^$.[]|()+{}", ch)) r = r "\\" ch
        else r = r ch
      }
      return r "$"
    }
    function allowed(key,   i) {
      for (i = 1; i <= nallow; i++)
        if (key ~ allow_re[i]) { allow_used[i] = 1; return 1 }
      return 0
    }
    # The nth line of a key is its own key, so repeated keys pair in order.
    function keyof(line, side,   k) {
      k = line; sub(/ .*/, "", k)
      seen[side, k]++
      return seen[side, k] > 1 ? k "#" seen[side, k] : k
    }
    BEGIN {
      while ((getline line < allowfile) > 0) {
        sub(/^[ \t]+/, "", line)
        if (line == "" || line ~ /^#/) continue
        split(line, f, /[ \t]+/)
        if (f[1] != probe) continue
        nallow++; allow_glob[nallow] = f[2]; allow_re[nallow] = glob_re(f[2])
      }
    }
    FNR == 1 { side++ }
    side == 1 { k = keyof($0, 1); native[k] = $0; order[++n] = k; next }
    side == 2 { k = keyof($0, 2); wine[k] = $0; if (!(k in native)) order[++n] = k }
    END {
      for (i = 1; i <= n; i++) {
        k = order[i]
        a = (k in native) ? native[k] : "(missing)"
        b = (k in wine) ? wine[k] : "(missing)"
        if (a == b) { agree++; continue }
        if (allowed(k)) { allow++; continue }
        differ++
        printf "DIFF %s %s\n  native: %s\n  wine:   %s\n", probe, k, a, b > "/dev/stderr"
      }
      for (i = 1; i <= nallow; i++)
        if (!allow_used[i])
          printf "note: allow-list entry %s %s matched no difference\n", probe, allow_glob[i] > "/dev/stderr"
      printf "%d %d %d %d\n", n, agree, allow, differ
    }' "$work/native/$p.txt" "$work/wine/$p.txt"
done | awk '{ n += $1; a += $2; l += $3; d += $4 } END { print n + 0, a + 0, l + 0, d + 0 }')

read -r lines agree allowed differ <<<"$summary"
echo "conformance: ${#probes[@]} probes, $lines lines compared, $agree agree, $allowed allowed, $differ differ ($((SECONDS - started)) s)"
[ "$differ" -eq 0 ]
