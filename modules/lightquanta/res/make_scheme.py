#!/usr/bin/env python3
"""Writes scheme.txt, the picture of the photoelectric experiment's circuit (187 x 163): the glass
of the photocell around the gap with the anode and cathode plates, the voltmeter and the
ammeter, the rheostat and the wires to the source. The places the module draws in stay white:
the gap, the lamp and its rays, the source symbol and the rheostat's sliding contact.

Coordinates below are those of the scheme window; the picture lies at (2, 2) in it.

usage: make_scheme.py [scheme.txt]
"""
import sys

W, H = 187, 163
X0, Y0 = 2, 2
px = [['+'] * W for _ in range(H)]


def put(x, y, c):
    x, y = x - X0, y - Y0
    if 0 <= x < W and 0 <= y < H:
        px[y][x] = c


def hline(x1, x2, y, c='#'):
    for x in range(min(x1, x2), max(x1, x2) + 1):
        put(x, y, c)


def vline(x, y1, y2, c='#'):
    for y in range(min(y1, y2), max(y1, y2) + 1):
        put(x, y, c)


def box(x1, y1, x2, y2, c='#'):
    for y in range(y1, y2 + 1):
        hline(x1, x2, y, c)


def frame(x1, y1, x2, y2, c='#'):
    hline(x1, x2, y1, c)
    hline(x1, x2, y2, c)
    vline(x1, y1, y2, c)
    vline(x2, y1, y2, c)


def rounded(x1, y1, x2, y2, r, c):
    """The outline of a rectangle with quarter circles of radius r at its corners."""
    hline(x1 + r, x2 - r, y1, c)
    hline(x1 + r, x2 - r, y2, c)
    vline(x1, y1 + r, y2 - r, c)
    vline(x2, y1 + r, y2 - r, c)
    for cx, cy, sx, sy in ((x1 + r, y1 + r, -1, -1), (x2 - r, y1 + r, 1, -1),
                           (x1 + r, y2 - r, -1, 1), (x2 - r, y2 - r, 1, 1)):
        for dx in range(r + 1):
            for dy in range(r + 1):
                d = (dx * dx + dy * dy) ** 0.5
                if r - 0.5 <= d < r + 0.5:
                    put(cx + sx * dx, cy + sy * dy, c)


def circle(cx, cy, r, c='#'):
    for y in range(cy - r - 1, cy + r + 2):
        for x in range(cx - r - 1, cx + r + 2):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d < r - 0.5:
                put(x, y, '+')
            elif d < r + 0.5:
                put(x, y, c)


GLYPHS = {
    'A': ['..#..', '.#.#.', '#...#', '#...#', '#####', '#...#', '#...#'],
    'V': ['#...#', '#...#', '#...#', '.#.#.', '.#.#.', '..#..', '..#..'],
    '+': ['.....', '..#..', '..#..', '#####', '..#..', '..#..', '.....'],
    '-': ['.....', '.....', '.....', '#####', '.....', '.....', '.....'],
}


def glyph(ch, x, y, c='#'):
    """A 5 x 7 letter with its top-left at (x, y)."""
    for dy, row in enumerate(GLYPHS[ch]):
        for dx, p in enumerate(row):
            if p == '#':
                put(x + dx, y + dy, c)


def node(x, y):
    box(x - 1, y - 1, x + 1, y + 1)


# The glass of the photocell, and its highlight inside.
rounded(28, 50, 168, 110, 14, '=')
rounded(29, 51, 167, 109, 13, '-')
# The anode (left) and the cathode (right) plates beside the gap (47, 70) .. (148, 92).
box(42, 64, 45, 98, '#')
box(149, 60, 153, 102, 'b')
# Their leads through the glass.
hline(14, 41, 81)
hline(154, 176, 81)

# The left wire: the voltmeter's branch at the top, the anode's lead, the ammeter, the bottom.
vline(14, 12, 140)
circle(14, 110, 8)
glyph('A', 12, 107)
node(14, 81)
# The voltmeter across the cell, at the top right beyond the rays.
hline(14, 142, 12)
circle(150, 12, 8)
glyph('V', 148, 9)
hline(158, 176, 12)
vline(176, 12, 114)
node(176, 81)
# The cathode's side ends on the sliding contact's wire.
hline(153, 176, 114)

# The rheostat below the contact, its ends to the source.
frame(90, 128, 150, 134)
box(91, 129, 149, 133, '-')
hline(86, 89, 131)
hline(151, 156, 131)
hline(14, 86, 140)
node(86, 140)
vline(86, 131, 153)
vline(156, 131, 153)
hline(86, 119, 153)
hline(126, 156, 153)

# The places the module draws in: the gap, the rays with the lamp, the source symbol and the
# sliding contact, left white (the rays' part keeps the wire and the glass it crosses).
box(47, 70, 148, 92, '+')
box(68, 15, 78, 25, '+')
box(120, 145, 125, 160, '+')
box(88, 113, 152, 127, '+')

out = sys.argv[1] if len(sys.argv) > 1 else 'scheme.txt'
with open(out, 'w', encoding='utf-8') as f:
    f.write('; The scheme of the photoelectric experiment, written by make_scheme.py.\n')
    f.write(f'bitmap {W} {H}\n')
    for row in px:
        f.write(''.join(row) + '\n')
