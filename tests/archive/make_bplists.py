#!/usr/bin/env python3
"""Writes the binary property lists that the reader's tests read back.

Most lists come from Python's plistlib (an independent writer). The few
markers plistlib never writes (null, 4-byte reals, sets) and the broken lists
are assembled by hand from the published format.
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


def main(directory):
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

    write(directory, "array_key.bplist", by_hand([bytes([0xD1, 1, 2]), bytes([0xA0]), bytes([0x51]) + b"v"]))

    # Counts and references that point outside the object table.
    write(directory, "bad_ref.bplist", by_hand([bytes([0xA1, 9])]))
    write(directory, "long_count.bplist", by_hand([bytes([0x5F, 0x12]) + (1 << 30).to_bytes(4, "big") + b"ab"]))
    write(directory, "negative_count.bplist",
          by_hand([bytes([0x5F, 0x13]) + (-2).to_bytes(8, "big", signed=True) + b"ab"]))
    write(directory, "huge_int.bplist", by_hand([bytes([0x14]) + (2**70).to_bytes(16, "big")]))


if __name__ == "__main__":
    main(sys.argv[1])
