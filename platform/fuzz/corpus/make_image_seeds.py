#!/usr/bin/env python3
"""Writes the seed pictures of the BMP and icon fuzz targets beside this script."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def stride(width, bpp):
    return (width * bpp + 31) // 32 * 4


def pack(width, height, bpp, values):
    """Bottom-up rows of top-first values (indices, or 0xRRGGBB / 0xAARRGGBB)."""
    out = bytearray()
    for y in reversed(range(height)):
        row = bytearray(stride(width, bpp))
        for x in range(width):
            v = values[y * width + x]
            if bpp == 1:
                row[x // 8] |= (v & 1) << (7 - x % 8)
            elif bpp == 4:
                row[x // 2] |= (v & 15) << (0 if x % 2 else 4)
            elif bpp == 8:
                row[x] = v
            elif bpp == 24:
                row[3 * x:3 * x + 3] = struct.pack('<I', v)[:3]
            elif bpp == 32:
                row[4 * x:4 * x + 4] = struct.pack('<I', v)
        out += row
    return bytes(out)


def info_header(width, height, bpp, compression=0, clr_used=0, size_image=0):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bpp, compression, size_image, 0, 0,
                       clr_used, 0)


def quads(palette):
    return b''.join(struct.pack('<BBBB', c & 255, c >> 8 & 255, c >> 16, 0) for c in palette)


def bmp_file(dib, bits_at):
    return b'BM' + struct.pack('<IHHI', 14 + len(dib), 0, 0, 14 + bits_at) + dib


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), 'wb') as f:
        f.write(data)


def bmp_seeds():
    w, h = 5, 3
    pal = [0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080]
    for bpp in (1, 4, 8):
        p = pal[:2] if bpp == 1 else pal
        idx = [(i * 7 + i // w) % len(p) for i in range(w * h)]
        head = info_header(w, h, bpp, 0, len(p)) + quads(p)
        write('bmp_fuzzer', 'rgb%d.bmp' % bpp, bmp_file(head + pack(w, h, bpp, idx), len(head)))
    for bpp in (24, 32):
        px = [0x010203 * (i + 1) for i in range(w * h)]
        head = info_header(w, -h, bpp)
        rows = pack(w, h, bpp, px)
        rows = b''.join(rows[i:i + stride(w, bpp)]
                        for i in reversed(range(0, len(rows), stride(w, bpp))))
        write('bmp_fuzzer', 'topdown%d.bmp' % bpp, bmp_file(head + rows, len(head)))
    core = struct.pack('<IHHHH', 12, w, h, 1, 4) + b''.join(
        struct.pack('<BBB', c & 255, c >> 8 & 255, c >> 16) for c in pal + [0] * 10)
    idx = [i % 6 for i in range(w * h)]
    write('bmp_fuzzer', 'core4.bmp', bmp_file(core + pack(w, h, 4, idx), len(core)))
    rle8 = bytes([3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1])
    head = info_header(4, 3, 8, 1, 4, len(rle8)) + quads(pal[:4])
    write('bmp_fuzzer', 'rle8.bmp', bmp_file(head + rle8, len(head)))
    rle4 = bytes([5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 0, 0, 1])
    head = info_header(5, 2, 4, 2, 4, len(rle4)) + quads(pal[:4])
    write('bmp_fuzzer', 'rle4.bmp', bmp_file(head + rle4, len(head)))
    masks = struct.pack('<III', 0xF800, 0x07E0, 0x001F)
    head = info_header(3, 2, 16, 3) + masks
    write('bmp_fuzzer', 'bitfields16.bmp',
          bmp_file(head + bytes([0xE0, 0x07, 0x00, 0xF8, 0x1F, 0x00, 0, 0] * 2), len(head)))


def icon_dib(width, height, bpp, palette, values, mask):
    head = info_header(width, 2 * height, bpp, 0, len(palette)) + quads(palette)
    return head + pack(width, height, bpp, values) + pack(width, height, 1, mask)


def icon_file(kind, pictures):
    out = struct.pack('<HHH', 0, kind, len(pictures))
    offset = 6 + 16 * len(pictures)
    images = b''
    for (width, height, bpp, hot, dib) in pictures:
        colors = 1 << bpp if bpp <= 8 else 0
        a, b = hot if kind == 2 else (1, bpp)
        out += struct.pack('<BBBBHHII', width, height, colors & 255, 0, a, b, len(dib),
                           offset + len(images))
        images += dib
    return out + images


def icon_seeds():
    w, h = 9, 4
    mask = [int(i % 5 == 0) for i in range(w * h)]
    pics = []
    for bpp in (1, 4, 8):
        pal = [0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF][:2 if bpp == 1 else 4]
        vals = [i % len(pal) for i in range(w * h)]
        pics.append((w, h, bpp, (0, 0), icon_dib(w, h, bpp, pal, vals, mask)))
    pics.append((w, h, 24, (0, 0), icon_dib(w, h, 24, [], [0x030201 * i for i in range(w * h)],
                                              mask)))
    alpha = [(0xFF000000 if i % 3 else 0) | 0x102030 for i in range(w * h)]
    pics.append((w, h, 32, (0, 0), icon_dib(w, h, 32, [], alpha, [0] * (w * h))))
    write('icon_fuzzer', 'multi.ico', icon_file(1, pics))
    write('icon_fuzzer', 'single4.ico', icon_file(1, pics[1:2]))
    cur = pics[0][:3] + ((4, 2),) + pics[0][4:]
    write('icon_fuzzer', 'arrow.cur', icon_file(2, [cur]))
    write('icon_fuzzer', 'picture.dib', pics[2][4])


if __name__ == '__main__':
    bmp_seeds()
    icon_seeds()
