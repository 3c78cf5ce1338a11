#!/usr/bin/env python3
"""Writes the pictures of the two carts, cart1.txt (blue) and cart2.txt (red), 79 x 21 each.

A body of rows 0 to 13 with a dark outline and rounded corners, a light line along its top, and
two wheels on the bottom rows; everything else is white, the scene's background.

usage: make_carts.py [folder]
"""
import os
import sys

WIDTH, HEIGHT = 79, 21
BODY_BOTTOM = 13
WHEELS = (16, 62)
WHEEL_TOP = 14
# The wheel's rows below the body, as half widths around its centre.
WHEEL_ROWS = (2, 3, 3, 3, 3, 2, 1)


def cart(outline, fill, light):
    rows = [['+'] * WIDTH for _ in range(HEIGHT)]
    for y in range(BODY_BOTTOM + 1):
        for x in range(WIDTH):
            corner = (y in (0, BODY_BOTTOM)) and x in (0, WIDTH - 1)
            if corner:
                continue
            edge = y in (0, BODY_BOTTOM) or x in (0, WIDTH - 1)
            rows[y][x] = outline if edge else (light if y == 1 else fill)
    for centre in WHEELS:
        for i, half in enumerate(WHEEL_ROWS):
            y = WHEEL_TOP + i
            for x in range(centre - half, centre + half + 1):
                rows[y][x] = '#'
        rows[WHEEL_TOP + 3][centre] = '-'
    return rows


def write(path, comment, rows):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(f'; {comment} Written by make_carts.py.\n')
        f.write(f'bitmap {WIDTH} {HEIGHT}\n')
        for row in rows:
            f.write(''.join(row) + '\n')


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(folder, 'cart1.txt'), 'Cart 1: a blue body on two wheels, white around.',
          cart('b', 'B', 'C'))
    write(os.path.join(folder, 'cart2.txt'), 'Cart 2: a red body on two wheels, white around.',
          cart('r', 'R', 'M'))


if __name__ == '__main__':
    main()
