#!/usr/bin/env python3
"""Writes the seed module images of the module image fuzz target beside this script: small
64-bit little-endian shared objects whose program headers describe segments of the file."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'module_image_fuzzer')

PT_LOAD, PT_DYNAMIC, PT_NOTE = 1, 2, 4
EHDR, PHDR = 64, 56


def image(segments, size):
    """segments: (type, offset, filesz, memsz); the file is size bytes long."""
    ident = b'\x7fELF' + bytes([2, 1, 1, 0]) + bytes(8)
    header = ident + struct.pack('<HHIQQQIHHHHHH', 3, 62, 1, 0, EHDR, 0, 0, EHDR, PHDR,
                                 len(segments), 64, 0, 0)
    table = b''.join(struct.pack('<IIQQQQQQ', t, 4, off, off, off, filesz, memsz, 0x1000)
                     for t, off, filesz, memsz in segments)
    body = header + table
    return body + bytes(max(0, size - len(body)))


SEEDS = {
    'two_loads.so': image([(PT_LOAD, 0, 0x200, 0x200), (PT_LOAD, 0x1000, 0x80, 0x100),
                           (PT_DYNAMIC, 0x1000, 0x40, 0x40)], 0x1080),
    'one_load.so': image([(PT_LOAD, 0, 0x100, 0x100), (PT_NOTE, 0xb0, 0x20, 0x20)], 0x100),
    'cut.so': image([(PT_LOAD, 0, 0x100, 0x100), (PT_LOAD, 0x1000, 0x800, 0x800)], 0x1200),
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)
