#!/usr/bin/env python3
"""Writes the seed scripts of the product fuzzer into fuzz/corpus/product/.

The byte layout is the one ProductDriver.h reads: an operation byte, its
arguments, and each answer the module asks for at that point."""
import os
import struct

SHOW, ARRANGE, MESSAGE, EXIT, SCHEME, CALLBACKS, OTHER, MOUSE, CLOCK, PUMP, HOSTWND, REENTRY = range(12)


def w16(v):
    return struct.pack('<h', v)


def first_show(slot_index=0, window=0, five=False, orders=3):
    b = bytes([SHOW, slot_index, window, 0, 0, 0, 0])
    b += bytes([2 if five else 1])                          # 116: a made-up list
    b += b''.join(bytes([1, 10 * k, 5 + k]) for k in range(5 if five else 4))  # 104 each
    b += bytes([1, orders])                                  # 117 size: 185 x n
    b += bytes([1]) + b''.join(bytes([k, 1 + k % 4, 7 * k, k & 1]) for k in range(orders))
    return b


def quotes(n=4):
    return b''.join(bytes([1, 3 * k, 250 - k]) for k in range(n))


def mouse(kind, x, y, view=0):
    return bytes([MOUSE, view, kind]) + w16(x) + w16(y)


seeds = {
    'show_click_exit': first_show() + bytes([PUMP]) + mouse(0, 300, 320) + mouse(1, 300, 320)
    + mouse(2, 10, 10) + bytes([EXIT, 0]),
    'show_five_refresh_timer': first_show(five=True) + bytes([MESSAGE, 0, 0, 1, 0]) + quotes(5)
    + bytes([CLOCK, 1]) + quotes(5) + bytes([EXIT, 0]),
    'right_click_menus': first_show() + mouse(3 | (1 << 3), 200, 100) + mouse(4 | (2 << 3), 5, 5)
    + mouse(3, 300, 350),
    'arrange_extremes': first_show() + bytes([ARRANGE, 0, 0]) + w16(-5) + w16(0)
    + bytes([ARRANGE, 0, 1]) + w16(0) + w16(0) + bytes([ARRANGE, 0, 16, 0, 0, 0, 0, PUMP]),
    'broadcast_and_destroy': first_show(0, 0) + first_show(1, 1) + bytes([MESSAGE, 4, 0, 1, 0]) + quotes()
    + quotes() + bytes([MESSAGE, 0, 5, 0, 0, MESSAGE, 0, 5, 0, 0]),
    'exit_inside_request': first_show() + bytes([REENTRY, 2, 0, CLOCK, 1]) + quotes(),
    'destroy_inside_request': first_show() + bytes([REENTRY, 3, 0, MESSAGE, 0, 0, 1, 0]) + quotes(),
    'host_window_gone': first_show() + bytes([HOSTWND, 0, MESSAGE, 0, 0, 1, 0, ARRANGE, 0, 0]) + w16(300)
    + w16(200) + bytes([SHOW, 0, 0, 0, 0, 0, 0]),
    'scheme_of_any_bytes': bytes([SCHEME, 0xFF, 0x7F, 3, 40, 1, 0, 200, 1, 0, 0x22, 1, 0]) + first_show()
    + bytes([PUMP, CALLBACKS, 0, MESSAGE, 0, 0, 1, 0]),
    'link_reenters': first_show() + bytes([REENTRY, 1, 0]) + mouse(2, 2, 2) + quotes(),
    'unknown_messages': first_show() + bytes([MESSAGE, 0, 15, 0x34, 0x12, 0xE5, 1, 2, 3, 4, 0, MESSAGE, 0, 2,
                                              0xC1, 5, 0, 0, 0, 0]),
}

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'product')
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, 'seed_' + name), 'wb') as f:
        f.write(data)
