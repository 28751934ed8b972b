#!/usr/bin/env python3
"""Writes the binary property lists that the reader's tests read back.

Most lists come from Python's plistlib (an independent writer). The few
markers plistlib never writes (null, 4-byte reals, sets), the deep and
shared lists and the broken lists are assembled by hand from the published
format. With --small the lists of megabytes are left out (for fuzz seeds).
"""
import datetime
import os
import plistlib
import struct
import sys


def write(directory, name, data):
    with open(os.path.join(directory, name), "wb") as f:
        f.write(data)


def by_plistlib(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_BINARY, sort_keys=False)


def by_hand(objects, top=0, ref_size=1, offset_size=2):
    """objects: the encoded objects in order; references inside them are object numbers."""
    body = bytearray(b"bplist00")
    offsets = []
    for obj in objects:
        offsets.append(len(body))
        body += obj
    table = len(body)
    for off in offsets:
        body += off.to_bytes(offset_size, "big")
    body += bytes(6) + bytes([offset_size, ref_size])
    body += struct.pack(">QQQ", len(objects), top, table)
    return bytes(body)


def main(directory, large):
    os.makedirs(directory, exist_ok=True)

    write(directory, "mixed_dict.bplist",
          by_plistlib({"count": 5, "ratio": 1.5, "on": True, "name": "曹操 Cao Cao"}))

    write(directory, "every_marker.bplist", by_plistlib([
        False, True,
        0, 255, 65535, 2**31, 2**40, -1, 2**63, 2**64 - 1,
        -2.25, datetime.datetime(2012, 5, 1),
        "ascii", "a string longer than fifteen", "Zhūgě Liàng 诸葛亮",
        "平" * 20, "\U0001F600",
        [1, [2, [3]]],
        {"inner": {"deep": "yes"}},
    ]))

    # More than 255 objects and an offset past 65535: two-byte references,
    # three-byte offsets.
    write(directory, "wide_refs.bplist",
          by_plistlib(["item%d" % i for i in range(300)] + ["x" * 70000]))

    write(directory, "data_object.bplist", by_plistlib({"blob": b"\x00\x01\x02"}))

    # null, a 4-byte real and a set of two: markers 0x00, 0x22, 0xC2.
    write(directory, "handmade_markers.bplist", by_hand([
        bytes([0xA3, 1, 2, 3]),
        bytes([0x00]),
        bytes([0x22]) + struct.pack(">f", 0.5),
        bytes([0xC2, 4, 5]),
        bytes([0x51]) + b"s",
        bytes([0x10, 7]),
    ]))

    write(directory, "self_ref.bplist", by_hand([bytes([0xA1, 0])]))

    # Forty arrays, each holding the next one twice: 2^40 paths through 41 objects.
    chain = [bytes([0xA2, i + 1, i + 1]) for i in range(40)] + [bytes([0x51]) + b"z"]
    write(directory, "shared_chain.bplist", by_hand(chain))

    # A cycle of two arrays.
    write(directory, "cycle.bplist", by_hand([bytes([0xA1, 1]), bytes([0xA1, 0])]))

    # Large lists that real data tables reach (left out of fuzz seeds, where
    # every input would be read at their size).
    if large:
        write(directory, "long_array.bplist", by_plistlib(list(range(300000))))
        write(directory, "table.bplist", by_plistlib(
            [{"field%02d" % f: "r%df%d" % (r, f) for f in range(50)} for r in range(6000)]))

    # Arrays nested 600 and 1025 deep, each holding the next (two-byte references).
    def nested(levels):
        arrays = [bytes([0xA1]) + (i + 1).to_bytes(2, "big") for i in range(levels)]
        return by_hand(arrays + [bytes([0x56]) + b"bottom"], ref_size=2, offset_size=3)
    write(directory, "nested_600.bplist", nested(600))
    write(directory, "too_deep.bplist", nested(1025))

    # 1024 arrays of 1024 references each to the next one, the last to a
    # string: 2^20 references, and a tree of 1024^1024 paths.
    wide = [bytes([0xAF, 0x11]) + (1024).to_bytes(2, "big") + (i + 1).to_bytes(2, "big") * 1024
            for i in range(1024)]
    if large:
        write(directory, "shared_wide.bplist", by_hand(wide + [bytes([0x51]) + b"z"], ref_size=2, offset_size=3))

    write(directory, "array_key.bplist", by_hand([bytes([0xD1, 1, 2]), bytes([0xA0]), bytes([0x51]) + b"v"]))

    # Counts and references that point outside the object table.
    write(directory, "bad_ref.bplist", by_hand([bytes([0xA1, 9])]))
    write(directory, "long_count.bplist", by_hand([bytes([0x5F, 0x12]) + (1 << 30).to_bytes(4, "big") + b"ab"]))
    write(directory, "negative_count.bplist",
          by_hand([bytes([0x5F, 0x13]) + (-2).to_bytes(8, "big", signed=True) + b"ab"]))
    write(directory, "huge_int.bplist", by_hand([bytes([0x14]) + (2**70).to_bytes(16, "big")]))


if __name__ == "__main__":
    # make_bplists.py <directory> [--small]: --small leaves out the large lists.
    main(sys.argv[1], "--small" not in sys.argv[2:])
