// BMP, DIB, ICO and CUR decoding.
#include "image/image_readers.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace platform::image {
namespace {

// Decodes BMP files, bare DIBs and icon or cursor pictures from memory into 32-bit pixels, top row
// first. The readers at the end wrap their input in Bytes and find the DIB; ParseDibHeader checks
// the header and fills a DibInfo, whose sizes and formats the decoders then take as valid.
// DecodeBits chooses between raw and run-length data, and DecodeIcon also reads the mask behind
// the colours. Bad input gives an empty optional, while ReadIconFile leaves out the pictures it
// cannot decode.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMaxHeaderSize = 1024;  // larger headers are taken as corrupt

// Bounds-checked little-endian access to a byte buffer.
class Bytes {
  public:
    // A null pointer counts as an empty buffer, whatever size came with it.
    Bytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(d ? n : 0) {}
    std::size_t size() const { return n_; }
    const std::uint8_t* data() const { return d_; }
    // Compares by subtraction because off + len could overflow. With 100 bytes, offset 90 and
    // length 20 fail as 20 > 10; an offset past the end is rejected before the subtraction can
    // wrap.
    bool Has(std::size_t off, std::size_t len) const { return off <= n_ && len <= n_ - off; }
    // The readers from here on do no checking: the caller must first have tested the range with
    // Has.
    std::uint8_t U8(std::size_t off) const { return d_[off]; }
    std::uint16_t U16(std::size_t off) const { return std::uint16_t(d_[off] | (d_[off + 1] << 8)); }
    std::uint32_t U32(std::size_t off) const {
        return std::uint32_t(d_[off]) | (std::uint32_t(d_[off + 1]) << 8) |
               (std::uint32_t(d_[off + 2]) << 16) | (std::uint32_t(d_[off + 3]) << 24);
    }
    std::int32_t I32(std::size_t off) const { return std::int32_t(U32(off)); }

  private:
    const std::uint8_t* d_;
    std::size_t n_;
};

// One colour channel of a BI_BITFIELDS pixel, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // The mask 0x7C00 gives shift 10 and 5 bits. The ten-bit mask 0x3FF00000 gives shift 20, which
    // becomes 22 when only the top 8 bits are kept.
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (m == 0)
            return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
        if (bits > 8) {  // keep the top eight bits only
            shift += bits - 8;
            bits = 8;
        }
    }
    std::uint32_t Get(std::uint32_t v) const {
        // An absent channel reads as 0; without this return the loop below would never end, as it
        // would add 0 bits each time.
        if (bits == 0)
            return 0;
        std::uint32_t x = (v >> shift) & ((1u << bits) - 1);
        // Replicate the bits downwards so that full scale maps to 255.
        std::uint32_t out = 0;
        int have = 0;
        // For a 5-bit value of 16, two rounds give 16 * 32 + 16 = 528 in 10 bits, and dropping 2
        // bits leaves 132. The value 31 gives 1023 and then 255.
        while (have < 8) {
            out = (out << bits) | x;
            have += bits;
        }
        return out >> (have - 8);
    }
};

// Once ParseDibHeader has returned it, width and height are positive and within the image limits,
// and the compression suits the depth.
struct DibInfo {
    std::size_t headerSize = 0;
    long long width = 0;
    long long height = 0;  // rows, always positive
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t sizeImage = 0;
    Channel red, green, blue, alpha;
    bool hasAlphaMask = false;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::size_t packedBits = 0;          // offset of the bits when they follow the colours
};

// Limits what the decoders allocate. Each side is tested before the product is formed.
bool ValidSize(long long w, long long h) {
    return w > 0 && h > 0 && w <= kMaxImageDimension && h <= kMaxImageDimension &&
           w * h <= kMaxImagePixels;
}

