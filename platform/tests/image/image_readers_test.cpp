// BMP, DIB, ICO and CUR decoding: pixels, palettes, masks, and clean failure on bad input.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "image/image_readers.h"

namespace platform::image {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<std::uint32_t>;

// Builds BMP, DIB, icon and cursor files byte by byte and checks what the readers make of them.
// Small helpers append little-endian numbers, Dib puts header, colours and bits together, and
// BmpFile and IconFile wrap the result in a file. Tests with hand-written bits come first, so that
// a mistake in the Pack helper cannot hide one in the reader; tables of depths and of damaged
// fields follow. The damage tables patch fixed byte offsets in files made by these helpers, so a
// change to a helper's layout must be carried over to those offsets.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Overwrites four bytes in place, lowest first; the vector must already reach at + 4.
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// The tests fill this by position, so the order of the fields matters: {4, 3, 8, 1, 4} is 4 x 3
// pixels, 8 bits, compression 1 and 4 colours used.
struct Header {
    int width = 0;
    int height = 0;  // negative: top-down
    int bpp = 0;
    std::uint32_t compression = 0;
    // At 8 bits and below, 0 stands for a full table of 2^bpp colours.
    std::uint32_t clrUsed = 0;
    bool core = false;  // 12-byte BITMAPCOREHEADER with RGBTRIPLE colours
    std::uint32_t sizeImage = 0;
};

// A packed DIB: header, colours (0x00RRGGBB), bits as given.
Bytes Dib(const Header& h, const Pixels& palette, const Bytes& bits) {
    Bytes b;
    if (h.core) {
        // The core header has 16-bit sizes, so a negative height would lose its sign here: -3
        // would be stored as 65533.
        Put32(b, 12);
        Put16(b, std::uint32_t(h.width));
        Put16(b, std::uint32_t(h.height));
        Put16(b, 1);
        Put16(b, std::uint32_t(h.bpp));
    } else {
        // The 40-byte header. A negative height goes in as its two's complement and marks rows
        // stored from the top.
        Put32(b, 40);
        Put32(b, std::uint32_t(h.width));
        Put32(b, std::uint32_t(h.height));
        Put16(b, 1);
        Put16(b, std::uint32_t(h.bpp));
        Put32(b, h.compression);
        Put32(b, h.sizeImage);
        Put32(b, 0);
        Put32(b, 0);
        Put32(b, h.clrUsed);
        Put32(b, 0);
    }
    // Colours are stored blue, green, red. The core form stops at three bytes and the other adds a
    // zero fourth byte.
    for (std::uint32_t c : palette) {
        b.push_back(std::uint8_t(c));
        b.push_back(std::uint8_t(c >> 8));
        b.push_back(std::uint8_t(c >> 16));
        if (!h.core)
            b.push_back(0);
    }
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// A .BMP file around a packed DIB; bfOffBits points at `bitsAt` in the DIB (0 leaves it 0).
Bytes BmpFile(const Bytes& dib, std::size_t bitsAt) {
    // The file header is 14 bytes: the two letters and three 32-bit numbers. As bitsAt counts from
    // the start of the DIB, 40 becomes a file offset of 54.
    Bytes b = {'B', 'M'};
    Put32(b, std::uint32_t(14 + dib.size()));
    Put32(b, 0);
    Put32(b, bitsAt ? std::uint32_t(14 + bitsAt) : 0);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// Bytes in a row, rounded up to a multiple of four. Ten pixels at 1 bit give (10 + 31) / 32 = 1
// unit, or 4 bytes; five pixels at 24 bits give 151 / 32 = 4 units, or 16 bytes.
std::size_t Stride(int width, int bpp) {
    return std::size_t((width * bpp + 31) / 32) * 4;
}

// Packs a top-first picture of palette indices (or 0x00RRGGBB for 24/32 bpp) into DIB rows.
Bytes Pack(int width, int height, int bpp, const Pixels& values, bool topDown) {
    // Starting from zero matters: the 1 and 4 bit cases only OR bits in, and the padding is never
    // written.
    Bytes bits(Stride(width, bpp) * std::size_t(height), 0);
    for (int row = 0; row < height; ++row) {
        // Here row counts rows in the file and y rows in the picture. With height 3 and bottom-up
        // storage, file row 0 takes picture row 2.
        int y = topDown ? row : height - 1 - row;
        std::uint8_t* dst = bits.data() + Stride(width, bpp) * std::size_t(row);
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = values[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            switch (bpp) {
                case 1:
                    // The leftmost pixel goes to the highest bit: x = 9 lands in byte 1, bit 6.
                    dst[x / 8] |= std::uint8_t((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    // Even x takes the high half of the byte and odd x the low half.
                    dst[x / 2] |= std::uint8_t((v & 15) << (x % 2 ? 0 : 4));
                    break;
                case 8:
                    dst[x] = std::uint8_t(v);
                    break;
                case 24:
                    dst[3 * x] = std::uint8_t(v);
                    dst[3 * x + 1] = std::uint8_t(v >> 8);
                    dst[3 * x + 2] = std::uint8_t(v >> 16);
                    break;
                case 32:
                    // The top byte is kept as well, because icons carry their alpha there.
                    for (int i = 0; i < 4; ++i) dst[4 * x + i] = std::uint8_t(v >> (8 * i));
                    break;
            }
        }
    }
    return bits;
}

// --- hand-written files, independent of the packing helpers ---

TEST(ImageBmp, TwentyFourBitFileIsBgrBottomUpWithPaddedRows) {
    // 2 x 2: bottom row blue, green; top row red, white. Rows of 6 bytes padded to 8.
    Bytes bits = {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0, 0,
                  0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    // There is no colour table at 24 bits, so the pixels begin right after the 40-byte header.
    Bytes file = BmpFile(Dib({2, 2, 24}, {}, bits), 40);
    auto img = ReadBmpFile(file.data(), file.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->bitsPerPixel, 24);
    EXPECT_EQ(img->pixels, (Pixels{0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}));
}

TEST(ImageBmp, OneBitTakesTheHighBitFirst) {
    // 10 x 1, bits 1011000011: the row spans two bytes plus padding.
    Bytes dib = Dib({10, 1, 1}, {0x000000, 0xFFFFFF}, {0b10110000, 0b11000000, 0, 0});
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    const std::uint32_t W = 0xFFFFFF, K = 0;
    EXPECT_EQ(img->pixels, (Pixels{W, K, W, W, K, K, K, K, W, W}));
    EXPECT_EQ(img->palette, (Pixels{K, W}));
    // A two-entry table of black and white counts as black and white; the tests below use tables
    // with other colours to get the opposite answer.
    EXPECT_TRUE(IsBlackWhite(*img));
}

TEST(ImageBmp, FourBitTakesTheHighNibbleFirst) {
    // Byte 0x21 holds indices 2 and 1, and the high half of the next byte holds 0, so the colours
    // come out in reverse table order.
    Bytes dib = Dib({3, 1, 4, 0, 3}, {0x112233, 0x445566, 0x778899}, {0x21, 0x00, 0, 0});
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, (Pixels{0x778899, 0x445566, 0x112233}));
    EXPECT_FALSE(IsBlackWhite(*img));
}

TEST(ImageBmp, ShortPaletteIsFollowedByTheBitsAndUnknownIndicesAreBlack) {
    // biClrUsed = 2 for 8 bpp: the bits start right after two entries; index 7 is outside.
    Bytes dib = Dib({3, 1, 8, 0, 2}, {0xABCDEF, 0x123456}, {1, 0, 7, 0});
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    // The table keeps the two entries given and is not filled up to 256. The index outside it
    // turns black and does not fail the picture.
    EXPECT_EQ(img->palette.size(), 2u);
    EXPECT_EQ(img->pixels, (Pixels{0x123456, 0xABCDEF, 0x000000}));
}

TEST(ImageBmp, CoreHeaderUsesThreeByteColours) {
    // The table is 2 x 3 = 6 bytes, so the bits start at 12 + 6 = 18. A reader that took four
    // bytes per colour would get both the second colour and the start of the bits wrong.
    Bytes dib = Dib({2, 1, 1, 0, 0, true}, {0x0000FF, 0xFF8000}, {0b01000000, 0, 0, 0});
    ASSERT_EQ(dib.size(), 12u + 6u + 4u);
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, (Pixels{0x0000FF, 0xFF8000}));
    EXPECT_FALSE(IsBlackWhite(*img));
}

TEST(ImageBmp, FileOffsetIsHonouredOverThePackedPosition) {
    Bytes dib = Dib({1, 1, 24}, {}, {});
    Bytes gap = {0xEE, 0xEE, 0xEE, 0xEE};  // not pixels
    dib.insert(dib.end(), gap.begin(), gap.end());
    Bytes bits = {0x10, 0x20, 0x30, 0};
    dib.insert(dib.end(), bits.begin(), bits.end());
    // The pixels start 40 + 4 bytes into the DIB. A reader that ignored the stored offset would
    // take the 0xEE bytes for the pixel.
    Bytes file = BmpFile(dib, 44);
    auto img = ReadBmpFile(file.data(), file.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, (Pixels{0x302010}));
}

TEST(ImageBmp, SixteenBitDefaultsToFiveFiveFiveAndTakesBitfields) {
    // Default 5-5-5: 0x7C00 is full red. Bitfields 5-6-5: 0x07E0 is full green.
    Bytes rgb555 = Dib({2, 1, 16}, {}, {0x00, 0x7C, 0x1F, 0x00});
    auto a = ReadDib(rgb555.data(), rgb555.size());
    ASSERT_TRUE(a);
    // A full 5-bit channel, 31, has to widen to 255 and not to 248.
    EXPECT_EQ(a->pixels, (Pixels{0xFF0000, 0x0000FF}));

    // Compression 3 means that three colour masks follow the 40-byte header, before the pixels.
    Bytes rgb565 = Dib({1, 1, 16, 3}, {}, {});
    for (std::uint32_t m : {0xF800u, 0x07E0u, 0x001Fu}) Put32(rgb565, m);
    for (std::uint8_t v : {0xE0, 0x07, 0x00, 0x00}) rgb565.push_back(v);
    auto b = ReadDib(rgb565.data(), rgb565.size());
    ASSERT_TRUE(b);
    // Green has six bits here, so its full value 63 must also widen to 255.
    EXPECT_EQ(b->pixels, (Pixels{0x00FF00}));
}

TEST(ImageBmp, LargerHeadersCarryTheirMasksAndAreSkipped) {
    // A 108-byte header with BI_BITFIELDS: the masks sit inside it (ABGR order here), the bits
    // follow the header.
    Bytes dib = Dib({1, 1, 32, 3}, {}, {});
    // The header is built as 40 bytes and then declared as 108. The four masks bring it to 56
    // bytes, and the resize fills the rest with zeros so that the pixel lands at 108.
    Set32(dib, 0, 108);
    Bytes masks;
    for (std::uint32_t m : {0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u}) Put32(masks, m);
    dib.insert(dib.end(), masks.begin(), masks.end());
    dib.resize(108, 0);
    for (std::uint8_t v : {0x11, 0x22, 0x33, 0xFF}) dib.push_back(v);
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    // Red is in the lowest byte with these masks, so the bytes 11 22 33 read as red, green, blue.
    // With the usual order the result would be 0x332211.
    EXPECT_EQ(img->pixels, (Pixels{0x112233}));
}

TEST(ImageBmp, Rle8RunsAbsoluteRunsDeltaAndEndOfLine) {
    // 4 x 3, bottom row first:
    //   row 0: run of 3 x index 1, end of line
    //   row 1: absolute 3 pixels 2,3,1 (padded), end of line
    //   row 2: delta (2, 0), run of 2 x index 3, end of bitmap
    Bytes bits = {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1};
    // Compression 1 is RLE8. The absolute run has an odd count, so a padding byte follows its
    // three indices to keep the codes aligned on two bytes.
    Header h{4, 3, 8, 1, 4};
    h.sizeImage = std::uint32_t(bits.size());
    Pixels pal = {0x000000, 0x111111, 0x222222, 0x333333};
    Bytes dib = Dib(h, pal, bits);
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    // The underscore marks pixels that no code writes: the end of a short row and the two skipped
    // by the delta. They show colour 0.
    const std::uint32_t _ = 0, A = 0x111111, B = 0x222222, C = 0x333333;
    EXPECT_EQ(img->pixels, (Pixels{_, _, C, C,  //
                                   B, C, A, _,  //
                                   A, A, A, _}));
}

TEST(ImageBmp, Rle4AlternatesNibbles) {
    // 5 x 1: run of 5 alternating 1,2; then end of bitmap. Second file: absolute 3 nibbles.
    Pixels pal = {0x000000, 0x0000AA, 0x00AA00, 0xAA0000};
    const std::uint32_t K = 0, X = 0x0000AA, Y = 0x00AA00, Z = 0xAA0000;
    // Compression 2 is RLE4: the byte 0x12 gives its two halves in turn, so five pixels read 1, 2,
    // 1, 2, 1.
    Bytes run = Dib({5, 1, 4, 2, 4}, pal, {5, 0x12, 0, 1});
    auto a = ReadDib(run.data(), run.size());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixels, (Pixels{X, Y, X, Y, X}));

    // Three nibbles fill two bytes, 0x31 and 0x20, with the last half unused. That is already an
    // even length, so no padding follows. The two pixels left over stay colour 0.
    Bytes abs = Dib({5, 1, 4, 2, 4}, pal, {0, 3, 0x31, 0x20, 0, 1});
    auto b = ReadDib(abs.data(), abs.size());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pixels, (Pixels{Z, X, Y, K, K}));
}

TEST(ImageBmp, RleRunsPastTheEdgesAreClipped) {
    // A run longer than the row, then a delta far outside the picture.
    Pixels pal = {0x000000, 0xFFFFFF};
    Bytes dib = Dib({2, 2, 8, 1, 2}, pal, {200, 1, 0, 2, 250, 250, 5, 1, 0, 1});
    // The run of 200 fills the two pixels of the bottom row and does not spill into the row above.
    // The run after the delta lies wholly outside and is dropped, and the picture still decodes.
    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, (Pixels{0, 0, 0xFFFFFF, 0xFFFFFF}));
}

// --- every depth and orientation through the packing helper ---

struct DepthCase {
    const char* name;
    int bpp;
    // The table sets this only where core is false, because a core header has no sign for the
    // height.
    bool topDown;
    bool core;
};

// Each entry of the table below runs the same test once.
class ImageBmpDepths : public testing::TestWithParam<DepthCase> {};

TEST_P(ImageBmpDepths, DecodesToTheSamePicture) {
    const DepthCase& c = GetParam();
    const int w = 5, h = 3;  // odd width: every depth needs row padding
    // Six colours are fewer than 4 or 8 bits can address, so those depths exercise a short table.
    // One bit can only use the first two.
    Pixels palette = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
    if (c.bpp == 1)
        palette.resize(2);
    Pixels indices(w * h);
    for (int i = 0; i < w * h; ++i) indices[i] = std::uint32_t((i * 7 + i / w) % palette.size());
    Pixels expected(w * h);
    for (int i = 0; i < w * h; ++i) expected[i] = palette[indices[i]];
    if (c.bpp >= 24) {
        // Different for each pixel and without carries between the channels: the largest factor,
        // 15, gives 0x0F1E2D.
        for (int i = 0; i < w * h; ++i) expected[i] = 0x010203u * std::uint32_t(i + 1);
    }

    // Pack takes colours at 24 and 32 bits and table indices below that.
    const Pixels& values = c.bpp >= 24 ? expected : indices;
    // The colour count starts as 0, the full table, and is corrected below where the table is
    // shorter.
    Header hd{w, c.topDown ? -h : h, c.bpp, 0, 0, c.core};
    Bytes dib = Dib(hd, c.bpp <= 8 ? palette : Pixels{}, Pack(w, h, c.bpp, values, c.topDown));
    // True at 4 and 8 bits, where 6 colours are fewer than 16 or 256. The count sits 32 bytes into
    // the 40-byte header.
    if (c.bpp <= 8 && !c.core && palette.size() < (1u << c.bpp)) {
        // Patch biClrUsed so the short colour table is read as such.
        Set32(dib, 32, std::uint32_t(palette.size()));
    } else if (c.bpp <= 8 && palette.size() < (1u << c.bpp)) {
        // A core header always has 2^bpp colours: pad the table.
        Pixels full = palette;
        // The indices stay below 6, so the added black entries are never used by a pixel; they
        // only put the bits where the reader expects them.
        full.resize(std::size_t(1) << c.bpp, 0);
        dib = Dib(hd, full, Pack(w, h, c.bpp, values, c.topDown));
    }

    auto img = ReadDib(dib.data(), dib.size());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, w);
    EXPECT_EQ(img->height, h);
    EXPECT_EQ(img->bitsPerPixel, c.bpp);
    EXPECT_EQ(img->pixels, expected);

