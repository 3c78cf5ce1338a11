#!/usr/bin/env python3
"""Measures areas of an X window dump (XWD, as Xvfb -fbdir keeps its screen).

  screen_area.py count FILE L T R B R G B    pixels of colour (R, G, B) in [L, R) x [T, B)
  screen_area.py diff FILE1 FILE2 L T R B    pixels that differ between the two dumps
  screen_area.py dark FILE L T R B           pixels whose channels are all below 96
  screen_area.py box FILE L T R B R G B N    "L T R B" bounding the pixels of colour (R, G, B)
                                             in the area, or "none" when there are N or fewer
Prints the number (or the box)."""
import struct
import sys


def channel(value, mask):
    if mask == 0:
        return 0
    shift = (mask & -mask).bit_length() - 1
    return ((value & mask) >> shift) * 255 // (mask >> shift)


class Dump:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if len(self.data) < 100:
            sys.exit("screen_area.py: %s is not a window dump" % path)
        order = ">" if struct.unpack(">I", self.data[4:8])[0] == 7 else "<"
        h = struct.unpack(order + "25I", self.data[:100])
        self.width, self.height, byte_order = h[4], h[5], h[7]
        bits, self.stride = h[11], h[12]
        self.masks = (h[14], h[15], h[16])
        if bits not in (24, 32):
            sys.exit("screen_area.py: unexpected depth %d" % bits)
        self.bpp = bits // 8
        self.base = h[0] + h[19] * 12
        self.endian = "little" if byte_order == 0 else "big"

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        at = self.base + y * self.stride + x * self.bpp
        value = int.from_bytes(self.data[at:at + self.bpp], self.endian)
        return tuple(channel(value, m) for m in self.masks)

    def area(self, left, top, right, bottom):
        for y in range(top, bottom):
            for x in range(left, right):
                yield x, y, self.pixel(x, y)


def main():
    args = sys.argv[1:]
    if len(args) == 9 and args[0] == "count":
        d = Dump(args[1])
        l, t, r, b, cr, cg, cb = map(int, args[2:])
        print(sum(1 for _, _, p in d.area(l, t, r, b) if p == (cr, cg, cb)))
    elif len(args) == 7 and args[0] == "diff":
        a, b2 = Dump(args[1]), Dump(args[2])
        l, t, r, b = map(int, args[3:])
        print(sum(1 for x, y, p in a.area(l, t, r, b) if p != b2.pixel(x, y)))
    elif len(args) == 6 and args[0] == "dark":
        d = Dump(args[1])
        l, t, r, b = map(int, args[2:])
        print(sum(1 for _, _, p in d.area(l, t, r, b) if p and max(p) < 96))
    elif len(args) == 10 and args[0] == "box":
        d = Dump(args[1])
        l, t, r, b, cr, cg, cb, least = map(int, args[2:])
        xs, ys = [], []
        for x, y, p in d.area(l, t, r, b):
            if p == (cr, cg, cb):
                xs.append(x)
                ys.append(y)
        if len(xs) > least:
            print("%d %d %d %d" % (min(xs), min(ys), max(xs) + 1, max(ys) + 1))
        else:
            print("none")
    else:
        sys.exit(__doc__)


main()
