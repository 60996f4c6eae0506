#!/usr/bin/env python3
"""Makes a picture as a face without a minus would draw it, for the picture
check's own test: in each text rectangle of NAME.text whose string starts
with '-', the first glyph of ink (columns of pixels nearer the text colour
than the background, up to the first empty column) is painted over with the
background.

Usage: lose_minus.py IN.png OUT.png
"""
import importlib.util
import os
import subprocess
import sys

loader_spec = importlib.util.spec_from_file_location(
    "picture_check", os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "picture-check.py"))
check = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(check)


def main():
    src, dst = sys.argv[1], sys.argv[2]
    w, h, rgb = check.read_rgb(src)
    out = bytearray(rgb)
    for call in check.read_calls(src[:-4] + ".text"):
        if not call.text.startswith(b"-"):
            continue
        rect = check.clipped(call.rect, w, h)
        bg = check.background(rgb, w, rect)
        columns = check.ink_columns(rgb, w, rect, bg, call.colour)
        end = 0
        while columns and end + 1 < len(columns) and columns[end + 1] == columns[end] + 1:
            end += 1
        for x in columns[:end + 1]:
            for y in range(rect[1], rect[3]):
                out[3 * (y * w + x):3 * (y * w + x) + 3] = bg
    subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", dst], input=bytes(out), check=True)


if __name__ == "__main__":
    sys.exit(main())
