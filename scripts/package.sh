#!/usr/bin/env bash
# Makes the release of the commit checked out here, from a clean clone of
# it, into dist/:
#   ZR_Arbitrage-<version>-win32.zip        the stripped DLL, varnel.exe,
#                                           README.txt, NOTICE.txt, SHA256SUMS
#   ZR_Arbitrage-<version>-win32-debug.zip  their debug information, split off
#   varnel_<version>_amd64.deb, varnel_<version>_i386.deb
#   SHA256SUMS                              of the packages
# The same commit gives the same bytes in any folder at any time: dates are
# the commit's (SOURCE_DATE_EPOCH), paths are mapped to fixed names, archive
# members are sorted, dated and owned alike.
#   scripts/package.sh [--work DIR] [--out DIR] [--no-i386]
#     --work DIR   the clone and build folders (default build/release;
#                  emptied when package.sh made it, else it must be empty)
#     --out DIR    where the packages go (default dist; the packages of an
#                  earlier run there are removed)
#   ZR_JOBS        parallel jobs of each build (default: nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$root/build/release
out=$root/dist
with_i386=1
while [ $# -gt 0 ]; do
  case "$1" in
    --work) work=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --no-i386) with_i386=0; shift ;;
    *) echo "package.sh: unknown argument $1 (see the head of scripts/package.sh)" >&2; exit 2 ;;
  esac
done
mkdir -p "$work"
work=$(cd "$work" && pwd)
jobs=${ZR_JOBS:-$(nproc)}

commit=$(git -C "$root" rev-parse HEAD)
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "package.sh: the tree has uncommitted changes; the release is made of commit ${commit:0:12} without them" >&2
fi
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022

# The work folder is emptied only when package.sh made it; of the output
# folder only the packages go.
if [ -n "$(ls -A "$work")" ] && [ ! -f "$work/.zr-release-work" ]; then
  echo "package.sh: $work is not empty and not a folder package.sh made; give an empty or new --work" >&2
  exit 2
fi
find "$work" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
touch "$work/.zr-release-work"
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/ZR_Arbitrage-*-win32.zip "$out"/ZR_Arbitrage-*-win32-debug.zip "$out"/varnel_*.deb "$out/SHA256SUMS"
src=$work/src
git clone --quiet --no-checkout "$root" "$src"
git -C "$src" -c advice.detachedHead=false checkout --quiet "$commit"
version=$(sed -n 's/^project(ZR_Arbitrage VERSION \([0-9.]*\) .*/\1/p' "$src/CMakeLists.txt")
[ -n "$version" ] || { echo "package.sh: no project version in CMakeLists.txt" >&2; exit 1; }
echo "package.sh: ZR_Arbitrage $version, commit ${commit:0:12}, dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC"

# One build of a preset's settings in a folder of its own, with only what
# the packages hold.
build() {
  local preset=$1 dir=$2
  shift 2
  (cd "$src" && cmake --preset "$preset" -B "$dir" -DZR_REPRODUCIBLE=ON -DZR_BENCH=OFF >/dev/null)
  cmake --build "$dir" -j "$jobs" --target "$@" >/dev/null
}

