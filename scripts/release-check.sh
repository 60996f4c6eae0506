#!/usr/bin/env bash
# Checks the release (scripts/package.sh) of the commit checked out here:
# - reproducible: made twice, in two folders of different depth, one after
#   the other, the second with another umask and time zone: every package
#   byte for byte the same, and no folder of either build in any file;
# - the DLL's and varnel.exe's PE header dated by the commit;
# - the varnel packages installed: no container engine runs on these
#   machines, so each .deb is unpacked with dpkg -x into a temporary root,
#   and its varnel (through the usr/bin link, with no LD_LIBRARY_PATH) prints
#   its version and commit, and finds the installed plug-in by default:
#   info reads it, snapshot draws the same picture as the build's varnel;
# - a tree without git configures with the commit "unknown";
# - the zip's ZR_Arbitrage.dll passes the Windows tests (scripts/wine-tests.sh).
#   scripts/release-check.sh        prints what each stage took
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d /tmp/zr-release.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "release-check: $*" >&2
  failed=1
}
seconds() { date +%s; }

start=$(seconds)
bash "$root/scripts/package.sh" --work "$tmp/one" --out "$tmp/one-dist" >/dev/null
first=$(($(seconds) - start))
start=$(seconds)
(umask 077 && TZ=Asia/Shanghai bash "$root/scripts/package.sh" --work "$tmp/second/build/here" \
  --out "$tmp/second-dist" >/dev/null)
second=$(($(seconds) - start))
echo "release-check: package.sh took ${first} s and ${second} s"

commit=$(git -C "$root" rev-parse --short=12 HEAD)
version=$(sed -n 's/^project(ZR_Arbitrage VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
packages=("ZR_Arbitrage-$version-win32.zip" "ZR_Arbitrage-$version-win32-debug.zip"
  "varnel_${version}_amd64.deb" "varnel_${version}_i386.deb" SHA256SUMS)
for p in "${packages[@]}"; do
  if [ ! -f "$tmp/one-dist/$p" ]; then
    fail "$p was not made"
  elif ! cmp -s "$tmp/one-dist/$p" "$tmp/second-dist/$p"; then
    fail "$p differs between two builds of commit $commit"
  fi
done
(cd "$tmp/one-dist" && sha256sum --quiet -c SHA256SUMS) || fail "dist/SHA256SUMS does not match the packages"

# Every file of every package, unpacked.
unpacked=$tmp/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$tmp/one-dist/ZR_Arbitrage-$version-win32.zip" &&
  unzip -q "$tmp/one-dist/ZR_Arbitrage-$version-win32-debug.zip")
(cd "$unpacked/ZR_Arbitrage-$version-win32" && sha256sum --quiet -c SHA256SUMS) || fail "the zip's SHA256SUMS does not match"
for arch in amd64 i386; do
  dpkg -x "$tmp/one-dist/varnel_${version}_$arch.deb" "$unpacked/root-$arch"
done
if grep -r -l -a -F -e "$tmp" -e "$root" "$unpacked" >"$tmp/paths.txt"; then
  fail "build folders written into: $(tr '\n' ' ' <"$tmp/paths.txt")"
fi

# The PE header's link time is the commit's time.
epoch=$(git -C "$root" log -1 --format=%ct HEAD)
for f in ZR_Arbitrage.dll varnel.exe; do
  stamp=$(python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read()
print(struct.unpack_from("<I", data, struct.unpack_from("<I", data, 0x3C)[0] + 8)[0])' \
    "$unpacked/ZR_Arbitrage-$version-win32/$f")
  [ "$stamp" = "$epoch" ] || fail "$f: link time $stamp, not the commit's $epoch"
done

# The installed varnel, run as a user runs it.
for arch in amd64 i386; do
  r=$unpacked/root-$arch
  run=$tmp/run-$arch
  mkdir -p "$run/config"
  out=$(env -u LD_LIBRARY_PATH "$r/usr/bin/varnel" --version 2>&1) || fail "$arch: varnel --version failed: $out"
  [ "$out" = "varnel $version (commit $commit)" ] || fail "$arch: varnel --version printed: $out"
  out=$(env -u LD_LIBRARY_PATH "$r/usr/bin/varnel" info 2>&1) ||
    fail "$arch: varnel info failed: $out"
  for line in "module name:      Arbitrage" "file version:     $version" "Comments:         Built from commit $commit"; do
    grep -q -x -F "$line" <<<"$out" || fail "$arch: varnel info printed no line \"$line\": $out"
  done
  (cd "$run" && XDG_CONFIG_HOME=$run/config env -u LD_LIBRARY_PATH "$r/usr/bin/varnel" snapshot --out installed.png \
    >/dev/null 2>&1) || fail "$arch: varnel snapshot with the installed plug-in failed"
  built=$tmp/one/build-$arch/bin
  (cd "$run" && XDG_CONFIG_HOME=$run/config "$built/varnel" snapshot --out built.png \
    --plugin "$built/ZR_Arbitrage.so" >/dev/null 2>&1) || fail "$arch: the build's varnel snapshot failed"
  cmp -s "$run/installed.png" "$run/built.png" || fail "$arch: the installed varnel drew another picture than the build's"
done

# A source tree without git (an unpacked archive) names no commit, and
# says so, instead of failing.
mkdir -p "$tmp/nogit/src"
git -C "$root" archive HEAD | tar -x -C "$tmp/nogit/src"
cmake -S "$tmp/nogit/src" -B "$tmp/nogit/build" -G Ninja -DZR_DESKTOP=OFF >/dev/null
grep -q -x -F '#define ZR_COMMIT "unknown"' "$tmp/nogit/build/generated/zr_version.h" ||
  fail "a tree without git names a commit: $(grep ZR_COMMIT "$tmp/nogit/build/generated/zr_version.h")"

# The release's DLL passes the Windows tests as the built one does.
start=$(seconds)
ZR_WIN32_DLL="$unpacked/ZR_Arbitrage-$version-win32/ZR_Arbitrage.dll" bash "$root/scripts/wine-tests.sh" >"$tmp/wine.log" 2>&1 ||
  { tail -n 40 "$tmp/wine.log" >&2; fail "the release's ZR_Arbitrage.dll fails the Windows tests"; }
echo "release-check: the Windows tests on the release's DLL took $(($(seconds) - start)) s"

if [ "$failed" -ne 0 ]; then
  echo "release-check: failed (packages of commit $commit)" >&2
  exit 1
fi
echo "release-check: commit $commit: the packages are reproducible, and the installed varnel runs"