    // Taking the length of the bits from the end gives their start for either header and any table
    // size.
    Bytes file = BmpFile(dib, dib.size() - Pack(w, h, c.bpp, values, c.topDown).size());
    auto fromFile = ReadBmpFile(file.data(), file.size());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->pixels, expected);
}

// The name of a case becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, ImageBmpDepths,
    testing::Values(DepthCase{"bpp1", 1, false, false}, DepthCase{"bpp1TopDown", 1, true, false},
                    DepthCase{"bpp4", 4, false, false}, DepthCase{"bpp4TopDown", 4, true, false},
                    DepthCase{"bpp8", 8, false, false}, DepthCase{"bpp8TopDown", 8, true, false},
                    DepthCase{"bpp24", 24, false, false},
                    DepthCase{"bpp24TopDown", 24, true, false},
                    DepthCase{"bpp32", 32, false, false},
                    DepthCase{"bpp32TopDown", 32, true, false}, DepthCase{"core1", 1, false, true},
                    DepthCase{"core4", 4, false, true}, DepthCase{"core8", 8, false, true},
                    DepthCase{"core24", 24, false, true}),
    [](const testing::TestParamInfo<DepthCase>& i) { return std::string(i.param.name); });

// --- corrupt and truncated files ---

// A valid 8-bit 5 x 3 file used as the base of the corruption table.
Bytes ValidBmp() {
    // The file is 14 + 40 + 16 + 3 x 8 = 94 bytes, with the bits at 70. The corruption table
    // relies on this layout.
    Pixels indices(15);
    for (int i = 0; i < 15; ++i) indices[i] = std::uint32_t(i % 4);
    Bytes bits = Pack(5, 3, 8, indices, false);
    Bytes dib = Dib({5, 3, 8, 0, 4}, {0, 0x111111, 0x222222, 0x333333}, bits);
    return BmpFile(dib, dib.size() - bits.size());
}

