#!/usr/bin/env python3
"""Draws the module's arrow icons and order-button cursor.

Writes arrow_up.ico (icon 16002), arrow_down.ico (icon 16003) and
order_button.cur (cursor 16011) next to this script: 32 x 32 pixels, 16
colours (4 bits per pixel), an AND mask that leaves everything but the
picture transparent. Run it again only to change the pictures.
"""
import os
import struct

SIZE = 32

# The 16 colours of every image, as (red, green, blue); index 0 is black.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 225),
]
RED, GREEN, BLUE, PALE = 9, 10, 12, 15


def up_arrow():
    """Red arrow: head rows 1-4 (2, 4, 6, 8 wide), shaft rows 5-9 in columns 4-5."""
    pixels = {}
    for row, half in zip(range(1, 5), range(1, 5)):
        for x in range(5 - half, 5 + half):
            pixels[(x, row)] = RED
    for row in range(5, 10):
        pixels[(4, row)] = pixels[(5, row)] = RED
    return pixels


def down_arrow():
    """Green arrow: shaft rows 0-4 in columns 4-5, head rows 5-8 (8, 6, 4, 2 wide)."""
    pixels = {}
    for row in range(0, 5):
        pixels[(4, row)] = pixels[(5, row)] = GREEN
    for row, half in zip(range(5, 9), range(4, 0, -1)):
        for x in range(5 - half, 5 + half):
            pixels[(x, row)] = GREEN
    return pixels


# The pointer, tip at its top-left: '#' outline, '.' fill.
POINTER = [
    "#", "##", "#.#", "#..#", "#...#", "#....#", "#.....#", "#......#",
    "#.......#", "#........#", "#.........#", "#......#####", "#...#..#",
    "#..##..#", "#.#  #..#", "##   #..#", "#     #..#", "      #..#", "       ##",
]
HOT_SPOT = (12, 4)


def pointer():
    pixels = {}
    for y, line in enumerate(POINTER):
        for x, ch in enumerate(line):
            if ch in "#.":
                pixels[(HOT_SPOT[0] + x, HOT_SPOT[1] + y)] = BLUE if ch == "#" else PALE
    return pixels


def dib(pixels):
    """BITMAPINFOHEADER, palette, XOR image (4 bpp) and AND mask, rows bottom up."""
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):
        row = bytearray(SIZE // 2)
        mask = bytearray(SIZE // 8)
        for x in range(SIZE):
            if (x, y) in pixels:
                row[x // 2] |= pixels[(x, y)] << (4 if x % 2 == 0 else 0)
            else:
                mask[x // 8] |= 0x80 >> (x % 8)
        xor_rows.append(bytes(row))
        and_rows.append(bytes(mask))
    return header + palette + b"".join(xor_rows) + b"".join(and_rows)


def image_file(pixels, kind, hot=(0, 0)):
    """A .ico (kind 1) or .cur (kind 2) file with one 32 x 32 entry."""
    image = dib(pixels)
    if kind == 1:
        planes, bits = 1, 4
    else:
        planes, bits = hot
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, planes, bits, len(image), 6 + 16)
    return struct.pack("<HHH", 0, kind, 1) + entry + image


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outputs = {
        "arrow_up.ico": image_file(up_arrow(), 1),
        "arrow_down.ico": image_file(down_arrow(), 1),
        "order_button.cur": image_file(pointer(), 2, HOT_SPOT),
    }
    for name, data in outputs.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
