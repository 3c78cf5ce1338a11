#!/usr/bin/env python3
"""Builds a monochrome .CUR file from a cursor drawn as text.

The text holds comment lines starting with ';', a line "hotspot X Y" and the picture: rows of
equal length (at most 32 x 32) where '.' is transparent, '#' black, '+' white and '~' inverts
the screen. The picture is placed at the top left of a 32 x 32 cursor.

usage: curbuild.py picture.txt out.cur
"""
import struct
import sys

SIZE = 32
PIXELS = {'.': (1, 0), '#': (0, 0), '+': (0, 1), '~': (1, 1)}  # (AND bit, XOR bit)


def parse(path):
    hotspot = None
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n').rstrip()
            if not line or line.startswith(';'):
                continue
            if line.startswith('hotspot'):
                parts = line.split()
                if len(parts) != 3:
                    sys.exit(f'{path}:{number}: expected "hotspot X Y"')
                hotspot = (int(parts[1]), int(parts[2]))
                continue
            bad = set(line) - set(PIXELS)
            if bad:
                sys.exit(f'{path}:{number}: unknown pixel characters {sorted(bad)}')
            rows.append(line)
    if hotspot is None:
        sys.exit(f'{path}: no hotspot line')
    if not rows or len(rows) > SIZE or any(len(r) != len(rows[0]) for r in rows):
        sys.exit(f'{path}: the picture needs 1 to {SIZE} rows of equal length')
    if len(rows[0]) > SIZE:
        sys.exit(f'{path}: rows are longer than {SIZE}')
    x, y = hotspot
    if not (0 <= x < len(rows[0]) and 0 <= y < len(rows)):
        sys.exit(f'{path}: hotspot outside the picture')
    if rows[y][x] == '.':
        sys.exit(f'{path}: hotspot on a transparent pixel')
    return hotspot, rows


def plane(rows, bit):
    """Rows of 1-bit pixels, bottom row first, each padded to 4 bytes."""
    out = bytearray()
    for y in reversed(range(SIZE)):
        value = 0
        for x in range(SIZE):
            ch = rows[y][x] if y < len(rows) and x < len(rows[y]) else '.'
            value = (value << 1) | PIXELS[ch][bit]
        out += struct.pack('>I', value)
    return bytes(out)


def build(hotspot, rows):
    xor = plane(rows, 1)
    mask = plane(rows, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, 2 * SIZE, 1, 1, 0, len(xor) + len(mask), 0, 0,
                         2, 0)
    image = header + palette + xor + mask
    directory = struct.pack('<HHH', 0, 2, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 2, 0, hotspot[0], hotspot[1], len(image),
                        6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    hotspot, rows = parse(sys.argv[1])
    with open(sys.argv[2], 'wb') as f:
        f.write(build(hotspot, rows))


if __name__ == '__main__':
    main()