// The result is examined from an exactly sized heap copy, so an overread shows under a sanitizer.
std::optional<DecodedImage> ReadCopy(const Bytes& file, std::size_t len, bool asFile) {
    // One byte is allocated even for length 0, so the reader gets a real pointer and has to refuse
    // because of the length.
    auto copy = std::make_unique<std::uint8_t[]>(len ? len : 1);
    if (len)
        std::memcpy(copy.get(), file.data(), len);
    return asFile ? ReadBmpFile(copy.get(), len) : ReadDib(copy.get(), len);
}

TEST(ImageBmpCorrupt, EveryTruncationFailsCleanly) {
    const Bytes file = ValidBmp();
    // If the base file did not decode, the rejections below would prove nothing.
    ASSERT_TRUE(ReadCopy(file, file.size(), true));
    // The last row's padding (3 bytes for 5 pixels) is not needed; anything shorter fails.
    for (std::size_t len = 0; len + 3 < file.size(); ++len) {
        // For the 94-byte file this covers lengths 0 to 90. Lengths 91 to 93 lose only padding and
        // are left out.
        EXPECT_FALSE(ReadCopy(file, len, true)) << "prefix " << len;
    }
    // Dropping the 14-byte file header leaves the packed DIB, so both readers see the same cuts.
    const Bytes dib(file.begin() + 14, file.end());
    for (std::size_t len = 0; len + 3 < dib.size(); ++len) {
        EXPECT_FALSE(ReadCopy(dib, len, false)) << "prefix " << len;
    }
    // A null pointer with a length above zero must be refused before the first read.
    EXPECT_FALSE(ReadBmpFile(nullptr, 100));
    EXPECT_FALSE(ReadDib(nullptr, 100));
}

