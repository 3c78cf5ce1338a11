#!/usr/bin/env python3
"""Writes circuitkit.ico.txt, the simulation's icon: on a grey board, a loop of wire with a
resistor on top, a battery on the left and an ammeter on the right, and the current's arrow.

usage: make_icon.py > circuitkit.ico.txt
"""

W = H = 32
g = [['-' for _ in range(W)] for _ in range(H)]


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        g[y][x] = c


def hline(x1, x2, y, c='#'):
    for x in range(x1, x2 + 1):
        put(x, y, c)


def vline(x, y1, y2, c='#'):
    for y in range(y1, y2 + 1):
        put(x, y, c)


def box(x1, y1, x2, y2, fill, edge='#'):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            put(x, y, edge if x in (x1, x2) or y in (y1, y2) else fill)


# The board's frame.
hline(0, 31, 0, '='), hline(0, 31, 31, '='), vline(0, 0, 31, '='), vline(31, 0, 31, '=')
# The loop, two pixels thick.
left, right, top, bottom = 5, 24, 6, 25
for d in (0, 1):
    hline(left, right + 1, top + d)
    hline(left, right + 1, bottom + d)
    vline(left + d, top, bottom + 1)
    vline(right + d, top, bottom + 1)
# The resistor on the top wire.
box(10, 3, 19, 10, '+')
# The battery on the left wire: the leads stop at the plates.
for y in range(12, 20):
    put(left, y, '-'), put(left + 1, y, '-')
hline(1, 10, 12), hline(1, 10, 13)  # the long plate, positive
hline(3, 8, 18), hline(3, 8, 19)  # the short plate
hline(1, 3, 9, 'R'), vline(2, 8, 10, 'R')  # its plus sign
# The ammeter on the right wire: a white disc with a blue "A".
cx, cy, r = 25, 16, 5.6
for y in range(H):
    for x in range(W):
        d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        if d <= r - 1.0:
            put(x, y, '+')
        elif d <= r + 0.4:
            put(x, y, '#')
for x, y in [(25, 13), (24, 14), (26, 14), (24, 15), (26, 15), (23, 16), (27, 16), (23, 17),
             (24, 17), (25, 17), (26, 17), (27, 17), (23, 18), (27, 18), (23, 19), (27, 19)]:
    put(x, y, 'B')
# The current's arrow inside the loop, clockwise along the bottom: right to left.
hline(9, 19, 21, 'r')
for k in range(1, 4):
    put(9 + k, 21 - k, 'r'), put(9 + k, 21 + k, 'r')

print("; The simulation's icon: on a grey board, a loop of wire with a resistor, a battery and an")
print('; ammeter, and the arrow of the current. Made by make_icon.py.')
print('icon 32 32')
for row in g:
    print(''.join(row))