# Files get the commit's date and fixed modes: 0755 for folders and
# programs, 0644 for the rest.
settle() {
  find "$1" -type d -exec chmod 0755 {} +
  find "$1" -type f -perm /111 -exec chmod 0755 {} +
  find "$1" -type f ! -perm /111 -exec chmod 0644 {} +
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# zip of a folder: members sorted, dated by the commit, no extra fields.
make_zip() {
  local folder=$1 zipfile=$2
  settle "$folder"
  (cd "$(dirname "$folder")" &&
    find "$(basename "$folder")" -print | LC_ALL=C sort | zip -q -X -D -9 "$zipfile" -@)
}

# ---- Windows: ZR_Arbitrage.dll and varnel.exe --------------------------
w=$work/build-win32
build win32 "$w" ZR_Arbitrage varnel
name=ZR_Arbitrage-$version-win32
stage=$work/stage/$name
debug=$work/stage/$name-debug
mkdir -p "$stage" "$debug"
for f in ZR_Arbitrage.dll varnel.exe; do
  i686-w64-mingw32-objcopy --only-keep-debug "$w/bin/$f" "$debug/$f.debug"
  # The link names the debug file and its checksum; run beside it, so the
  # link holds the file name alone.
  (cd "$debug" && i686-w64-mingw32-objcopy --strip-debug --strip-unneeded \
    --add-gnu-debuglink="$f.debug" "$w/bin/$f" "$stage/$f")
done
cp "$w/packaging/README.txt" "$stage/README.txt"
sed 's/$/\r/' "$src/packaging/NOTICE-win32.txt" >"$stage/NOTICE.txt"
(cd "$stage" && sha256sum ZR_Arbitrage.dll varnel.exe README.txt NOTICE.txt >SHA256SUMS)
make_zip "$stage" "$out/$name.zip"
make_zip "$debug" "$out/$name-debug.zip"

# ---- Linux: the varnel package ------------------------------------------
# debian/varnel is where dpkg-shlibdeps looks for the package's own files:
# the private libraries it finds there need no dependency.
make_deb() {
  local preset=$1 arch=$2 multiarch=$3
  local b=$work/build-$arch pkg=$work/deb-$arch
  local root_dir=$pkg/debian/varnel
  build "$preset" "$b" varnel
  DESTDIR=$root_dir cmake --install "$b" --prefix /usr --strip >/dev/null
  gzip -9n "$root_dir/usr/share/man/man1/varnel.1"
  mkdir -p "$root_dir/DEBIAN"
  printf 'Source: varnel\nPackage: varnel\nArchitecture: %s\n' "$arch" >"$pkg/debian/control"
  local elves=("$root_dir"/usr/lib/varnel/*)
  local depends
  depends=$(cd "$pkg" && DEB_HOST_ARCH=$arch DEB_HOST_MULTIARCH=$multiarch \
    dpkg-shlibdeps -O -l"$root_dir/usr/lib/varnel" "${elves[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
  [ -n "$depends" ] || { echo "package.sh: dpkg-shlibdeps found no dependencies for $arch" >&2; exit 1; }
  local size
  size=$(find "$root_dir" -path "$root_dir/DEBIAN" -prune -o \( -type f -o -type l \) -printf '%s\n' |
    awk '{ s += int(($1 + 1023) / 1024) } END { print s }')
  cat >"$root_dir/DEBIAN/control" <<EOF
Package: varnel
Version: $version
Architecture: $arch
Maintainer: ZR_Arbitrage developers <zr-arbitrage@varnel.local>
Installed-Size: $size
Depends: $depends
Section: devel
Priority: optional
Description: terminal stand-in that loads and shows the ZR_Arbitrage plug-in
 varnel loads the ZR_Arbitrage plug-in as the trading terminal does,
 answers its data requests from a built-in market and order book, acts on
 its links and shows its views: in a desktop window, or headless into PNG
 pictures, and runs scenario files that check what the plug-in does.
 .
 The package holds varnel, the Linux build of the plug-in (found by
 default) and the Win32/MFC stand-in libraries it runs on.
EOF
  (cd "$root_dir" && find usr -type f -print | LC_ALL=C sort | xargs md5sum >DEBIAN/md5sums)
  settle "$root_dir"
  chmod 0644 "$root_dir"/usr/lib/varnel/*.so
  dpkg-deb --root-owner-group -Zxz --build "$root_dir" "$out/varnel_${version}_$arch.deb" >/dev/null
}
make_deb default amd64 x86_64-linux-gnu
if [ "$with_i386" = 1 ]; then
  make_deb i386 i386 i386-linux-gnu
fi

(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "package.sh: written to $out:"
(cd "$out" && ls -l --time-style=+ | sed 1d)