TEST(ImageBmpCorrupt, RleTruncationNeverReadsPastTheEnd) {
    Header h{4, 3, 8, 1, 4};
    // The bits start at 40 + 16 = 56. A cut at 63 bytes keeps the absolute run's count of 3 but
    // only one of its indices.
    Bytes dib = Dib(h, {0, 1, 2, 3}, {3, 1, 0, 0, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1});
    // The results are ignored because some cuts may still decode; what counts is that no read
    // leaves the buffer.
    for (std::size_t len = 0; len <= dib.size(); ++len) ReadCopy(dib, len, false);
    // Cut inside the absolute run: corrupt.
    EXPECT_FALSE(ReadCopy(dib, 40 + 16 + 7, false));
}

// One damaged field: value is written over the valid file at offset, in 2 or 4 bytes, and the rest
// stays as it was.
struct Corruption {
    const char* name;
    std::size_t offset;  // in the file
    std::uint32_t value;
    int width;  // 2 or 4 bytes
};

class ImageBmpCorruptField : public testing::TestWithParam<Corruption> {};

// Besides plain nonsense, the table holds values that are legal alone but ask for more than the
// file has. Height 4 needs 4 x 8 = 32 bytes of pixels where 24 exist, and 0xFFFFFFF0 is -16,
// sixteen rows from the top. 0x80000000 has no positive counterpart in 32 bits, so it cannot
// simply be negated.
TEST_P(ImageBmpCorruptField, IsRejected) {
    const Corruption& c = GetParam();
    Bytes file = ValidBmp();
    if (c.width == 4) {
        Set32(file, c.offset, c.value);
    } else {
        file[c.offset] = std::uint8_t(c.value);
        file[c.offset + 1] = std::uint8_t(c.value >> 8);
    }
    EXPECT_FALSE(ReadBmpFile(file.data(), file.size()));
    Bytes dib(file.begin() + 14, file.end());
    // Offsets below 14 are in the file header, which the packed form does not have, so that damage
    // is invisible to ReadDib.
    if (c.offset >= 14) {
        EXPECT_FALSE(ReadDib(dib.data(), dib.size()));
    }
}

