#!/usr/bin/env python3
"""Builds a Windows .BMP file from a bitmap drawn as text.

The text holds comment lines starting with ';', one line "bitmap WIDTH HEIGHT" or
"bitmap WIDTH HEIGHT mono", and then exactly HEIGHT rows of WIDTH pixel characters.

A 16-colour bitmap uses the standard palette, one character a colour:
  '#' black        'r' dark red     'g' dark green   'y' dark yellow
  'b' dark blue    'm' dark magenta 'c' dark cyan    '-' light grey
  '=' dark grey    'R' red          'G' green        'Y' yellow
  'B' blue         'M' magenta      'C' cyan         '+' white
A monochrome bitmap ("mono") uses '#' for a clear (black) bit and '.' for a set (white) bit;
in a mask a set bit is a transparent pixel.

usage: bmpbuild.py picture.txt out.bmp
"""
import struct
import sys

COLOURS = [
    ('#', (0, 0, 0)), ('r', (128, 0, 0)), ('g', (0, 128, 0)), ('y', (128, 128, 0)),
    ('b', (0, 0, 128)), ('m', (128, 0, 128)), ('c', (0, 128, 128)), ('-', (192, 192, 192)),
    ('=', (128, 128, 128)), ('R', (255, 0, 0)), ('G', (0, 255, 0)), ('Y', (255, 255, 0)),
    ('B', (0, 0, 255)), ('M', (255, 0, 255)), ('C', (0, 255, 255)), ('+', (255, 255, 255)),
]
MONO = [('#', (0, 0, 0)), ('.', (255, 255, 255))]
MAX_SIDE = 1024


def parse(path):
    size = None
    mono = False
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n').rstrip()
            if not line or line.startswith(';'):
                continue
            if size is None:
                parts = line.split()
                if (len(parts) not in (3, 4) or parts[0] != 'bitmap' or
                        (len(parts) == 4 and parts[3] != 'mono')):
                    sys.exit(f'{path}:{number}: expected "bitmap WIDTH HEIGHT [mono]"')
                try:
                    size = (int(parts[1]), int(parts[2]))
                except ValueError:
                    sys.exit(f'{path}:{number}: the size must be two integers')
                if not all(0 < side <= MAX_SIDE for side in size):
                    sys.exit(f'{path}:{number}: each side must be 1 to {MAX_SIDE} pixels')
                mono = len(parts) == 4
                continue
            palette = dict(MONO if mono else COLOURS)
            bad = set(line) - set(palette)
            if bad:
                sys.exit(f'{path}:{number}: unknown pixel characters {sorted(bad)}')
            if len(line) != size[0]:
                sys.exit(f'{path}:{number}: a row of {len(line)} pixels, expected {size[0]}')
            rows.append(line)
    if size is None:
        sys.exit(f'{path}: no "bitmap" line')
    if len(rows) != size[1]:
        sys.exit(f'{path}: {len(rows)} rows, expected {size[1]}')
    return size, mono, rows


def build(size, mono, rows):
    colours = MONO if mono else COLOURS
    index = {ch: i for i, (ch, _) in enumerate(colours)}
    bits = 1 if mono else 4
    width, height = size
    stride = ((width * bits + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):
        value = 0
        for ch in row:
            value = (value << bits) | index[ch]
        used = width * bits
        value <<= stride * 8 - used
        pixels += value.to_bytes(stride, 'big')
    palette = b''.join(struct.pack('BBBB', b, g, r, 0) for _, (r, g, b) in colours)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(pixels), 0, 0,
                       len(colours), 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    size, mono, rows = parse(sys.argv[1])
    with open(sys.argv[2], 'wb') as f:
        f.write(build(size, mono, rows))


if __name__ == '__main__':
    main()