// Reads a DIB header and its colour table at `off`. `heightFactor` is 2 for icon pictures,
// whose header gives the height of picture and mask together.
std::optional<DibInfo> ParseDibHeader(const Bytes& b, std::size_t off, int heightFactor) {
    if (!b.Has(off, 4))
        return std::nullopt;
    DibInfo info;
    info.headerSize = b.U32(off);
    // The 12-byte header has 16-bit sizes at other offsets, no compression field and 3-byte colour
    // entries.
    bool core = info.headerSize == kCoreHeaderSize;
    if (!core && (info.headerSize < kInfoHeaderSize || info.headerSize > kMaxHeaderSize)) {
        return std::nullopt;
    }
    if (!b.Has(off, info.headerSize))
        return std::nullopt;

    long long rawHeight = 0;
    std::uint32_t clrUsed = 0;
    if (core) {
        info.width = b.U16(off + 4);
        rawHeight = b.U16(off + 6);
        info.bpp = b.U16(off + 10);
    } else {
        info.width = b.I32(off + 4);
        rawHeight = b.I32(off + 8);
        info.bpp = b.U16(off + 14);
        info.compression = b.U32(off + 16);
        info.sizeImage = b.U32(off + 20);
        clrUsed = b.U32(off + 32);
    }
    // A negative height means that the rows are stored top first. The value is held in a long
    // long, so even the lowest 32-bit height can be negated.
    if (rawHeight < 0) {
        info.topDown = true;
        rawHeight = -rawHeight;
    }
    // An odd icon height is rounded down: 65 becomes 64, which makes 32 rows. A height of 1
    // becomes 0 and is refused by ValidSize.
    if (rawHeight % heightFactor != 0 && heightFactor > 1)
        rawHeight -= rawHeight % heightFactor;
    info.height = rawHeight / heightFactor;
    if (!ValidSize(info.width, info.height))
        return std::nullopt;

    switch (info.bpp) {
        case 1:
        case 4:
        case 8:
        case 24:
            break;
        case 16:
        case 32:
            if (core)
                return std::nullopt;
            break;
        default:
            return std::nullopt;
    }
    switch (info.compression) {
        case kBiRgb:
            break;
        // Run-length data is accepted only at its own depth and bottom-up, the one row order
        // DecodeRle writes.
        case kBiRle8:
            if (info.bpp != 8 || info.topDown)
                return std::nullopt;
            break;
        case kBiRle4:
            if (info.bpp != 4 || info.topDown)
                return std::nullopt;
            break;
        case kBiBitfields:
        case kBiAlphaBitfields:
            if (info.bpp != 16 && info.bpp != 32)
                return std::nullopt;
            break;
        default:
            return std::nullopt;
    }

    std::size_t pos = off + info.headerSize;
    if (info.compression == kBiBitfields || info.compression == kBiAlphaBitfields) {
        // The masks sit in a larger header, or follow a plain BITMAPINFOHEADER.
        std::size_t masks = info.compression == kBiAlphaBitfields ? 4 : 3;
        std::size_t at = off + kInfoHeaderSize;
        // Three masks need a header of at least 52 bytes and four need 56. With a 40-byte header
        // they come right after it, and pos moves on so that the colour table is read from behind
        // them.
        if (info.headerSize < kInfoHeaderSize + 4 * masks) {
            if (!b.Has(pos, 4 * masks))
                return std::nullopt;
            at = pos;
            pos += 4 * masks;
        }
        info.red = Channel(b.U32(at));
        info.green = Channel(b.U32(at + 4));
        info.blue = Channel(b.U32(at + 8));
        // A header of 56 bytes or more has room for an alpha mask even when the compression asks
        // for three. A mask of 0 counts as no alpha.
        if (masks == 4 || info.headerSize >= kInfoHeaderSize + 16) {
            info.alpha = Channel(b.U32(at + 12));
            info.hasAlphaMask = info.alpha.mask != 0;
        }
    } else if (info.bpp == 16) {
        // Without masks, 16-bit pixels are 5-5-5 with the top bit unused; alpha stays empty and
        // reads as 0.
        info.red = Channel(0x7C00);
        info.green = Channel(0x03E0);
        info.blue = Channel(0x001F);
    }

    // Colour table: biClrUsed entries (or 2^bpp when 0) of RGBQUAD, or RGBTRIPLE for the core
    // header. A table longer than the pixel depth needs is read but only its start is used.
    std::size_t entrySize = core ? 3 : 4;
    std::size_t entries = 0;
    if (info.bpp <= 8) {
        std::size_t full = std::size_t(1) << info.bpp;
        entries = clrUsed == 0 ? full : clrUsed;
    } else {
        entries = clrUsed;  // an optional palette for display, skipped
    }
    // The count comes straight from the file, so it is compared by division first; the product
    // then cannot overflow.
    if (entries > b.size() / entrySize || !b.Has(pos, entries * entrySize))
        return std::nullopt;
    if (info.bpp <= 8) {
        // In an 8-bit image a count of 300 keeps 256 entries and a count of 16 keeps 16.
        // PaletteColor answers for the indexes that are left out.
        std::size_t keep = std::min(entries, std::size_t(1) << info.bpp);
        info.palette.resize(keep);
        for (std::size_t i = 0; i < keep; ++i) {
            std::size_t e = pos + i * entrySize;
            // Entries are stored blue, green, red; the fourth byte of an RGBQUAD is ignored.
            info.palette[i] =
                (std::uint32_t(b.U8(e + 2)) << 16) | (std::uint32_t(b.U8(e + 1)) << 8) | b.U8(e);
        }
    }
    // Steps over the whole table as stored, not just the entries kept.
    info.packedBits = pos + entries * entrySize;
    return info;
}

// Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 = 4 words, or
// 16 bytes. The 64-bit arithmetic keeps the product from overflowing.
constexpr std::uint64_t RowStride(long long width, int bpp) {
    return ((std::uint64_t(width) * std::uint64_t(bpp) + 31) / 32) * 4;
}

// An index beyond a short palette gives black instead of reading past its end.
std::uint32_t PaletteColor(const DibInfo& info, unsigned index) {
    return index < info.palette.size() ? info.palette[index] : 0;
}

// Uncompressed bits into 0xAARRGGBB pixels, top row first. Alpha is the source's fourth byte for
// 32-bit BI_RGB (or the alpha mask), else 0.
bool DecodeRgb(const DibInfo& info, const Bytes& b, std::size_t bitsOff,
               std::vector<std::uint32_t>& out) {
    std::uint64_t stride = RowStride(info.width, info.bpp);
    std::uint64_t lastRow = (std::uint64_t(info.width) * info.bpp + 7) / 8;
    // The last row may lack its padding. Three rows of 5 pixels at 24 bits need 16 * 2 + 15 = 47
    // bytes, not 48. This one check covers every read in the loop below.
    std::uint64_t need = stride * std::uint64_t(info.height - 1) + lastRow;
    if (!b.Has(bitsOff, need))
        return false;

    std::size_t w = std::size_t(info.width);
    out.assign(w * std::size_t(info.height), 0);
    for (long long row = 0; row < info.height; ++row) {
        const std::uint8_t* src = b.data() + bitsOff + std::size_t(stride) * std::size_t(row);
        // In a bottom-up image of 10 rows, the first stored row goes to y = 9.
        long long y = info.topDown ? row : info.height - 1 - row;
        std::uint32_t* dst = out.data() + std::size_t(y) * w;
        switch (info.bpp) {
            case 1:
                for (std::size_t x = 0; x < w; ++x) {
                    // The leftmost pixel is the highest bit: pixel 10 is in byte 1, shifted right
                    // by 5.
                    dst[x] = PaletteColor(info, (src[x >> 3] >> (7 - (x & 7))) & 1);
                }
                break;
            case 4:
                for (std::size_t x = 0; x < w; ++x) {
                    // Even pixels take the high half of the byte, odd ones the low half.
                    unsigned v = (x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4;
                    dst[x] = PaletteColor(info, v);
                }
                break;
            case 8:
                for (std::size_t x = 0; x < w; ++x) dst[x] = PaletteColor(info, src[x]);
                break;
            case 16:
                for (std::size_t x = 0; x < w; ++x) {
                    std::uint32_t v = std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8));
                    dst[x] = (info.alpha.Get(v) << 24) | (info.red.Get(v) << 16) |
                             (info.green.Get(v) << 8) | info.blue.Get(v);
                }
                break;
            case 24:
                for (std::size_t x = 0; x < w; ++x) {
                    const std::uint8_t* p = src + 3 * x;
                    dst[x] = (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
                }
                break;
            case 32:
                for (std::size_t x = 0; x < w; ++x) {
                    const std::uint8_t* p = src + 4 * x;
                    std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                      (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
                    if (info.compression == kBiRgb) {
                        // The fourth byte is kept here because DecodeIcon may use it as alpha;
                        // DecodeDib clears it.
                        dst[x] = v;
                    } else {
                        dst[x] = (info.alpha.Get(v) << 24) | (info.red.Get(v) << 16) |
                                 (info.green.Get(v) << 8) | info.blue.Get(v);
                    }
                }
                break;
        }
    }
    return true;
}

// BI_RLE8 / BI_RLE4 bits (always bottom-up). Pixels the runs skip stay black. Data that ends
// inside a command is corrupt; data that ends between commands leaves the rest black.
bool DecodeRle(const DibInfo& info, const Bytes& b, std::size_t bitsOff,
               std::vector<std::uint32_t>& out) {
    if (bitsOff > b.size())
        return false;
    std::size_t end = b.size();
    // The header's size only narrows the range. When it is 0 or larger than what is left, the data
    // runs to the end of the buffer.
    if (info.sizeImage != 0 && info.sizeImage <= end - bitsOff)
        end = bitsOff + info.sizeImage;
    const bool four = info.compression == kBiRle4;
    const long long w = info.width, h = info.height;
    out.assign(std::size_t(w) * std::size_t(h), 0);

    long long x = 0, y = 0;  // y counts from the bottom row
    // A pixel outside the image is dropped, but x still advances, so an absolute run that crosses
    // the right edge is consumed in full without wrapping into the next row.
    auto put = [&](unsigned index) {
        if (x < w && y < h) {
            out[std::size_t(h - 1 - y) * std::size_t(w) + std::size_t(x)] =
                PaletteColor(info, index);
        }
        ++x;
    };
    std::size_t p = bitsOff;
    while (y < h) {
        // No bytes left is a normal end; a single byte is half a command and makes the data
        // corrupt.
        if (end - p < 2)
            return p == end;
        unsigned count = b.U8(p), value = b.U8(p + 1);
        p += 2;
        if (count > 0) {
            // An encoded run; stop writing at the row's end, ignore the rest of the run.
            for (unsigned i = 0; i < count && x < w; ++i) {
                // In RLE4 the two halves of the value alternate: count 5 with value 0x12 gives 1,
                // 2, 1, 2, 1.
                put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            }
            continue;
        }
        // A count of 0 makes the second byte a command, or from 3 upwards the length of an
        // absolute run.
        switch (value) {
            case 0:  // end of line
                x = 0;
                ++y;
                break;
            case 1:  // end of bitmap
                return true;
            case 2:  // delta
                if (end - p < 2)
                    return false;
                // Only the position moves. A jump past the top row ends the loop, and the picture
                // is accepted as it stands.
                x += b.U8(p);
                y += b.U8(p + 1);
                p += 2;
                break;
            default: {  // absolute run of `value` pixels, padded to a word
                // Five RLE4 pixels take 3 bytes and are padded to 4. The padding must be present
                // too, since p has to land on the next command.
                std::size_t bytes = four ? (value + 1) / 2 : value;
                std::size_t padded = (bytes + 1) & ~std::size_t(1);
                if (end - p < padded)
                    return false;
                for (unsigned i = 0; i < value; ++i) {
                    std::uint8_t v = b.U8(p + (four ? i / 2 : i));
                    put(four ? ((i & 1) ? v & 0x0F : v >> 4) : v);
                }
                p += padded;
                break;
            }
        }
    }
    return true;
}

// Decodes a DIB whose bits start at `bitsOff` (or follow its colours when `bitsOff` is empty).
bool DecodeBits(const DibInfo& info, const Bytes& b, std::size_t bitsOff,
                std::vector<std::uint32_t>& out) {
    if (info.compression == kBiRle8 || info.compression == kBiRle4) {
        return DecodeRle(info, b, bitsOff, out);
    }
    return DecodeRgb(info, b, bitsOff, out);
}

std::optional<DecodedImage> DecodeDib(const Bytes& b, std::size_t off,
                                      std::optional<std::size_t> bitsOff) {
    auto info = ParseDibHeader(b, off, 1);
    if (!info)
        return std::nullopt;
    DecodedImage img;
    if (!DecodeBits(*info, b, bitsOff.value_or(info->packedBits), img.pixels)) {
        return std::nullopt;
    }
    // The fourth byte of a 32-bit DIB is not treated as alpha, so every pixel leaves here as
    // 0x00RRGGBB.
    for (auto& p : img.pixels) p &= 0x00FFFFFF;
    img.width = int(info->width);
    img.height = int(info->height);
    img.bitsPerPixel = info->bpp;
    // The palette is moved out only after the pixels are decoded, because PaletteColor reads it
    // from info. IsBlackWhite looks at it later.
    img.palette = std::move(info->palette);
    return img;
}

// Recognises a directory entry that holds a PNG instead of a DIB; ReadIconFile passes over such
// entries.
bool IsPng(const Bytes& b, std::size_t off) {
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.Has(off, 8) && std::equal(kSig, kSig + 8, b.data() + off);
}

// An icon picture: DIB of double height, XOR picture then AND mask (1 bit, rows padded to 4).
std::optional<DecodedIcon> DecodeIcon(const Bytes& b) {
    auto info = ParseDibHeader(b, 0, 2);
    if (!info)
        return std::nullopt;
    DecodedIcon icon;
    if (!DecodeBits(*info, b, info->packedBits, icon.color))
        return std::nullopt;

    std::size_t andOff = info->packedBits;
    if (info->compression == kBiRgb || info->compression == kBiBitfields ||
        info->compression == kBiAlphaBitfields) {
        // The mask starts after the colour rows at their full padded size: a 32 by 32 picture at 4
        // bits has 32 * 16 = 512 bytes of colour, then 32 * 4 = 128 bytes of mask.
        andOff += std::size_t(RowStride(info->width, info->bpp) * std::uint64_t(info->height));
    } else {
        return std::nullopt;  // the mask of an RLE picture cannot be located
    }
    std::uint64_t andStride = RowStride(info->width, 1);
    // The mask is required even for a picture that has alpha.
    if (andOff > b.size() || !b.Has(andOff, andStride * std::uint64_t(info->height))) {
        return std::nullopt;
    }

    const std::size_t w = std::size_t(info->width), h = std::size_t(info->height);
    icon.mask.assign(w * h, 0);
    for (std::size_t row = 0; row < h; ++row) {
        const std::uint8_t* src = b.data() + andOff + std::size_t(andStride) * row;
        // Mask rows follow the same order as the colour rows.
        std::size_t y = info->topDown ? row : h - 1 - row;
        for (std::size_t x = 0; x < w; ++x) {
            icon.mask[y * w + x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
        }
    }

    // A 32-bit picture with an alpha channel: transparent where alpha is low, and its colour
    // there must not disturb the screen.
    bool alpha = info->bpp == 32 && (info->compression == kBiRgb || info->hasAlphaMask) &&
                 std::any_of(icon.color.begin(), icon.color.end(),
                             [](std::uint32_t p) { return (p >> 24) != 0; });
    // If every fourth byte is 0, the byte is taken as unused and the mask alone decides; otherwise
    // such a picture would turn fully transparent. With alpha, 127 is transparent and 128 opaque.
    for (std::size_t i = 0; i < icon.color.size(); ++i) {
        if (alpha && (icon.color[i] >> 24) < 128) {
            // Colour is cleared only where the mask did not already mark the pixel as transparent.
            // Where it did, the stored colour is kept.
            if (!icon.mask[i])
                icon.color[i] = 0;
            icon.mask[i] = 1;
        }
        icon.color[i] &= 0x00FFFFFF;
    }
    icon.width = int(w);
    icon.height = int(h);
    // The centre is the default hot spot; ReadIconFile replaces it for cursors.
    icon.xHot = icon.width / 2;
    icon.yHot = icon.height / 2;
    icon.bitsPerPixel = info->bpp;
    return icon;
}

}  // namespace

std::optional<DecodedImage> ReadBmpFile(const std::uint8_t* data, std::size_t size) {
    Bytes b(data, size);
    if (!b.Has(0, kFileHeaderSize) || b.U8(0) != 'B' || b.U8(1) != 'M')
        return std::nullopt;
    std::uint32_t offBits = b.U32(10);
    // An offset of 0 means the bits follow the colours; any other must lie past the headers.
    std::optional<std::size_t> bits;
    if (offBits != 0) {
        // The offset counts from the start of the file, so the smallest allowed is 14 + 12 = 26,
        // just past the file header and the shortest DIB header.
        if (offBits < kFileHeaderSize + kCoreHeaderSize || offBits > size)
            return std::nullopt;
        bits = offBits;
    }
    return DecodeDib(b, kFileHeaderSize, bits);
}

std::optional<DecodedImage> ReadDib(const std::uint8_t* data, std::size_t size) {
    return DecodeDib(Bytes(data, size), 0, std::nullopt);
}

// Takes one picture without a directory, so its hot spot stays at the centre.
std::optional<DecodedIcon> ReadIconImage(const std::uint8_t* data, std::size_t size) {
    return DecodeIcon(Bytes(data, size));
}

std::vector<DecodedIcon> ReadIconFile(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kDirSize = 6, kEntrySize = 16;
    std::vector<DecodedIcon> icons;
    Bytes b(data, size);
    // The first word of the directory must be 0; the second is 1 for icons and 2 for cursors.
    if (!b.Has(0, kDirSize) || b.U16(0) != 0)
        return icons;
    const unsigned type = b.U16(2);
    if (type != 1 && type != 2)
        return icons;
    const std::size_t count = b.U16(4);
    if (!b.Has(kDirSize, count * kEntrySize))
        return icons;

    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t e = kDirSize + i * kEntrySize;
        const std::uint32_t bytes = b.U32(e + 8), offset = b.U32(e + 12);
        // An entry that points outside the file, or that fails to decode below, is skipped, so one
        // bad picture does not lose the others.
        if (!b.Has(offset, bytes) || IsPng(b, offset))
            continue;
        // The picture gets a buffer of its own bytes only, so a wrong header cannot make it read
        // into its neighbours.
        auto icon = DecodeIcon(Bytes(data + offset, bytes));
        if (!icon)
            continue;
        if (type == 2) {
            // In a cursor directory these two words hold the hot spot.
            icon->xHot = b.U16(e + 4);
            icon->yHot = b.U16(e + 6);
        }
        icons.push_back(std::move(*icon));
    }
    return icons;
}

bool IsBlackWhite(const DecodedImage& image) {
    if (image.bitsPerPixel != 1)
        return false;
    // A missing entry counts as black, as in PaletteColor, so a palette with white alone passes.
    // Either order of the two colours is accepted.
    std::uint32_t c0 = image.palette.size() > 0 ? image.palette[0] : 0;
    std::uint32_t c1 = image.palette.size() > 1 ? image.palette[1] : 0;
    return (c0 == 0 && c1 == 0xFFFFFF) || (c0 == 0xFFFFFF && c1 == 0);
}

}  // namespace platform::image
