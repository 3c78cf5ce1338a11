#!/usr/bin/env python3
"""Writes the pictures of the record band's buttons (buttons/*.txt) from their glyphs.

Each button is 14 x 12, as the library's slider arrows are: a raised grey face with a black
glyph (up), the sunken face with the glyph one pixel right and down (pressed) and the raised
face with a dithered dark grey glyph (disabled). Run it after changing a glyph:
    python3 make_buttons.py
"""
import os

GLYPHS = {
    # name: (first bitmap id, rows of the 10 x 8 glyph area, '#' ink)
    'play': (30000, [
        '...#......',
        '...##.....',
        '...###....',
        '...####...',
        '...###....',
        '...##.....',
        '...#......',
        '..........']),
    'reverse': (30003, [
        '......#...',
        '.....##...',
        '....###...',
        '...####...',
        '....###...',
        '.....##...',
        '......#...',
        '..........']),
    'stop': (30006, [
        '..........',
        '..#####...',
        '..#####...',
        '..#####...',
        '..#####...',
        '..#####...',
        '..........',
        '..........']),
    'previous': (30009, [
        '..........',
        '..#...#...',
        '..#..##...',
        '..#.###...',
        '..#..##...',
        '..#...#...',
        '..........',
        '..........']),
    'next': (30012, [
        '..........',
        '..#...#...',
        '..##..#...',
        '..###.#...',
        '..##..#...',
        '..#...#...',
        '..........',
        '..........']),
}
KINDS = [('up', 0, 'a raised face, black'), ('pressed', 1, 'sunken, the glyph moved by (1, 1)'),
         ('disabled', 2, 'a raised face, the glyph dithered')]
W, H = 14, 12


def face(kind):
    rows = [['-'] * W for _ in range(H)]
    for x in range(W):
        rows[0][x] = rows[H - 1][x] = '#'
    for y in range(H):
        rows[y][0] = rows[y][W - 1] = '#'
    light, dark = ('=', '+') if kind == 'pressed' else ('+', '=')
    for x in range(1, W - 1):
        rows[1][x] = light
    for y in range(1, H - 1):
        rows[y][1] = light
    if kind != 'pressed':
        for x in range(1, W - 1):
            rows[H - 2][x] = dark
        for y in range(1, H - 1):
            rows[y][W - 2] = dark
    else:
        rows[H - 2][1] = '='
    return rows


def picture(glyph, kind):
    rows = face(kind)
    shift = 1 if kind == 'pressed' else 0
    for gy, line in enumerate(glyph):
        for gx, c in enumerate(line):
            if c != '#':
                continue
            x, y = 2 + gx + shift, 2 + gy + shift
            if kind == 'disabled':
                rows[y][x] = '=' if (x + y) % 2 == 0 else '-'
            else:
                rows[y][x] = '#'
    return [''.join(r) for r in rows]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, 'buttons')
    os.makedirs(out, exist_ok=True)
    for name, (first, glyph) in GLYPHS.items():
        for kind, offset, what in KINDS:
            path = os.path.join(out, f'{name}_{kind}.txt')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(f'; Record band, {name} button, {kind} ({first + offset}): {what}.\n')
                f.write('; Written by make_buttons.py; change the glyph there.\n')
                f.write("; Palette: '#' black, '=' dark grey, '-' light grey, '+' white.\n")
                f.write(f'bitmap {W} {H}\n')
                f.write('\n'.join(picture(glyph, kind)) + '\n')


if __name__ == '__main__':
    main()
