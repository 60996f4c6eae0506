#!/usr/bin/env bash
# Runs a Windows program under Wine: the emulator of the win32 preset.
# The prefix and the display are the caller's (scripts/wine-prefix.sh makes
# a throwaway prefix and an Xvfb of its own); texts are GBK (code page 936,
# which Wine takes from the locale's name).
export WINEDEBUG=${WINEDEBUG:--all}
export LC_ALL=zh_CN.UTF-8 2>/dev/null
exec wine "$@"
