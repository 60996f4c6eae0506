#!/usr/bin/env python3
"""Compares whole views drawn by the Linux build and by the Windows build.

Usage: picture-check.py LINUX_DIR WINDOWS_DIR

Both folders hold the same views as PNG files, each with NAME.text beside
it: the DrawTextA calls drawn there, one a line ("left top right bottom"
then format=, color=, back=, face=, height=, weight=, text=; face and text
GBK bytes with \\xHH escapes), as varnel's text record words them
(host/src/util/TextRectRecorder.h). Three checks, each a failure:

- the text calls: the same calls on both sides (string, rectangle, format,
  colours, face and height), so the Windows build draws the Linux build's
  text, whatever either font engine makes of it;
- the pixels outside text: text is drawn by two different font engines, so
  its pixels (those of a text rectangle that are not the rectangle's
  background on either side, and one pixel around them) are not compared;
  every other pixel, the backgrounds of the text rectangles included, must
  be identical;
- the ink of the text: in the Windows picture every rectangle whose string
  is not blank has ink (pixels nearer the call's text colour than the
  rectangle's background), and a figure (digits with a sign, a point, a
  comma, a colon or a per cent) has one column of ink apart for each of its
  characters as drawn on Linux, so a face that draws no minus or loses a
  digit shows. A rectangle drawn over by a later call (the same rectangle,
  one inside it, or one overlapping it) is not counted for ink, since the
  later text is there.

Each check names its first ten faults in a picture (ZR_PICTURE_FAULTS=N:
N of them).
"""
import collections
import os
import re
import subprocess
import sys

FIGURE = re.compile(rb"^[-+]?[0-9][0-9.,:]*%?$")


