#!/usr/bin/env python3
"""Compares whole views drawn by the Linux build and by the Windows build.

Usage: picture-check.py LINUX_DIR WINDOWS_DIR
Both folders hold the same views as PNG files; the Windows folder also has
NAME.text for each, the rectangles the plug-in handed DrawTextA there. Text
is drawn by two different font engines, so its pixels (those of a text
rectangle that are not the rectangle's background on either side, and one
pixel around them) are counted, not compared; every other pixel, the
backgrounds of the text rectangles included, must be identical. Exit status 1 on any difference outside text
or a missing picture.
"""
import os
import subprocess
import sys


def read_rgb(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return w, h, raw


def text_mask(path, w, h, lin, win):
    """The pixels of text: inside each rectangle the plug-in drew text in,
    those that differ on either side from the rectangle's commonest colour
    on Linux (its background), and one pixel around them."""
    ink = bytearray(w * h)
    with open(path) as f:
        rects = {tuple(int(v) for v in line.split()) for line in f if line.strip()}
    for left, top, right, bottom in rects:
        x0, x1, y0, y1 = max(0, left), min(w, right), max(0, top), min(h, bottom)
        if x0 >= x1 or y0 >= y1:
            continue
        counts = {}
        for y in range(y0, y1):
            for x in range(x0, x1):
                c = lin[3 * (y * w + x):3 * (y * w + x) + 3]
                counts[c] = counts.get(c, 0) + 1
        background = max(counts, key=counts.get)
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = 3 * (y * w + x)
                if lin[i:i + 3] != background or win[i:i + 3] != background:
                    ink[y * w + x] = 1
    mask = bytearray(ink)
    for i in range(w * h):
        if ink[i]:
            x, y = i % w, i // w
            for yy in range(max(0, y - 1), min(h, y + 2)):
                for xx in range(max(0, x - 1), min(w, x + 2)):
                    mask[yy * w + xx] = 1
    return mask


def main():
    linux_dir, windows_dir = sys.argv[1], sys.argv[2]
    names = sorted(f for f in os.listdir(linux_dir) if f.endswith(".png"))
    if not names:
        print("picture-check: no pictures in", linux_dir)
        return 1
    failed = False
    for name in names:
        win_png = os.path.join(windows_dir, name)
        win_text = win_png[:-4] + ".text"
        if not os.path.exists(win_png) or not os.path.exists(win_text):
            print(f"picture-check: {name}: no Windows picture or text rectangles")
            failed = True
            continue
        lw, lh, lin = read_rgb(os.path.join(linux_dir, name))
        ww, wh, win = read_rgb(win_png)
        if (lw, lh) != (ww, wh):
            print(f"picture-check: {name}: {lw}x{lh} on Linux, {ww}x{wh} on Windows")
            failed = True
            continue
        mask = text_mask(win_text, lw, lh, lin, win)
        outside, inside = [], 0
        for i in range(lw * lh):
            if lin[3 * i:3 * i + 3] != win[3 * i:3 * i + 3]:
                if mask[i]:
                    inside += 1
                else:
                    outside.append((i % lw, i // lw))
        print(f"picture-check: {name} {lw}x{lh}: {len(outside)} pixels differ outside text, "
              f"{inside} of {sum(mask)} differ inside text")
        if outside:
            failed = True
            print("  first:", ", ".join(f"({x},{y})" for x, y in outside[:10]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