// Offsets: 0 'BM', 10 bfOffBits, 14 biSize, 18 width, 22 height, 28 bpp, 30 compression,
// 46 biClrUsed.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageBmpCorruptField,
    testing::Values(
        Corruption{"NotBM", 0, 'B' | ('A' << 8), 2}, Corruption{"OffBitsPastEnd", 10, 10000, 4},
        Corruption{"OffBitsHuge", 10, 0xFFFFFFFF, 4}, Corruption{"OffBitsInsideHeader", 10, 8, 4},
        Corruption{"HeaderSizeHuge", 14, 0xFFFFFFFF, 4}, Corruption{"HeaderSizeOdd", 14, 20, 4},
        Corruption{"HeaderSizePastEnd", 14, 900, 4}, Corruption{"WidthZero", 18, 0, 4},
        Corruption{"WidthNegative", 18, 0xFFFFFFFB, 4}, Corruption{"WidthHuge", 18, 100000, 4},
        Corruption{"WidthNeedsMoreData", 18, 16384, 4}, Corruption{"HeightZero", 22, 0, 4},
        Corruption{"HeightMostNegative", 22, 0x80000000, 4},
        Corruption{"HeightHuge", 22, 0x7FFFFFFF, 4}, Corruption{"HeightNeedsMoreData", 22, 4, 4},
        Corruption{"TopDownNeedsMoreData", 22, 0xFFFFFFF0, 4}, Corruption{"BitsTwo", 28, 2, 2},
        Corruption{"BitsZero", 28, 0, 2}, Corruption{"BitsHuge", 28, 0xFFFF, 2},
        Corruption{"CompressionUnknown", 30, 99, 4}, Corruption{"Rle4WithEightBits", 30, 2, 4},
        Corruption{"BitfieldsWithEightBits", 30, 3, 4},
        Corruption{"ClrUsedHuge", 46, 0x40000000, 4}, Corruption{"ClrUsedMax", 46, 0xFFFFFFFF, 4}),
    [](const testing::TestParamInfo<Corruption>& i) { return std::string(i.param.name); });

