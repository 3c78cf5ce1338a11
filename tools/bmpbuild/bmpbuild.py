#!/usr/bin/env python3
"""Builds a Windows .BMP (or .ICO) file from a picture drawn as text.

The text holds comment lines starting with ';', one line "bitmap WIDTH HEIGHT",
"bitmap WIDTH HEIGHT mono" or "icon WIDTH HEIGHT", and then exactly HEIGHT rows of WIDTH pixel
characters. An icon is a 16-colour picture of 32 x 32 pixels (the size of every Windows 3.1 icon)
in which '.' is a transparent pixel; it is written as an .ICO file with one image, its colour
bitmap and its AND mask.

A 16-colour bitmap uses the standard palette, one character a colour:
  '#' black        'r' dark red     'g' dark green   'y' dark yellow
  'b' dark blue    'm' dark magenta 'c' dark cyan    '-' light grey
  '=' dark grey    'R' red          'G' green        'Y' yellow
  'B' blue         'M' magenta      'C' cyan         '+' white
A monochrome bitmap ("mono") uses '#' for a clear (black) bit and '.' for a set (white) bit;
in a mask a set bit is a transparent pixel.

usage: bmpbuild.py picture.txt out.bmp|out.ico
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
MAX_SIDE = 2048
ICON_SIZE = (32, 32)


def parse(path):
    size = None
    mono = False
    icon = False
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n').rstrip()
            if not line or line.startswith(';'):
                continue
            if size is None:
                parts = line.split()
                if (len(parts) not in (3, 4) or parts[0] not in ('bitmap', 'icon') or
                        (len(parts) == 4 and (parts[0] != 'bitmap' or parts[3] != 'mono'))):
                    sys.exit(f'{path}:{number}: expected "bitmap WIDTH HEIGHT [mono]" or '
                             '"icon WIDTH HEIGHT"')
                icon = parts[0] == 'icon'
                try:
                    size = (int(parts[1]), int(parts[2]))
                except ValueError:
                    sys.exit(f'{path}:{number}: the size must be two integers')
                if not all(0 < side <= MAX_SIDE for side in size):
                    sys.exit(f'{path}:{number}: each side must be 1 to {MAX_SIDE} pixels')
                if icon and size != ICON_SIZE:
                    sys.exit(f'{path}:{number}: an icon is {ICON_SIZE[0]} x {ICON_SIZE[1]} pixels')
                mono = len(parts) == 4
                continue
            palette = dict(MONO if mono else COLOURS)
            if icon:
                palette['.'] = None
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
    return size, mono, icon, rows


def pixel_rows(rows, index, bits, width):
    """The rows bottom-up, each padded to 32 bits."""
    stride = ((width * bits + 31) // 32) * 4
    out = bytearray()
    for row in reversed(rows):
        value = 0
        for ch in row:
            value = (value << bits) | index(ch)
        value <<= stride * 8 - width * bits
        out += value.to_bytes(stride, 'big')
    return bytes(out)


def build_icon(size, rows):
    width, height = size
    index = {ch: i for i, (ch, _) in enumerate(COLOURS)}
    xor = pixel_rows(rows, lambda ch: 0 if ch == '.' else index[ch], 4, width)
    mask = pixel_rows(rows, lambda ch: 1 if ch == '.' else 0, 1, width)
    palette = b''.join(struct.pack('BBBB', b, g, r, 0) for _, (r, g, b) in COLOURS)
    info = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 4, 0, len(xor) + len(mask), 0,
                       0, 16, 0)
    image = info + palette + xor + mask
    header = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return header + entry + image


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
    size, mono, icon, rows = parse(sys.argv[1])
    if icon != sys.argv[2].lower().endswith('.ico'):
        sys.exit(f'{sys.argv[1]}: an icon is written to .ico, a bitmap to .bmp')
    with open(sys.argv[2], 'wb') as f:
        f.write(build_icon(size, rows) if icon else build(size, mono, rows))


if __name__ == '__main__':
    main()
