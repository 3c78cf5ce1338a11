#!/usr/bin/env python3
"""Prints the colour of one pixel of a PNG (8-bit RGB or RGBA) or of an X window dump (XWD, as
Xvfb -fbdir keeps its screen) as "r g b". Usage: pixel.py FILE X Y"""
import struct
import sys
import zlib


def png_pixel(data, x, y):
    pos, idat, width, height, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                sys.exit("pixel.py: unexpected PNG type")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if not (0 <= x < width and 0 <= y < height):
        sys.exit("pixel.py: %d %d is outside the %d x %d picture" % (x, y, width, height))
    bpp = 3 if ctype == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    prev, at = bytearray(stride), 0
    for row in range(y + 1):
        f, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        prev = line
    return tuple(prev[x * bpp:x * bpp + 3])


def channel(value, mask):
    if mask == 0:
        return 0
    shift = (mask & -mask).bit_length() - 1
    top = mask >> shift
    return ((value & mask) >> shift) * 255 // top


def xwd_pixel(data, x, y):
    # The header is 25 32-bit words; its byte order is told by the version word (7).
    order = ">" if struct.unpack(">I", data[4:8])[0] == 7 else "<"
    h = struct.unpack(order + "25I", data[:100])
    header_size, width, height, byte_order = h[0], h[4], h[5], h[7]
    bits_per_pixel, bytes_per_line = h[11], h[12]
    red, green, blue, ncolors = h[14], h[15], h[16], h[19]
    if bits_per_pixel not in (24, 32):
        sys.exit("pixel.py: unexpected XWD depth %d" % bits_per_pixel)
    if not (0 <= x < width and 0 <= y < height):
        sys.exit("pixel.py: %d %d is outside the %d x %d screen" % (x, y, width, height))
    bpp = bits_per_pixel // 8
    at = header_size + ncolors * 12 + y * bytes_per_line + x * bpp
    value = int.from_bytes(data[at:at + bpp], "little" if byte_order == 0 else "big")
    return (channel(value, red), channel(value, green), channel(value, blue))


def main():
    path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        px = png_pixel(data, x, y)
    elif len(data) >= 100:
        px = xwd_pixel(data, x, y)
    else:
        sys.exit("pixel.py: %s is neither a PNG nor a window dump" % path)
    print("%d %d %d" % px)


main()