TEST(ImageBmpCorrupt, PictureLargerThanTheCapIsRejectedEvenWithData) {
    // 4097 x 4097 one-bit pixels: the data is present but the pixel count is above the cap.
    const int side = 4097;
    // Rows are 516 bytes, about 2.1 million bytes in all, so the picture of 16785409 pixels is not
    // refused for lack of data.
    Bytes bits(Stride(side, 1) * side, 0);
    Bytes dib = Dib({side, side, 1}, {0, 0xFFFFFF}, bits);
    EXPECT_FALSE(ReadDib(dib.data(), dib.size()));
    // RLE needs no data per pixel: the cap still holds.
    Bytes rle = Dib({kMaxImageDimension, kMaxImageDimension, 8, 1}, {0}, {0, 1});
    EXPECT_FALSE(ReadDib(rle.data(), rle.size()));
    Bytes negative = Dib({4, -4, 8, 1}, {0}, {0, 1});
    EXPECT_FALSE(ReadDib(negative.data(), negative.size())) << "top-down RLE";
}

TEST(ImageBmpCorrupt, SingleByteChangesNeverCrash) {
    const Bytes base = ValidBmp();
    for (std::size_t i = 0; i < base.size(); ++i) {
        // Three values per byte reach zero, the sign bit of a number and the largest byte.
        for (std::uint8_t v : {std::uint8_t(0x00), std::uint8_t(0x80), std::uint8_t(0xFF)}) {
            Bytes f = base;
            f[i] = v;
            auto img = ReadCopy(f, f.size(), true);
            // A changed byte may still give a valid picture, for example when it is a pixel. Then
            // the pixel count must agree with the size.
            if (img) {
                EXPECT_EQ(img->pixels.size(), std::size_t(img->width) * std::size_t(img->height));
            }
        }
    }
}

// --- icons and cursors ---

struct IconPicture {
    int width = 0, height = 0, bpp = 0;
    Pixels palette;
    Pixels values;                   // top-first indices or colours
    std::vector<std::uint8_t> mask;  // top-first, 1 = transparent
    int xHot = 0, yHot = 0;          // for cursors
};

// An icon's DIB holds two pictures one after the other, the colours and a 1-bit mask, both
// bottom-up with their own row padding. The header gives the height of both together, so a 3 x 2
// icon says 4.
Bytes IconDib(const IconPicture& p) {
    Bytes bits = Pack(p.width, p.height, p.bpp, p.values, false);
    // Pack takes 32-bit values, so the mask bytes are widened first.
    Pixels mask(p.mask.begin(), p.mask.end());
    Bytes andBits = Pack(p.width, p.height, 1, mask, false);
    bits.insert(bits.end(), andBits.begin(), andBits.end());
    Header h{p.width, 2 * p.height, p.bpp};
    h.clrUsed = std::uint32_t(p.palette.size());
    return Dib(h, p.palette, bits);
}

Bytes IconFile(int type, const std::vector<IconPicture>& pics) {
    Bytes dir;
    Put16(dir, 0);
    Put16(dir, std::uint32_t(type));
    Put16(dir, std::uint32_t(pics.size()));
    Bytes images;
    // The directory is 6 bytes plus 16 per picture. With two pictures the first starts at 38, and
    // each later one follows the bytes already collected in images.
    std::size_t offset = 6 + 16 * pics.size();
    for (const auto& p : pics) {
        Bytes dib = IconDib(p);
        dir.push_back(std::uint8_t(p.width));
        dir.push_back(std::uint8_t(p.height));
        // At 8 bits the count 256 does not fit and becomes 0, which is how the format writes it.
        dir.push_back(p.bpp <= 8 ? std::uint8_t(1u << p.bpp) : 0);
        dir.push_back(0);
        // These two words depend on the type: a cursor keeps its hot spot here, an icon its planes
        // and bits per pixel.
        Put16(dir, type == 2 ? std::uint32_t(p.xHot) : 1);
        Put16(dir, type == 2 ? std::uint32_t(p.yHot) : std::uint32_t(p.bpp));
        Put32(dir, std::uint32_t(dib.size()));
        Put32(dir, std::uint32_t(offset + images.size()));
        images.insert(images.end(), dib.begin(), dib.end());
    }
    dir.insert(dir.end(), images.begin(), images.end());
    return dir;
}

// Its DIB takes 40 + 16 + 8 + 8 = 72 bytes, so in a file of two pictures the second starts at 38 +
// 72 = 110.
IconPicture FourBitPicture() {
    IconPicture p;
    p.width = 3;
    p.height = 2;
    p.bpp = 4;
    p.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    p.values = {1, 2, 3, 3, 2, 1};
    p.mask = {0, 1, 0, 1, 0, 0};
    return p;
}

