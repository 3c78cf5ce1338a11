#!/usr/bin/python3
"""Builds scenekit.FON: a TrueType collection of the laboratory's five faces, each in a regular
and a bold style, made from DejaVu Sans (and DejaVu Sans Condensed for the scale face).

Native faces keep the Unicode cmap (Latin, Cyrillic, Greek, common symbols). Symbol faces get
only a Windows symbol cmap (platform 3, encoding 0) over U+F020..U+F0FF laid out as the classic
symbol font:

  byte  shows              byte  shows            byte  shows
  20-40 ASCII as itself    a-z   Greek (below)    A-Z   Greek capitals (below)
  5B-5F [ \\ ] ^ _          7B-7E { | } ~
  A1 upsilon hook  A2 prime       A3 <=      A4 fraction   A5 infinity  A6 florin
  A7-AA card suits A8..           AB <->     AC <-         AD up arrow  AE ->
  AF down arrow    B0 degree      B1 +-      B2 dbl prime  B3 >=        B4 times
  B5 proportional  B6 partial     B7 bullet  B8 divide     B9 not equal BA identical
  BB approx        BC ellipsis    BF return  C0 aleph      C1 Im        C2 Re
  C3 Weierstrass   C4 (x)         C5 (+)     C6 empty set  C7 cap       C8 cup
  C9-CD supersets/subsets         CE in      CF not in     D0 angle     D1 nabla
  D2/E2 (R)        D3/E3 (C)      D4/E4 TM   D5 product    D6 radical   D7 dot
  D8 not           D9 and         DA or      DB-DF double arrows        E0 lozenge
  E1 left angle    E5 summation   E6-EF bracket pieces    F1 right angle
  F2 integral      F3-F5 integral pieces    F6-FE bracket pieces

  a alpha  b beta  c chi  d delta  e epsilon  f phi  g gamma  h eta  i iota  j phi (straight)
  k kappa  l lambda  m mu  n nu  o omicron  p pi  q theta  r rho  s sigma  t tau  u upsilon
  v pi (variant)  w omega  x xi  y psi  z zeta;  capitals likewise, with J theta (script) and
  V final sigma.

Usage: fontbuild.py OUTPUT FONTDIR
"""

import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
from fontTools.ttLib.ttCollection import TTCollection

LOWER_GREEK = {
    'a': 0x03B1, 'b': 0x03B2, 'c': 0x03C7, 'd': 0x03B4, 'e': 0x03B5, 'f': 0x03C6, 'g': 0x03B3,
    'h': 0x03B7, 'i': 0x03B9, 'j': 0x03D5, 'k': 0x03BA, 'l': 0x03BB, 'm': 0x03BC, 'n': 0x03BD,
    'o': 0x03BF, 'p': 0x03C0, 'q': 0x03B8, 'r': 0x03C1, 's': 0x03C3, 't': 0x03C4, 'u': 0x03C5,
    'v': 0x03D6, 'w': 0x03C9, 'x': 0x03BE, 'y': 0x03C8, 'z': 0x03B6,
}
UPPER_GREEK = {
    'A': 0x0391, 'B': 0x0392, 'C': 0x03A7, 'D': 0x0394, 'E': 0x0395, 'F': 0x03A6, 'G': 0x0393,
    'H': 0x0397, 'I': 0x0399, 'J': 0x03D1, 'K': 0x039A, 'L': 0x039B, 'M': 0x039C, 'N': 0x039D,
    'O': 0x039F, 'P': 0x03A0, 'Q': 0x0398, 'R': 0x03A1, 'S': 0x03A3, 'T': 0x03A4, 'U': 0x03A5,
    'V': 0x03C2, 'W': 0x03A9, 'X': 0x039E, 'Y': 0x03A8, 'Z': 0x0396,
}
UPPER_HALF = {
    0xA1: 0x03D2, 0xA2: 0x2032, 0xA3: 0x2264, 0xA4: 0x2044, 0xA5: 0x221E, 0xA6: 0x0192,
    0xA7: 0x2663, 0xA8: 0x2666, 0xA9: 0x2665, 0xAA: 0x2660, 0xAB: 0x2194, 0xAC: 0x2190,
    0xAD: 0x2191, 0xAE: 0x2192, 0xAF: 0x2193, 0xB0: 0x00B0, 0xB1: 0x00B1, 0xB2: 0x2033,
    0xB3: 0x2265, 0xB4: 0x00D7, 0xB5: 0x221D, 0xB6: 0x2202, 0xB7: 0x2022, 0xB8: 0x00F7,
    0xB9: 0x2260, 0xBA: 0x2261, 0xBB: 0x2248, 0xBC: 0x2026, 0xBD: 0x23D0, 0xBE: 0x23AF,
    0xBF: 0x21B5, 0xC0: 0x2135, 0xC1: 0x2111, 0xC2: 0x211C, 0xC3: 0x2118, 0xC4: 0x2297,
    0xC5: 0x2295, 0xC6: 0x2205, 0xC7: 0x2229, 0xC8: 0x222A, 0xC9: 0x2283, 0xCA: 0x2287,
    0xCB: 0x2284, 0xCC: 0x2282, 0xCD: 0x2286, 0xCE: 0x2208, 0xCF: 0x2209, 0xD0: 0x2220,
    0xD1: 0x2207, 0xD2: 0x00AE, 0xD3: 0x00A9, 0xD4: 0x2122, 0xD5: 0x220F, 0xD6: 0x221A,
    0xD7: 0x22C5, 0xD8: 0x00AC, 0xD9: 0x2227, 0xDA: 0x2228, 0xDB: 0x21D4, 0xDC: 0x21D0,
    0xDD: 0x21D1, 0xDE: 0x21D2, 0xDF: 0x21D3, 0xE0: 0x25CA, 0xE1: 0x2329, 0xE2: 0x00AE,
    0xE3: 0x00A9, 0xE4: 0x2122, 0xE5: 0x2211, 0xE6: 0x239B, 0xE7: 0x239C, 0xE8: 0x239D,
    0xE9: 0x23A1, 0xEA: 0x23A2, 0xEB: 0x23A3, 0xEC: 0x23A7, 0xED: 0x23A8, 0xEE: 0x23A9,
    0xEF: 0x23AA, 0xF1: 0x232A, 0xF2: 0x222B, 0xF3: 0x2320, 0xF4: 0x23AE, 0xF5: 0x2321,
    0xF6: 0x239E, 0xF7: 0x239F, 0xF8: 0x23A0, 0xF9: 0x23A4, 0xFA: 0x23A5, 0xFB: 0x23A6,
    0xFC: 0x23AB, 0xFD: 0x23AC, 0xFE: 0x23AD,
}
# Where a glyph is missing, a near equivalent.
ALTERNATES = {0x2329: 0x27E8, 0x232A: 0x27E9}