def read_rgb(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return w, h, raw


def unescape(field):
    return re.sub(rb"\\x([0-9a-f]{2})", lambda m: bytes([int(m.group(1), 16)]), field.encode("ascii"))


class Call:
    def __init__(self, line):
        parts = line.split(" ")
        self.line = line
        self.rect = tuple(int(v) for v in parts[:4])
        self.fields = dict(p.split("=", 1) for p in parts[4:])
        self.text = unescape(self.fields.get("text", ""))
        colour = self.fields.get("color", "000000")
        self.colour = bytes(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def read_calls(path):
    with open(path, encoding="ascii") as f:
        return [Call(line.rstrip("\n")) for line in f if line.strip()]


def clipped(rect, w, h):
    left, top, right, bottom = rect
    return max(0, left), max(0, top), min(w, right), min(h, bottom)


def background(rgb, w, rect):
    x0, y0, x1, y1 = rect
    counts = collections.Counter(rgb[3 * (y * w + x):3 * (y * w + x) + 3] for y in range(y0, y1) for x in range(x0, x1))
    return counts.most_common(1)[0][0]


def distance(a, b):
    return sum((a[i] - b[i]) ** 2 for i in range(3))


def ink_columns(rgb, w, rect, bg, colour):
    """The columns of rect holding ink: a pixel nearer the text colour than
    the background."""
    x0, y0, x1, y1 = rect
    columns = []
    for x in range(x0, x1):
        for y in range(y0, y1):
            c = rgb[3 * (y * w + x):3 * (y * w + x) + 3]
            if c != bg and distance(c, colour) < distance(c, bg):
                columns.append(x)
                break
    return columns


def runs(columns):
    return sum(1 for i, x in enumerate(columns) if i == 0 or columns[i - 1] != x - 1)


def leads_with_minus(rgb, w, rect, bg, colour):
    """Whether the first glyph of ink in rect is a minus: a bar at least two
    pixels wide and at most two high."""
    x0, y0, x1, y1 = rect
    columns = ink_columns(rgb, w, rect, bg, colour)
    if not columns:
        return False
    end = 0
    while end + 1 < len(columns) and columns[end + 1] == columns[end] + 1:
        end += 1
    rows = {y for y in range(y0, y1) for x in range(columns[0], columns[end] + 1)
            if (c := rgb[3 * (y * w + x):3 * (y * w + x) + 3]) != bg and distance(c, colour) < distance(c, bg)}
    return end >= 1 and len(rows) <= 2


def overdrawn(calls):
    """Indexes of the calls whose rectangle a later call draws into."""
    out = set()
    for i, a in enumerate(calls):
        for b in calls[i + 1:]:
            if b.rect[0] < a.rect[2] and a.rect[0] < b.rect[2] and \
                    b.rect[1] < a.rect[3] and a.rect[1] < b.rect[3]:
                out.add(i)
                break
    return out


def text_mask(calls, w, h, lin, win):
    """The pixels of text: inside each rectangle the plug-in drew text in,
    those that differ on either side from the rectangle's commonest colour
    on Linux (its background), and one pixel around them."""
    ink = bytearray(w * h)
    for rect in {c.rect for c in calls}:
        x0, y0, x1, y1 = clipped(rect, w, h)
        if x0 >= x1 or y0 >= y1:
            continue
        bg = background(lin, w, (x0, y0, x1, y1))
        for y in range(y0, y1):
            for x in range(x0, x1):
                i = 3 * (y * w + x)
                if lin[i:i + 3] != bg or win[i:i + 3] != bg:
                    ink[y * w + x] = 1
    mask = bytearray(ink)
    for i in range(w * h):
        if ink[i]:
            x, y = i % w, i // w
            for yy in range(max(0, y - 1), min(h, y + 2)):
                for xx in range(max(0, x - 1), min(w, x + 2)):
                    mask[yy * w + xx] = 1
    return mask


def compare_calls(name, lin_calls, win_calls):
    lin = collections.Counter(c.line for c in lin_calls)
    win = collections.Counter(c.line for c in win_calls)
    only_lin, only_win = sorted((lin - win).elements()), sorted((win - lin).elements())
    if not only_lin and not only_win:
        return True
    print(f"picture-check: {name}: the text drawn differs: {len(only_lin)} calls only on Linux, "
          f"{len(only_win)} only on Windows")
    for line in only_lin[:5]:
        print("  Linux:  ", line)
    for line in only_win[:5]:
        print("  Windows:", line)
    return False


def check_ink(name, calls, w, h, lin, win):
    """Ink in every non-blank rectangle of the Windows picture, and a column
    of ink apart for each character of a figure, as on Linux."""
    faults = []
    skip = overdrawn(calls)
    for i, call in enumerate(calls):
        text = call.text.strip(b" ")
        rect = clipped(call.rect, w, h)
        if i in skip or not text or rect[0] >= rect[2] or rect[1] >= rect[3]:
            continue
        bg = background(lin, w, rect)
        if bg == call.colour:
            continue
        on_win = ink_columns(win, w, rect, bg, call.colour)
        if not on_win:
            faults.append(f"no ink for {text!r} in {call.rect}")
            continue
        if FIGURE.match(text):
            glyphs_lin = runs(ink_columns(lin, w, rect, bg, call.colour))
            glyphs_win = runs(on_win)
            if text.startswith(b"-") and leads_with_minus(lin, w, rect, bg, call.colour) and \
                    not leads_with_minus(win, w, rect, bg, call.colour):
                faults.append(f"{text.decode()!r} in {call.rect}: no minus on Windows")
            elif glyphs_win != glyphs_lin:
                faults.append(f"{text.decode()!r} in {call.rect}: {glyphs_win} characters of ink on Windows, "
                              f"{glyphs_lin} on Linux")
    if faults:
        print(f"picture-check: {name}: {len(faults)} texts without their ink on Windows")
        for fault in faults[:int(os.environ.get("ZR_PICTURE_FAULTS", "10"))]:
            print("  " + fault)
    return not faults


def main():
    linux_dir, windows_dir = sys.argv[1], sys.argv[2]
    names = sorted(f for f in os.listdir(linux_dir) if f.endswith(".png"))
    if not names:
        print("picture-check: no pictures in", linux_dir)
        return 1
    failed = False
    for name in names:
        lin_png, win_png = os.path.join(linux_dir, name), os.path.join(windows_dir, name)
        lin_text, win_text = lin_png[:-4] + ".text", win_png[:-4] + ".text"
        missing = [p for p in (win_png, lin_text, win_text) if not os.path.exists(p)]
        if missing:
            print(f"picture-check: {name}: missing {', '.join(missing)}")
            failed = True
            continue
        lw, lh, lin = read_rgb(lin_png)
        ww, wh, win = read_rgb(win_png)
        if (lw, lh) != (ww, wh):
            print(f"picture-check: {name}: {lw}x{lh} on Linux, {ww}x{wh} on Windows")
            failed = True
            continue
        lin_calls, win_calls = read_calls(lin_text), read_calls(win_text)
        if not compare_calls(name, lin_calls, win_calls):
            failed = True
        if not check_ink(name, win_calls, lw, lh, lin, win):
            failed = True
        mask = text_mask(lin_calls + win_calls, lw, lh, lin, win)
        outside, inside = [], 0
        for i in range(lw * lh):
            if lin[3 * i:3 * i + 3] != win[3 * i:3 * i + 3]:
                if mask[i]:
                    inside += 1
                else:
                    outside.append((i % lw, i // lw))
        print(f"picture-check: {name} {lw}x{lh}: {len(win_calls)} texts, {len(outside)} pixels differ "
              f"outside text, {inside} of {sum(mask)} differ inside text")
        if outside:
            failed = True
            print("  first:", ", ".join(f"({x},{y})" for x, y in outside[:10]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
