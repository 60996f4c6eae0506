# A Wine prefix to run the Windows build in, as the traders' systems are set
# up: code page 936 and the terminal's face names drawn with the faces the
# stand-in draws them with. Sourced (bash), by scripts/wine-tests.sh,
# scripts/conformance.sh and by a person trying varnel.exe:
#
#   . scripts/wine-prefix.sh
#   zr_wine_prefix_start [--xvfb] [--screen WxH] [--desktop WxH]
#   zr_wine PROGRAM.exe ARGS...          (scripts/wine-run.sh)
#   zr_wine_prefix_end
#
# zr_wine_prefix_start makes a throwaway prefix in /tmp and exports
# WINEPREFIX; with --xvfb, or when DISPLAY is unset, it starts an Xvfb of its
# own on the first free display of ZR_XVFB_DISPLAYS (default 90 to 140) and
# exports DISPLAY (a screen of 1600x1200, or --screen); --desktop gives every program of the prefix one virtual
# desktop of that size (windows that wait for no window manager). The face
# names are written by a registry file in UTF-16LE, whatever the caller's
# locale, and read back from the registry; a name stored otherwise fails the
# start. zr_wine_prefix_end ends the prefix's wineserver and the Xvfb by
# their own prefix and process id and removes the prefix.
#
# WINEARCH, WINEDEBUG and WINEDLLOVERRIDES are the caller's.

zr_wine_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zr_wine_xvfb_pid=
zr_wine_own_prefix=

# The face names the stand-in maps (platform/src/text/font_engine.cpp) and
# the installed family it draws each with: "name=family", one a line.
zr_wine_faces() {
  local song="AR PL UMing CN" hei="WenQuanYi Zen Hei Sharp" name
  for name in 宋体 新宋体 SimSun NSimSun; do echo "$name=$song"; done
  for name in 黑体 微软雅黑 SimHei "Microsoft YaHei" 楷体 仿宋 隶书 幼圆 KaiTi FangSong System Fixedsys; do
    echo "$name=$hei"
  done
  for name in Arial Tahoma Verdana "MS Sans Serif" "Microsoft Sans Serif" "Segoe UI" Helvetica; do
    echo "$name=DejaVu Sans"
  done
  for name in "Times New Roman" Times Georgia; do echo "$name=DejaVu Serif"; done
  for name in "Courier New" Courier Consolas "Lucida Console"; do echo "$name=DejaVu Sans Mono"; done
}

# Wine takes each face's smoothing from fontconfig, whatever the registry
# says: the system's configuration with smoothing off, so that a face with
# bitmap strikes (AR PL UMing CN at 11 to 16 pixels) is drawn from them.
zr_wine_fontconfig() {
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
  printf '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n'
  printf '  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>\n'
  printf '  <match target="font"><edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit></match>\n'
  printf '</fontconfig>\n'
}

zr_wine() { "$zr_wine_root/scripts/wine-run.sh" "$@"; }

# The registry file of the prefix's settings, UTF-8 on stdout.
zr_wine_reg_text() {
  local desktop=$1 line
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  while IFS= read -r line; do
    printf '"%s"="%s"\r\n' "${line%%=*}" "${line#*=}"
  done < <(zr_wine_faces)
  # Text in whole pixels, as the stand-in draws it (and GDI draws the
  # bitmap strikes of the Chinese faces at their sizes): no smoothing.
  printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"FontSmoothing"="0"\r\n'
  if [ -n "$desktop" ]; then
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"Desktop"="Default"\r\n'
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"Default"="%s"\r\n' "$desktop"
  fi
}

# Writes the face replacements (and the desktop) and reads them back.
zr_wine_register() {
  local desktop=$1 file="$WINEPREFIX/drive_c/zr-prefix.reg" back="$WINEPREFIX/drive_c/zr-faces.reg"
  { printf '\xff\xfe'; zr_wine_reg_text "$desktop" | iconv -f UTF-8 -t UTF-16LE; } >"$file" || return 1
  zr_wine regedit /S 'C:\zr-prefix.reg' >/dev/null 2>&1 || true
  rm -f "$back"
  zr_wine regedit /E 'C:\zr-faces.reg' 'HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements' >/dev/null 2>&1 || true
  zr_wine_check_faces "$back"
}

# Every face of zr_wine_faces in a registry export (UTF-16LE), by its name.
zr_wine_check_faces() {
  local exported line missing=0
  [ -f "$1" ] || { echo "wine-prefix: the face replacements could not be read back" >&2; return 1; }
  exported=$(iconv -f UTF-16 -t UTF-8 "$1" | tr -d '\r')
  while IFS= read -r line; do
    if ! grep -qxF "\"${line%%=*}\"=\"${line#*=}\"" <<<"$exported"; then
      echo "wine-prefix: face ${line%%=*} is not registered as ${line#*=}" >&2
      missing=1
    fi
  done < <(zr_wine_faces)
  return $missing
}

zr_wine_start_xvfb() {
  local screen=$1 n
  for n in ${ZR_XVFB_DISPLAYS:-$(seq 90 140)}; do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
    zr_wine_xvfb_pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$zr_wine_xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$zr_wine_xvfb_pid" 2>/dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$zr_wine_xvfb_pid" 2>/dev/null || true
    wait "$zr_wine_xvfb_pid" 2>/dev/null || true
    zr_wine_xvfb_pid=
  done
  echo "wine-prefix: no free X display among: ${ZR_XVFB_DISPLAYS:-90 to 140}" >&2
  return 1
}

zr_wine_prefix_start() {
  local xvfb= desktop= screen=1600x1200
  while [ $# -gt 0 ]; do
    case "$1" in
      --xvfb) xvfb=1 ;;
      --desktop) desktop=$2; shift ;;
      --screen) screen=$2; shift ;;
      *) echo "wine-prefix: unknown option $1" >&2; return 2 ;;
    esac
    shift
  done
  for tool in wine wineserver iconv; do
    command -v "$tool" >/dev/null || { echo "wine-prefix: $tool missing (scripts/setup.sh installs it)" >&2; return 2; }
  done
  if [ -n "$xvfb" ] || [ -z "${DISPLAY:-}" ]; then zr_wine_start_xvfb "$screen" || return 1; fi
  zr_wine_own_prefix=$(mktemp -d /tmp/zr-wine.XXXXXX) || return 1
  export WINEPREFIX=$zr_wine_own_prefix
  zr_wine_fontconfig >"$WINEPREFIX/fonts.conf" || return 1
  export FONTCONFIG_FILE=$WINEPREFIX/fonts.conf
  zr_wine wineboot -i >/dev/null 2>&1 || true
  zr_wine_register "$desktop" || return 1
  # Saves the registry; the next program starts a server that reads it.
  wineserver -k 2>/dev/null || true
  return 0
}

# Safe in an EXIT trap of a script under set -e: nothing here fails.
zr_wine_prefix_end() {
  if [ -n "$zr_wine_own_prefix" ]; then
    WINEPREFIX=$zr_wine_own_prefix wineserver -k 2>/dev/null || true
    rm -rf "$zr_wine_own_prefix" || true
    [ "${WINEPREFIX:-}" = "$zr_wine_own_prefix" ] && unset WINEPREFIX FONTCONFIG_FILE
    zr_wine_own_prefix=
  fi
  if [ -n "$zr_wine_xvfb_pid" ]; then
    kill "$zr_wine_xvfb_pid" 2>/dev/null || true
    wait "$zr_wine_xvfb_pid" 2>/dev/null || true
    zr_wine_xvfb_pid=
    unset DISPLAY
  fi
  return 0
}