def symbol_layout():
    """Byte -> Unicode code point of the classic symbol layout."""
    layout = {}
    for b in range(0x20, 0x7F):
        ch = chr(b)
        layout[b] = LOWER_GREEK.get(ch) or UPPER_GREEK.get(ch) or b
    layout.update(UPPER_HALF)
    return layout


# What the faces keep: Latin and Latin-1, Greek, Cyrillic (all of code page 1251), punctuation,
# super- and subscripts, currency, letterlike forms, arrows, mathematical operators, the
# bracket and integral pieces, geometric shapes, card suits.
KEEP_RANGES = [
    (0x0020, 0x017F), (0x0192, 0x0192), (0x02C6, 0x02DD), (0x0370, 0x03FF), (0x0400, 0x045F),
    (0x0490, 0x0491), (0x2000, 0x20BF), (0x2100, 0x214F), (0x2190, 0x21FF), (0x2200, 0x22FF),
    (0x2300, 0x2330), (0x2395, 0x23B1), (0x23D0, 0x23D0), (0x25A0, 0x25FF), (0x2660, 0x2667),
    (0x27E8, 0x27E9),
]

FACES = [
    # (family name, source regular, source bold, symbol layout)
    ('scenekit native', 'DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', False),
    ('scenekit symbol', 'DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', True),
    ('scenekit scale', 'DejaVuSansCondensed.ttf', 'DejaVuSansCondensed-Bold.ttf', False),
    ('scenekit button native', 'DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', False),
    ('scenekit button symbol', 'DejaVuSans.ttf', 'DejaVuSans-Bold.ttf', True),
]


def subset_bytes(path):
    """The source font cut down to the kept ranges, as bytes (one cut per source, so that the
    collection shares the glyph tables of faces made from the same source)."""
    font = TTFont(path)
    unicodes = set()
    for lo, hi in KEEP_RANGES:
        unicodes.update(range(lo, hi + 1))
    options = subset.Options()
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.hinting = True
    options.notdef_outline = True
    options.layout_features = []
    options.drop_tables += ['GSUB', 'GPOS', 'GDEF', 'MATH', 'FFTM', 'kern']
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def set_names(font, family, bold):
    style = 'Bold' if bold else 'Regular'
    full = family + (' Bold' if bold else '')
    ps = family.title().replace(' ', '') + ('-Bold' if bold else '-Regular')
    name = font['name']
    name.names = [n for n in name.names if n.nameID in (0, 5, 8, 11, 13, 14)]
    for platform, enc, lang in ((3, 1, 0x409), (1, 0, 0)):
        name.setName(family, 1, platform, enc, lang)
        name.setName(style, 2, platform, enc, lang)
        name.setName(full + ' (scenekit)', 3, platform, enc, lang)
        name.setName(full, 4, platform, enc, lang)
        name.setName(ps, 6, platform, enc, lang)
    os2 = font['OS/2']
    os2.usWeightClass = 700 if bold else 400
    os2.fsSelection = (os2.fsSelection & ~0x61) | (0x20 if bold else 0x40)
    font['head'].macStyle = 1 if bold else 0


def make_symbol(font):
    best = font.getBestCmap()
    cmap = {}
    for byte, code in symbol_layout().items():
        glyph = best.get(code) or best.get(ALTERNATES.get(code, -1))
        if glyph:
            cmap[0xF000 + byte] = glyph
    table = CmapSubtable.newSubtable(4)
    table.platformID = 3
    table.platEncID = 0
    table.language = 0
    table.cmap = cmap
    font['cmap'].tables = [table]
    os2 = font['OS/2']
    os2.ulCodePageRange1 = 1 << 31
    os2.ulCodePageRange2 = 0
    os2.ulUnicodeRange1 = os2.ulUnicodeRange2 = os2.ulUnicodeRange3 = os2.ulUnicodeRange4 = 0
    os2.usFirstCharIndex = min(cmap)
    os2.usLastCharIndex = max(cmap)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write('usage: fontbuild.py OUTPUT FONTDIR\n')
        return 2
    output, fontdir = argv[1], argv[2]
    cuts = {}
    fonts = []
    for family, regular, bold_src, symbol in FACES:
        for src, bold in ((regular, False), (bold_src, True)):
            if src not in cuts:
                cuts[src] = subset_bytes(os.path.join(fontdir, src))
            font = TTFont(io.BytesIO(cuts[src]))
            set_names(font, family, bold)
            if symbol:
                make_symbol(font)
            fonts.append(font)
    collection = TTCollection()
    collection.fonts = fonts
    tmp = output + '.tmp'
    collection.save(tmp, shareTables=True)
    os.replace(tmp, output)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
