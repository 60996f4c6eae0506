#!/usr/bin/env python3
"""Writes the seed inputs of the answer fuzzer into corpus/answers/.

Each seed is a script as AnswerFeed.h reads it: an operation byte, then the
answers of that load in the order the module asks for them."""
import os
import struct

FULL, REFRESH, ORDERS, TOGGLE = 0, 1, 2, 3


def contract_list(result, count, contracts):
    b = bytearray(102)
    struct.pack_into('<h', b, 0, count)
    for k, (code, market, trailing) in enumerate(contracts[:5]):
        struct.pack_into('<h', b, 12 + 2 * k, market)
        b[22 + 11 * k:22 + 11 * k + len(code[:11])] = code[:11]
        b[97 + k] = trailing
    return struct.pack('<b', result) + bytes(b)


def quote(last, ref):
    b = bytearray(103)
    struct.pack_into('<f', b, 2, ref)
    struct.pack_into('<f', b, 18, last)
    return bytes(b)


def order(number, status, first, second, side, init, last, pl):
    b = bytearray(185)
    struct.pack_into('<iBddd', b, 0, number, status, init, last, pl)
    b[32:32 + len(first)] = first
    b[62] = side
    b[110:110 + len(second)] = second
    return bytes(b)


def orders(size, records):
    return struct.pack('<I', size) + b''.join(records)[:size % 4096]


four = [(b'IF01', 1, 0), (b'IF02', 1, 0), (b'N/A', 2, 0), (b'IF04', -1, 0)]
five = [(b'A', 1, 0), (b'B', 1, 1), (b'C', 1, 0), (b'D', 1, 1), (b'ABCDEFGHIJK', 1, 0)]
recs = [order(7, 1, b'IF01', b'IF02', 0, 1.5, 2.5, -3.0), order(-3, 9, b'IF02', b'IF04', 1, 0, 0, 0),
        order(12, 2, b'ABCDEFGHIJKLMN', b'X', 0, float('nan'), float('inf'), 1e308)]

seeds = {
    'show_four': bytes([FULL]) + contract_list(1, 4, four) + b''.join(quote(p, 350) for p in (350, 352, 0, 0.004))
    + bytes([ORDERS]) + orders(370, recs),
    'refresh_marks': bytes([FULL]) + contract_list(1, 4, four) + b''.join(quote(10, 0) for _ in range(4))
    + b''.join(bytes([REFRESH]) + b''.join(quote(p, 0) for _ in range(4)) for p in (10.004, 10.010, 10.007, 9.990)),
    'five_trailing': bytes([FULL]) + contract_list(1, 5, five) + b''.join(quote(k, 0) for k in range(5))
    + bytes([REFRESH]) + b''.join(quote(k + 1, 0) for k in range(4)),
    'odd_counts': bytes([FULL]) + contract_list(1, 7, five) + b''.join(quote(k, 0) for k in range(5))
    + bytes([FULL]) + contract_list(1, -1, five) + bytes([REFRESH]),
    'failed_list': bytes([FULL]) + contract_list(0, 5, five) + bytes([REFRESH]) + bytes([FULL]) + contract_list(-1, 4, four),
    'order_sizes': bytes([ORDERS]) + orders(184, recs) + bytes([ORDERS]) + orders(369, recs)
    + bytes([ORDERS]) + struct.pack('<I', 0xFFFFFFFF) + bytes([ORDERS]) + orders(0, []),
    'no_callback': bytes([TOGGLE, FULL, REFRESH, ORDERS, TOGGLE]) + bytes([FULL]) + contract_list(1, 4, four),
}

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', 'answers')
os.makedirs(out, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(out, 'seed_' + name), 'wb') as f:
        f.write(data)
