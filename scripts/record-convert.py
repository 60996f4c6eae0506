#!/usr/bin/env python3
"""Turns a session record (host/RECORD.md) into a test of another kind.

  record-convert.py scenario FILE.zrr [OUT.scn]
      the scenario of what the terminal did: show, arrange, quote, reload,
      the mouse at the views' client points, menu answers, the record's
      time between them as advance lines, the links as expect lines and the
      requests as comments. It runs on varnel's own market and clock: where
      the fault depends on the field's answers, replay the record.
  record-convert.py answers-seed FILE.zrr OUT
      an input of the answers fuzzer (fuzz/AnswerFeed.h) holding the
      record's answers to the plug-in's loads, byte for byte.
"""
import struct
import sys

WM_TIMER, WM_COMMAND = 0x113, 0x111
WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN = 0x200, 0x201, 0x203, 0x204
MSG_REFRESH = 3033


def read_record(path):
    with open(path, 'rb') as f:
        lines = f.read().decode('latin-1').splitlines()
    entries = [line.split() for line in lines if line.strip() and not line.lstrip().startswith('#')]
    if not entries or entries[0][:1] != ['zr-session-record'] or entries[0][1:] != ['1']:
        sys.exit(f'{path}: not a session record of version 1')
    return entries[1:]


def word(text):
    if text == '-':
        return b''
    out, i = bytearray(), 0
    while i < len(text):
        if text[i] == '%':
            out.append(int(text[i + 1:i + 3], 16))
            i += 3
        else:
            out.append(ord(text[i]))
            i += 1
    return bytes(out)


def fold(codes):
    runs = []
    for code in codes:
        if runs and runs[-1][0] == code:
            runs[-1][1] += 1
        else:
            runs.append([code, 1])
    return ' '.join(c if n == 1 else f'{c}*{n}' for c, n in runs)


DOUBLE_CLICK_MS = 500  # the system's double-click time, as varnel keeps it


def scenario(entries):
    out, requests = [], []
    # Times are the record's, moved later where two presses had to be put
    # apart: everything after such a press moves with it.
    state = {'ms': 0, 'point': None, 'press_ms': None, 'shift': 0}

    def emit(line, ms):
        if requests:
            out.append('# requests: ' + fold(requests))
            requests.clear()
        if ms > state['ms']:
            out.append(f'advance {ms - state["ms"]}')
            state['ms'] = ms
        out.append(line)

    for e in entries:
        ms, kind = int(e[0]) + state['shift'], e[1]
        if kind == 'call':
            name, args = e[2], e[3:]
            if name == 'ZR_ShowModule':
                emit(f'show {args[0]}', ms)
            elif name == 'ZR_ArrangeWnd':
                emit(f'arrange {args[2]} {args[0]} {args[1]}', ms)
            elif name == 'ZR_ProcMsg' and int(args[0], 16) == MSG_REFRESH:
                emit('reload' if int(args[1], 16) == 1 else 'quote', ms)
        elif kind == 'request':
            requests.append(e[4])
        elif kind == 'link':
            link = word(e[2]).decode('latin-1')
            path = link.split('/', 3)[3] if link.count('/') >= 3 else link
            emit(f'expect link {path}', ms)
        elif kind == 'message' and e[3] == '0':  # the view itself, not the scroll bar
            message, slot = int(e[4], 16), e[2]
            x, y = struct.unpack('<hh', struct.pack('<I', int(e[6], 16)))
            at = f'{x} {y} @{slot}'
            if message in (WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN) and state['point'] != at:
                emit(f'move {at}', ms)
                state['point'] = at
            if message in (WM_LBUTTONDOWN, WM_RBUTTONDOWN):
                # Two presses the terminal took apart stay apart here.
                apart = state['press_ms'] + DOUBLE_CLICK_MS + 100 if state['press_ms'] is not None else 0
                if ms < apart:
                    state['shift'] += apart - ms
                    ms = apart
                state['press_ms'] = ms
            if message == WM_LBUTTONDOWN:
                emit(f'click {at}', ms)
            elif message == WM_LBUTTONDBLCLK:
                if out and out[-1] == f'click {at}':
                    out.pop()
                out.append(f'dblclick {at}')
                state['press_ms'] = None
            elif message == WM_RBUTTONDOWN:
                emit(f'rclick {at}', ms)
            elif message == WM_COMMAND:
                command = int(e[5], 16) & 0xFFFF
                for i in range(len(out) - 1, -1, -1):
                    if out[i].startswith('rclick '):
                        out.insert(i, f'menu {command}')
                        break
    if requests:
        out.append('# requests: ' + fold(requests))
    return '\n'.join(out) + '\n'


def answers_seed(entries):
    # Operation bytes of AnswerFeed.h: 0 a full load, 1 a quote refresh, 2 an
    # order load. Each load's answers follow in the order the module asks.
    seed, in_full_load = bytearray(), False
    for e in entries:
        if e[1] != 'request':
            if e[1] in ('call', 'message'):
                in_full_load = False
            continue
        request, mode, result = int(e[4]), int(e[5]), int(e[7])
        answer = bytes.fromhex(e[8]) if e[8] != '-' else b''
        if request == 116:
            seed += bytes([0, result & 0xFF]) + answer[:102].ljust(102, b'\0')
            in_full_load = True
        elif request == 104:
            if not in_full_load:
                seed.append(1)
                in_full_load = True
            seed += answer[:103].ljust(103, b'\0')
        elif request == 117 and mode == -1:
            seed += bytes([2]) + struct.pack('<I', (result & 0xFFFFFFFF) % 4096)
            in_full_load = False
        elif request == 117:
            seed += answer
    return bytes(seed)


def main(argv):
    if len(argv) < 3 or argv[1] not in ('scenario', 'answers-seed') or (argv[1] == 'answers-seed' and len(argv) < 4):
        sys.exit(__doc__)
    entries = read_record(argv[2])
    if argv[1] == 'scenario':
        text = scenario(entries)
        if len(argv) > 3:
            with open(argv[3], 'w') as f:
                f.write(text)
        else:
            sys.stdout.write(text)
    else:
        with open(argv[3], 'wb') as f:
            f.write(answers_seed(entries))


if __name__ == '__main__':
    main(sys.argv)
