#!/usr/bin/env python3
"""Compares the conformance probes' outputs on the platform and under Wine.

Usage: conformance-compare.py [--allowlist FILE] [--never-sent FILE]
                              [--started EPOCH] WORK PROBE...

WORK holds native/PROBE.raw and wine/PROBE.raw, what each side printed, and
native/PROBE.exit and wine/PROBE.exit, its exit status. Each side's lines
are filtered as both print them, without the CR of Windows text mode and
without the messages the stand-in never sends (tests/conformance/
never_sent.txt): a USER probe's token "<window>:<NAME>[:<parameters>]" whose
NAME, without its WM_ prefix, is one of them leaves the line. The filtered
lines, and "exit N" last, are kept in native/PROBE.txt and wine/PROBE.txt.

The lines of the two sides pair by key, the line's text before its first
space; the nth line of a key is its own key ("key#n"), so repeated keys pair
in order. A pair that differs (or a key one side never printed, "(missing)")
is allowed when the allow-list has an entry for the probe whose key glob
matches (* and ? the wildcards); any other is a difference, printed on
standard error with both lines. An allow-list entry that matched no
difference is a note. The last line on standard output counts probes, lines,
agreements, allowed differences and differences.

Exit status: 0 when nothing differs, 1 when something does or the allow-list
has an entry without a probe, a key glob and a "# reason".
"""

import argparse
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BLANKS = b" \t"
TOKEN_WITH_NAME = re.compile(rb"^[A-Za-z0-9_]+:")


def fields(line):
    """A line's fields as awk splits them: runs of blanks part them."""
    return [field for field in re.split(rb"[ \t]+", line) if field]


def entry_lines(path):
    """(line number, text without leading blanks) of each entry of a list
    file: blank lines and lines starting with # are not entries."""
    with open(path, "rb") as f:
        for number, line in enumerate(f.read().split(b"\n"), 1):
            line = line.lstrip(BLANKS)
            if line and not line.startswith(b"#"):
                yield number, line


def read_never_sent(path):
    """The message names of the never-sent list, without their WM_ prefix."""
    names = set()
    for number, line in entry_lines(path):
        name = fields(line)[0]
        if not name.startswith(b"WM_"):
            raise SystemExit(f"{path}:{number}: not a message name: {name.decode(errors='replace')}")
        names.add(name[3:])
    return names


def glob_regex(glob):
    """The anchored regular expression of a key glob: * any run, ? any one
    byte, every other byte itself."""
    parts = []
    for byte in glob:
        char = bytes([byte])
        if char == b"*":
            parts.append(b".*")
        elif char == b"?":
            parts.append(b".")
        else:
            parts.append(re.escape(char))
    return re.compile(b"^" + b"".join(parts) + b"$", re.DOTALL)


class AllowEntry:
    def __init__(self, probe, glob):
        self.probe = probe
        self.glob = glob
        self.regex = glob_regex(glob)
        self.used = False


def read_allowlist(path):
    """The entries of the allow-list, and its faults: each entry is
    "<probe> <key-glob>  # reason", the reason not blank."""
    entries, faults = [], []
    for number, line in entry_lines(path):
        if not re.search(rb"#[ \t]*[^ \t]", line) or len(fields(line)) < 3:
            faults.append(f"{path}:{number}: entry without a probe, key glob and # reason: "
                          f"{line.decode(errors='replace')}")
            continue
        probe, glob = fields(line)[:2]
        entries.append(AllowEntry(probe, glob))
    return entries, faults


def records(data):
    """The lines of a text, the last one with or without its newline."""
    lines = data.split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    return lines


def filter_line(line, never_sent):
    """The line without the tokens of never-sent messages (the first field
    stays); a line that loses one is rejoined with single spaces."""
    parts = fields(line)
    kept, cut = parts[:1], False
    for field in parts[1:]:
        if TOKEN_WITH_NAME.match(field) and field.split(b":")[1] in never_sent:
            cut = True
            continue
        kept.append(field)
    return b" ".join(kept) if cut else line


def filtered_output(folder, probe, never_sent):
    """A side's filtered lines of a probe, "exit N" last; also written to
    PROBE.txt beside the raw output."""
    base = os.path.join(folder, probe)
    with open(base + ".raw", "rb") as f:
        raw = f.read().replace(b"\r", b"")
    with open(base + ".exit", "rb") as f:
        status = f.read().strip()
    lines = [filter_line(line, never_sent) for line in records(raw)]
    lines.append(b"exit " + status)
    with open(base + ".txt", "wb") as f:
        f.write(b"".join(line + b"\n" for line in lines))
    return lines


def keyed(lines):
    """(key, line) of each line, the nth repeat of a key as key#n."""
    seen = {}
    for line in lines:
        key = line.split(b" ", 1)[0]
        seen[key] = seen.get(key, 0) + 1
        yield (key if seen[key] == 1 else key + b"#%d" % seen[key]), line


def compare(probe, native_lines, wine_lines, entries):
    """Counts (lines, agree, allowed, differ) of one probe; each difference
    and each of its allow-list entries that matched none on stderr."""
    own = [entry for entry in entries if entry.probe == probe]
    native = dict(keyed(native_lines))
    wine = dict(keyed(wine_lines))
    order = list(native) + [key for key in wine if key not in native]
    agree = allowed = differ = 0
    for key in order:
        a = native.get(key, b"(missing)")
        b = wine.get(key, b"(missing)")
        if a == b:
            agree += 1
            continue
        entry = next((entry for entry in own if entry.regex.match(key)), None)
        if entry:
            entry.used = True
            allowed += 1
            continue
        differ += 1
        out = sys.stderr.buffer
        out.write(b"DIFF %s %s\n  native: %s\n  wine:   %s\n" % (probe, key, a, b))
    sys.stderr.flush()
    for entry in own:
        if not entry.used:
            print(f"note: allow-list entry {probe.decode()} {entry.glob.decode(errors='replace')} "
                  "matched no difference", file=sys.stderr)
    return len(order), agree, allowed, differ


def main():
    parser = argparse.ArgumentParser(description="Compares the conformance probes' outputs.")
    parser.add_argument("--allowlist", default=os.path.join(ROOT, "tests/conformance/allowlist.txt"))
    parser.add_argument("--never-sent", default=os.path.join(ROOT, "tests/conformance/never_sent.txt"))
    parser.add_argument("--started", type=float, default=time.time(),
                        help="when the run began (seconds since the epoch), for the time it took")
    parser.add_argument("work")
    parser.add_argument("probes", nargs="+")
    args = parser.parse_args()

    never_sent = read_never_sent(args.never_sent)
    entries, faults = read_allowlist(args.allowlist)
    for fault in faults:
        print(fault, file=sys.stderr)
    outputs = [(name, filtered_output(os.path.join(args.work, "native"), name, never_sent),
                filtered_output(os.path.join(args.work, "wine"), name, never_sent)) for name in args.probes]
    if faults:
        return 1
    totals = [0, 0, 0, 0]
    for name, native, wine in outputs:
        counts = compare(name.encode(), native, wine, entries)
        totals = [t + c for t, c in zip(totals, counts)]
    lines, agree, allowed, differ = totals
    print(f"conformance: {len(args.probes)} probes, {lines} lines compared, {agree} agree, "
          f"{allowed} allowed, {differ} differ ({int(time.time() - args.started)} s)")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