IconPicture AlphaPicture() {
    IconPicture p;
    p.width = 2;
    p.height = 2;
    p.bpp = 32;
    // Alpha in the top byte: opaque red, transparent garbage, opaque green, half-opaque blue.
    p.values = {0xFFFF0000, 0x00123456, 0xFF00FF00, 0x800000FF};
    // The mask calls every pixel opaque, so any transparency in the result must come from the
    // alpha bytes.
    p.mask = {0, 0, 0, 0};
    return p;
}

TEST(ImageIcon, DecodesEveryPictureWithItsMask) {
    Bytes file = IconFile(1, {FourBitPicture(), AlphaPicture()});
    auto icons = ReadIconFile(file.data(), file.size());
    ASSERT_EQ(icons.size(), 2u);

    EXPECT_EQ(icons[0].width, 3);
    EXPECT_EQ(icons[0].height, 2);
    EXPECT_EQ(icons[0].bitsPerPixel, 4);
    // Colours under masked pixels are kept as stored; the mask is reported separately.
    EXPECT_EQ(icons[0].color, (Pixels{0xFF0000, 0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000}));
    EXPECT_EQ(icons[0].mask, (std::vector<std::uint8_t>{0, 1, 0, 1, 0, 0}));
    // An icon has no stored hot spot and gets its centre: 3 / 2 = 1 and 2 / 2 = 1.
    EXPECT_EQ(icons[0].xHot, 1);
    EXPECT_EQ(icons[0].yHot, 1);

    // Alpha below half is transparent with a colour that leaves the screen alone.
    EXPECT_EQ(icons[1].color, (Pixels{0xFF0000, 0x000000, 0x00FF00, 0x0000FF}));
    // Alpha 0 sets the mask although the stored mask was clear, while 0x80 still counts as opaque.
    EXPECT_EQ(icons[1].mask, (std::vector<std::uint8_t>{0, 1, 0, 0}));
}

TEST(ImageIcon, CursorTakesTheHotSpotFromTheDirectory) {
    IconPicture p = FourBitPicture();
    // The centre would be (1, 1), so (2, 0) can only come from the directory.
    p.xHot = 2;
    p.yHot = 0;
    Bytes file = IconFile(2, {p});
    auto cursors = ReadIconFile(file.data(), file.size());
    ASSERT_EQ(cursors.size(), 1u);
    EXPECT_EQ(cursors[0].xHot, 2);
    EXPECT_EQ(cursors[0].yHot, 0);
    EXPECT_EQ(cursors[0].mask, (std::vector<std::uint8_t>{0, 1, 0, 1, 0, 0}));
}

TEST(ImageIcon, EveryDepthDecodes) {
    for (int bpp : {1, 4, 8, 24, 32}) {
        IconPicture p;
        // Nine pixels go one past a whole byte, which tests the row padding of the mask as well as
        // of the 1-bit colours.
        p.width = 9;
        p.height = 3;
        p.bpp = bpp;
        Pixels expected(27);
        p.values.resize(27);
        p.mask.resize(27);
        if (bpp <= 8)
            p.palette = {0x000000, 0xFFFFFF};
        for (int i = 0; i < 27; ++i) {
            // Full alpha at 32 bits keeps every pixel opaque, so the mask alone decides. At 24
            // bits Pack drops that byte.
            p.values[i] = bpp <= 8 ? std::uint32_t(i % 3 == 0) : 0xFF000000u | (0x030201u * i);
            expected[i] = bpp <= 8 ? p.palette[p.values[i]] : p.values[i] & 0xFFFFFF;
            p.mask[i] = std::uint8_t(i % 5 == 0);
        }
        Bytes file = IconFile(1, {p});
        auto icons = ReadIconFile(file.data(), file.size());
        ASSERT_EQ(icons.size(), 1u) << bpp;
        EXPECT_EQ(icons[0].color, expected) << bpp;
        EXPECT_EQ(icons[0].mask, p.mask) << bpp;

        // The same picture without a directory goes straight to ReadIconImage.
        Bytes dib = IconDib(p);
        auto single = ReadIconImage(dib.data(), dib.size());
        ASSERT_TRUE(single) << bpp;
        EXPECT_EQ(single->color, expected) << bpp;
    }
}

TEST(ImageIcon, PngPicturesAreSkippedAndTheRestKept) {
    Bytes file = IconFile(1, {FourBitPicture(), FourBitPicture()});
    // The second entry starts at 22 and its offset field at 34. Two bytes are enough because the
    // file is far shorter than 65536.
    const std::size_t second = file[6 + 16 + 12] | (file[6 + 16 + 13] << 8);
    const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The signature overwrites the start of the second picture's header, which is where a PNG
    // picture is recognised.
    std::memcpy(file.data() + second, sig, 8);
    auto icons = ReadIconFile(file.data(), file.size());
    EXPECT_EQ(icons.size(), 1u);
}

