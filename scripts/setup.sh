#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Safe to run again: packages already present are skipped, and apt is only
# asked for what is missing.
set -euo pipefail

native=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev libsdl2-dev
  libcli11-dev libtomlplusplus-dev xdotool
  fonts-wqy-zenhei fonts-arphic-uming fonts-dejavu-core
  g++-multilib
  clang libclang-rt-14-dev
  imagemagick xvfb xauth valgrind clang-format locales
  libcairo2-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine
  zip unzip dpkg-dev xz-utils
  python3
)
foreign=(
  libfreetype-dev:i386 libfontconfig-dev:i386 libpng-dev:i386
  libexpat1-dev:i386 zlib1g-dev:i386 libbrotli-dev:i386
  wine32:i386
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
  need_update=1
fi
for p in "${native[@]}" "${foreign[@]}"; do
  installed "$p" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
else
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Wine steps run with LC_ALL=zh_CN.UTF-8: Wine takes code page 936 from
# the locale's name and converts the Chinese face names of its command
# lines through the locale's character set, which glibc has only once the
# locale is built (a fresh Debian has none but C and POSIX).
if locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
  echo "setup: locale zh_CN.UTF-8 present"
else
  echo "setup: making the locale zh_CN.UTF-8"
  "${sudo_cmd[@]}" localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
