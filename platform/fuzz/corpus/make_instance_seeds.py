#!/usr/bin/env python3
"""Writes the seeds of the single-instance protocol fuzz target into instance_fuzzer/ beside
this script: request and reply payloads, framed streams as a peer sends them, lock file texts."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "instance_fuzzer")
HEADER = b"LABI\x01"
FIND, SHOW, RAISE = 1, 2, 3
OK, NONE, BUSY, BAD = 0, 1, 2, 3


def text(s):
    return struct.pack("<H", len(s)) + s


def find(cls, caption):
    flags = (1 if cls is not None else 0) | (2 if caption is not None else 0)
    return HEADER + bytes([FIND, flags]) + text(cls or b"") + text(caption or b"")


def show(hwnd, cmd):
    return HEADER + bytes([SHOW]) + struct.pack("<Qi", hwnd, cmd)


def reply(status, hwnd):
    return HEADER + bytes([status]) + struct.pack("<Q", hwnd)


def frame(payload):
    return struct.pack("<I", len(payload)) + payload


SEEDS = {
    "request_find": find(b"OwlWindow", "Lumetra 1.0".encode("cp1251")),
    "request_find_caption": find(None, "Навигатор".encode("cp1251")),
    "request_find_any": find(None, None),
    "request_show": show(0x7F0012345670, 9),
    "request_raise_window": show(0x10, -1),
    "request_raise": HEADER + bytes([RAISE]),
    "reply_ok": reply(OK, 0x7F0012345670),
    "reply_busy": reply(BUSY, 0),
    "stream_find_then_raise": frame(find(b"OwlWindow", None)) + frame(HEADER + bytes([RAISE])),
    "stream_torn": struct.pack("<I", 100) + b"LAB",
    "stream_too_long": struct.pack("<I", 16 * 1024 + 1) + HEADER,
    "lock_holder": b"12345\n",
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


main()