// Copies the prefix to a buffer of exactly that length, as ReadCopy does for bitmaps, so that a
// read past the end can be detected.
std::vector<DecodedIcon> ReadIconCopy(const Bytes& file, std::size_t len) {
    auto copy = std::make_unique<std::uint8_t[]>(len ? len : 1);
    if (len)
        std::memcpy(copy.get(), file.data(), len);
    return ReadIconFile(copy.get(), len);
}

TEST(ImageIconCorrupt, EveryTruncationKeepsOnlyWholePictures) {
    const Bytes file = IconFile(2, {FourBitPicture(), AlphaPicture()});
    const std::size_t secondStart = file[6 + 16 + 12] | (file[6 + 16 + 13] << 8);
    for (std::size_t len = 0; len < file.size(); ++len) {
        auto icons = ReadIconCopy(file, len);
        // The directory is 38 bytes; the first picture is whole once its bytes are in.
        std::size_t expected = len >= secondStart ? 1 : 0;
        // The second picture starts at 110, where the first one ends. Every shorter prefix gives
        // none, even with the directory complete, and the second picture is never whole inside
        // this loop.
        EXPECT_EQ(icons.size(), expected) << "prefix " << len;
    }
    EXPECT_EQ(ReadIconCopy(file, file.size()).size(), 2u);
    EXPECT_TRUE(ReadIconFile(nullptr, 64).empty());
}

// Like Corruption, but a damaged file may still give pictures, so each case also states how many.
struct IconCorruption {
    const char* name;
    std::size_t offset;
    std::uint32_t value;
    int width;
    std::size_t expected;  // pictures still decoded (the file holds two)
};

class ImageIconCorruptField : public testing::TestWithParam<IconCorruption> {};

TEST_P(ImageIconCorruptField, FailsCleanly) {
    const IconCorruption& c = GetParam();
    Bytes file = IconFile(1, {FourBitPicture(), FourBitPicture()});
    if (c.width == 4) {
        Set32(file, c.offset, c.value);
    } else {
        file[c.offset] = std::uint8_t(c.value);
        file[c.offset + 1] = std::uint8_t(c.value >> 8);
    }
    // Damage to the 6-byte header loses everything; damage to the first entry or its picture must
    // leave the second one. For example, offset 0xFFFFFFF0 plus the size 72 wraps to 56 in 32 bits
    // and would look valid, and a stored height of 1 halves to 0 rows.
    EXPECT_EQ(ReadIconFile(file.data(), file.size()).size(), c.expected);
}

// Directory: 0 reserved, 2 type, 4 count; entries at 6 and 22: +8 size, +12 offset.
// The first picture's header starts at 38: +4 width, +8 height, +14 bpp.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageIconCorruptField,
    testing::Values(IconCorruption{"ReservedSet", 0, 1, 2, 0},
                    IconCorruption{"TypeUnknown", 2, 3, 2, 0},
                    IconCorruption{"CountPastEnd", 4, 0xFFFF, 2, 0},
                    IconCorruption{"CountZero", 4, 0, 2, 0},
                    IconCorruption{"OffsetPastEnd", 6 + 12, 0x10000, 4, 1},
                    IconCorruption{"OffsetWrapsWithSize", 6 + 12, 0xFFFFFFF0, 4, 1},
                    IconCorruption{"SizePastEnd", 6 + 8, 0xFFFFFFFF, 4, 1},
                    IconCorruption{"SizeTooSmall", 6 + 8, 20, 4, 1},
                    IconCorruption{"WidthHuge", 38 + 4, 0x7FFFFFFF, 4, 1},
                    IconCorruption{"WidthNegative", 38 + 4, 0xFFFFFFFF, 4, 1},
                    IconCorruption{"HeightHuge", 38 + 8, 0x40000000, 4, 1},
                    IconCorruption{"HeightNeedsMoreData", 38 + 8, 40, 4, 1},
                    IconCorruption{"HeightOne", 38 + 8, 1, 4, 1},
                    IconCorruption{"BitsUnknown", 38 + 14, 3, 2, 1},
                    IconCorruption{"HeaderSizeHuge", 38, 0x7FFFFFFF, 4, 1}),
    [](const testing::TestParamInfo<IconCorruption>& i) { return std::string(i.param.name); });

TEST(ImageIconCorrupt, SingleByteChangesNeverCrash) {
    const Bytes base = IconFile(2, {FourBitPicture(), AlphaPicture()});
    for (std::size_t i = 0; i < base.size(); ++i) {
        for (std::uint8_t v : {std::uint8_t(0x00), std::uint8_t(0x7F), std::uint8_t(0xFF)}) {
            Bytes f = base;
            f[i] = v;
            // The list may be empty or short after the change. What is returned must have colours
            // and a mask that both match its size.
            for (const auto& icon : ReadIconCopy(f, f.size())) {
                const std::size_t n = std::size_t(icon.width) * std::size_t(icon.height);
                EXPECT_EQ(icon.color.size(), n);
                EXPECT_EQ(icon.mask.size(), n);
            }
        }
    }
}

}  // namespace
}  // namespace platform::image
