// GDI object classes: who deletes a handle, copies, regions, resources, and TDib with its
// checks of foreign data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "test_ids.h"
#include "owl_fixture.h"

namespace {

using owltest::OwlTest;
using GdiObjectTest = OwlTest;

// GetObjectType returns 0 for a handle that is no longer valid. Ask right after the deletion,
// since GDI may give the same value to a new object.
bool Alive(HGDIOBJ h) {
    return ::GetObjectType(h) != 0;
}

TEST_F(GdiObjectTest, ObjectsDeleteOnlyTheHandlesTheyOwn) {
    // Declared outside the block so that the bare handle value outlives the pen and can be tested
    // afterwards. Reading it from the pen does not take over ownership.
    HPEN made;
    {
        TPen pen(TColor(1, 2, 3), 2, PS_SOLID);
        made = pen;
        EXPECT_TRUE(pen.IsOwned());
        EXPECT_TRUE(Alive(made));
    }
    EXPECT_FALSE(Alive(made));

    // The same handle is wrapped twice: the first wrapper must leave it alive for the second,
    // which is given AutoDelete and removes it at the end of its block.
    HBRUSH borrowed = ::CreateSolidBrush(RGB(4, 5, 6));
    { TBrush brush(borrowed); }
    EXPECT_TRUE(Alive(borrowed));
    { TBrush brush(borrowed, AutoDelete); }
    EXPECT_FALSE(Alive(borrowed));

    // Stock objects are never deleted, whoever wraps them.
    HGDIOBJ stock = ::GetStockObject(BLACK_PEN);
    { TPen pen(static_cast<HPEN>(stock), AutoDelete); }
    EXPECT_TRUE(Alive(stock));
}

TEST_F(GdiObjectTest, CopiesAreNewObjectsWithTheSameDescription) {
    TPen pen(TColor(10, 20, 30), 3, PS_DASH);
    TPen penCopy(pen);
    // Two owners of one handle would delete it twice, so a copy needs a handle of its own.
    EXPECT_NE(penCopy.GetHandle(), pen.GetHandle());
    LOGPEN a{}, b{};
    ASSERT_TRUE(pen.GetObject(a));
    ASSERT_TRUE(penCopy.GetObject(b));
    EXPECT_EQ(a.lopnStyle, b.lopnStyle);
    EXPECT_EQ(a.lopnWidth.x, 3);
    EXPECT_EQ(b.lopnColor, RGB(10, 20, 30));

    TBrush hatch(TColor(7, 8, 9), HS_CROSS);
    TBrush hatchCopy(hatch);
    LOGBRUSH lb{};
    ASSERT_TRUE(hatchCopy.GetObject(lb));
    EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_CROSS));

    TFont font("Arial", -13, 0, 0, 0, FW_BOLD);
    TFont fontCopy(font);
    LOGFONT lf{};
    ASSERT_TRUE(fontCopy.GetObject(lf));
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    // The sign is part of the description: -13 is a character height, while 13 would be a cell
    // height and give another font.
    EXPECT_EQ(fontCopy.GetHeight(), -13);
}

TEST_F(GdiObjectTest, RegionsCombineAsTheirOperatorsSay) {
    const TRect a(0, 0, 10, 10);
    const TRect b(5, 5, 15, 15);
    // A row needs the two points as well as the box: union and exclusive have the same box, and
    // only the overlap tells them apart. The lambdas capture nothing, so they convert to the plain
    // function pointer.
    struct Case {
        const char* name;
        TRegion (*make)(const TRect&, const TRect&);
        TPoint inside;
        TPoint outside;
        TRect box;
    };
    const Case cases[] = {
        {"union",
         [](const TRect& x, const TRect& y) {
             // The point (12, 2) lies inside the box of the union but in neither square.
             TRegion r(x);
             r |= TRegion(y);
             return r;
         },
         {14, 14},
         {12, 2},
         {0, 0, 15, 15}},
        {"plus",
         [](const TRect& x, const TRect& y) {
             // Must give the same result as |=; here the opposite empty corner, (2, 12), is
             // tested.
             TRegion r(x);
             r += TRegion(y);
             return r;
         },
         {1, 1},
         {2, 12},
         {0, 0, 15, 15}},
        {"difference",
         [](const TRect& x, const TRect& y) {
             // Only the overlap from 5 to 10 is cut away. The L shape that is left still reaches
             // 10 both ways, so the box stays that of the first square.
             TRegion r(x);
             r -= TRegion(y);
             return r;
         },
         {2, 2},
         {7, 7},
         {0, 0, 10, 10}},
        {"intersection",
         [](const TRect& x, const TRect& y) {
             // This operator and ^= get the rectangle directly, while the rows above wrap it in a
             // region first.
             TRegion r(x);
             r &= y;
             return r;
         },
         {5, 5},
         {4, 4},
         {5, 5, 10, 10}},
        {"exclusive",
         [](const TRect& x, const TRect& y) {
             // The overlap, with (6, 6) in it, drops out, but the outer parts still span 0 to 15.
             TRegion r(x);
             r ^= y;
             return r;
         },
         {12, 12},
         {6, 6},
         {0, 0, 15, 15}},
    };
    for (const Case& c : cases) {
        TRegion r = c.make(a, b);
        EXPECT_TRUE(r.Contains(c.inside)) << c.name;
        EXPECT_FALSE(r.Contains(c.outside)) << c.name;
        EXPECT_EQ(r.GetRgnBox(), c.box) << c.name;
    }

    TRegion moved(a);
    // The type on the right decides the meaning: += with a TSize shifts the region, while += with
    // a region joins the two.
    moved += TSize(3, 4);
    EXPECT_EQ(moved.GetRgnBox(), TRect(3, 4, 13, 14));
    moved -= TSize(3, 4);
    EXPECT_TRUE(moved == TRegion(a));
    TRegion copy(moved);
    copy |= b;
    EXPECT_TRUE(copy != moved);  // the copy is a separate region
    // The joined copy reaches up to 15 and so covers pixel (14, 14); the region it was copied from
    // still ends at 10.
    EXPECT_TRUE(copy.Touches(TRect(14, 14, 20, 20)));
    EXPECT_FALSE(moved.Touches(TRect(14, 14, 20, 20)));
    copy = moved;
    EXPECT_TRUE(copy == moved);

    TRegion ellipse(TRect(0, 0, 20, 20), TRegion::Ellipse);
    EXPECT_TRUE(ellipse.Contains({10, 10}));
    EXPECT_FALSE(ellipse.Contains({0, 0}));
    // The long side runs along x + y = 20, so (2, 2) is inside and (18, 18) is well outside,
    // though both lie in the bounding box.
    const TPoint triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    TRegion poly(triangle, 3);
    EXPECT_TRUE(poly.Contains({2, 2}));
    EXPECT_FALSE(poly.Contains({18, 18}));
    TRegion empty;
    EXPECT_TRUE(empty.GetRgnBox() == TRect(0, 0, 0, 0));
}

TEST_F(GdiObjectTest, ResourcesLoadFromAModuleAndMissingOnesThrow) {
    TModule program("program", ::GetModuleHandle(nullptr));
    TBitmap bitmap(program, IDB_COLOR);
    EXPECT_EQ(bitmap.Size(), TSize(3, 2));
    // A missing resource must throw from the constructor, so that no object with a null handle
    // comes into being.
    EXPECT_THROW(TBitmap(program, 9999), TXGdi);

    TIcon icon(program, IDI_TEST);
    EXPECT_NE(icon.GetHandle(), nullptr);
    EXPECT_THROW(TIcon(program, 9999), TXGdi);
    TCursor cursor(program, IDC_TEST);
    EXPECT_NE(cursor.GetHandle(), nullptr);
    EXPECT_THROW(TCursor(program, 9999), TXGdi);
    // A null module means a system cursor. It is shared, so LoadCursor gives the same handle again
    // and the wrapper must not own it.
    TCursor arrow(nullptr, IDC_ARROW);
    EXPECT_EQ(arrow.GetHandle(), ::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_FALSE(arrow.IsOwned());

    // A copy of a bitmap has its own pixels.
    TBitmap copy(bitmap);
    EXPECT_NE(copy.GetHandle(), bitmap.GetHandle());
    TDib fromCopy(copy);
    // Reading opposite corners, red at the top left and grey at the bottom right, shows that the
    // pixels were copied and not just the size.
    EXPECT_EQ(fromCopy.GetPixel(0, 0), TColor(255, 0, 0));
    EXPECT_EQ(fromCopy.GetPixel(2, 1), TColor(128, 128, 128));
}

TEST_F(GdiObjectTest, PalettesAreCheckedAndCounted) {
    const PALETTEENTRY entries[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    TPalette palette(entries, 3);
    EXPECT_EQ(palette.GetNumEntries(), 3);
    EXPECT_THROW(TPalette(entries, 0), TXGdi);
    EXPECT_THROW(TPalette(nullptr, 3), TXGdi);
    // The cast names the LOGPALETTE constructor, since a bare nullptr does not say which pointer
    // type is meant.
    EXPECT_THROW(TPalette(static_cast<const LOGPALETTE*>(nullptr)), TXGdi);
}

// ---- TDib -----------------------------------------------------------------------------------

TEST_F(GdiObjectTest, ADibFromAResourceGivesItsPixelsTopRowFirst) {
    TModule program("program", ::GetModuleHandle(nullptr));
    TDib color(program, IDB_COLOR);
    ASSERT_TRUE(color.IsOk());
    EXPECT_EQ(color.Size(), TSize(3, 2));
    EXPECT_EQ(color.BitsPixel(), 24);
    // Indexed as [row][column] with the top row first, although DIBs usually store the bottom row
    // first; GetPixel has to hide that.
    const TColor expected[2][3] = {{TColor(255, 0, 0), TColor(0, 255, 0), TColor(0, 0, 255)},
                                   {TColor(255, 255, 255), TColor(0, 0, 0), TColor(128, 128, 128)}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(color.GetPixel(x, y), expected[y][x]) << x << "," << y;
        }
    }
    // The columns -1 and 3 are the nearest ones outside a width of 3.
    EXPECT_EQ(color.GetPixelValue(-1, 0), 0u);  // outside: 0
    EXPECT_EQ(color.GetPixelValue(3, 0), 0u);

    TDib mono(program, IDB_MONO);
    EXPECT_EQ(mono.BitsPixel(), 1);
    EXPECT_EQ(mono.NumColors(), 2);
    // FindColor returns an index into the colour table, or -1 when the exact colour is not in it.
    EXPECT_EQ(mono.FindColor(TColor(255, 255, 255)), 1);
    EXPECT_EQ(mono.FindColor(TColor(1, 2, 3)), -1);
    EXPECT_THROW(TDib(program, 9999), TXGdi);

    // Through a bitmap and back, pixel for pixel.
    TBitmap bitmap(color);
    TDib back(bitmap);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(back.GetPixel(x, y), expected[y][x]);
        }
    }
}

TEST_F(GdiObjectTest, DibPixelsOfEveryDepthWriteAndReadBack) {
    for (int depth : {1, 4, 8, 24, 32}) {
        // With 9 columns the last pixel starts a new byte at 1 bit (the second) and at 4 bits (the
        // fifth). Column 9 still falls within the padded row at 1 bit, so a stray write there
        // would damage no other pixel and go unseen by memory checks.
        TDib dib(9, 3, depth);
        // Up to 8 bits every bit of the pixel is set: 1, 15 or 255. A write that spills over then
        // shows in the left neighbour or in the row above, which must stay 0.
        const uint32_t value = depth <= 8 ? (1u << depth) - 1 : 0x123456u;
        dib.SetPixelValue(8, 2, value);
        dib.SetPixelValue(9, 2, value);   // outside: ignored
        dib.SetPixelValue(0, -1, value);  // outside: ignored
        EXPECT_EQ(dib.GetPixelValue(8, 2), value) << depth;
        EXPECT_EQ(dib.GetPixelValue(7, 2), 0u) << depth;
        EXPECT_EQ(dib.GetPixelValue(8, 1), 0u) << depth;
    }
    TDib palette(2, 2, 8);
    palette.SetColor(5, TColor(9, 8, 7));
    palette.SetPixelValue(1, 1, 5);
    EXPECT_EQ(palette.GetPixel(1, 1), TColor(9, 8, 7));
    // An 8-bit table has the entries 0 to 255, so 256 is the first index past its end; reading it
    // gives black.
    palette.SetColor(256, TColor(1, 1, 1));  // no such entry: ignored
    EXPECT_EQ(palette.GetColor(256), TColor::Black);

    // Zero and negative sizes and 16 bits are refused. The last case needs only 40000 bytes of
    // pixels, so it is the width itself that is too large, not the memory.
    for (auto [w, h, depth] :
         {std::tuple{0, 1, 8}, {1, 0, 8}, {-1, 1, 8}, {1, 1, 16}, {40000, 1, 8}}) {
        EXPECT_THROW(TDib(w, h, depth), TXGdi) << w << "x" << h << "x" << depth;
    }
}

// Builds header, colour table and rows in one block, with colours and pixels all zero. A negative
// height marks a top-down DIB, so its absolute value counts the rows.
std::vector<std::uint8_t> PackedDib(int w, int h, int depth, std::size_t colors) {
    BITMAPINFOHEADER hdr{};
    hdr.biSize = sizeof hdr;
    hdr.biWidth = w;
    hdr.biHeight = h;
    hdr.biPlanes = 1;
    hdr.biBitCount = WORD(depth);
    hdr.biCompression = BI_RGB;
    hdr.biClrUsed = DWORD(colors);
    // Rows are padded to 4 bytes: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 = 2 words, so 8
    // bytes.
    std::size_t stride = ((std::size_t(w) * std::size_t(depth) + 31) / 32) * 4;
    std::vector<std::uint8_t> bytes(sizeof hdr + colors * 4 + stride * std::size_t(h < 0 ? -h : h));
    std::memcpy(bytes.data(), &hdr, sizeof hdr);
    return bytes;
}

TEST_F(GdiObjectTest, ForeignDibDataIsRejectedRatherThanRead) {
    std::vector<std::uint8_t> out;
    auto good = PackedDib(5, 3, 8, 4);
    // The unchanged block must pass first, so that each rejection below is down to the one thing
    // altered.
    ASSERT_TRUE(TDib::Parse(good.data(), good.size(), out));

    // Changes one header field in a copy of the good block. The header goes through memcpy because
    // the vector holds plain bytes, and it is written back after the change.
    auto patched = [&](auto change) {
        std::vector<std::uint8_t> bytes = good;
        BITMAPINFOHEADER h;
        std::memcpy(&h, good.data(), sizeof h);
        change(h, bytes);
        std::memcpy(bytes.data(), &h, sizeof h);
        return bytes;
    };
    using H = BITMAPINFOHEADER;
    using B = std::vector<std::uint8_t>;
    // The good block has 40 bytes of header, 16 of colours and 24 of pixels, 80 in all. Cutting
    // one byte must already fail, and 200 colours would need 800 bytes. The huge height times a
    // stride of 8 no longer fits 32 bits, so a size computed that way could wrap and look small.
    const std::vector<std::pair<const char*, B>> bad = {
        {"truncated bits", B(good.begin(), good.end() - 1)},
        {"header only", B(good.begin(), good.begin() + sizeof(H) - 1)},
        {"zero width", patched([](H& h, B&) { h.biWidth = 0; })},
        {"negative width", patched([](H& h, B&) { h.biWidth = -5; })},
        {"zero height", patched([](H& h, B&) { h.biHeight = 0; })},
        {"huge height", patched([](H& h, B&) { h.biHeight = 0x7FFFFFFF; })},
        {"16 bits", patched([](H& h, B&) { h.biBitCount = 16; })},
        {"compressed", patched([](H& h, B&) { h.biCompression = 1; })},
        {"two planes", patched([](H& h, B&) { h.biPlanes = 2; })},
        {"header size past the end", patched([](H& h, B& b) { h.biSize = DWORD(b.size() + 1); })},
        {"more colours than bytes", patched([](H& h, B&) { h.biClrUsed = 200; })},
    };
    for (const auto& [name, bytes] : bad) {
        // Filled beforehand to show that a failed Parse leaves the caller's output as it was.
        std::vector<std::uint8_t> untouched = {42};
        EXPECT_FALSE(TDib::Parse(bytes.data(), bytes.size(), untouched)) << name;
        EXPECT_EQ(untouched, std::vector<std::uint8_t>{42}) << name;
    }
    EXPECT_FALSE(TDib::Parse(nullptr, 100, out));

    // Top-down DIBs are accepted.
    auto topDown = PackedDib(2, -2, 24, 0);
    ASSERT_TRUE(TDib::Parse(topDown.data(), topDown.size(), out));
}

TEST_F(GdiObjectTest, DibFilesRoundTripAndBadFilesThrow) {
    const lab_testing::TempDir temp("owl_dib_test");
    const std::filesystem::path& dir = temp.Path();
    std::string path = (dir / "round.bmp").string();
    TDib dib(4, 3, 24);
    // Pixel values are 0xRRGGBB, the reverse of a COLORREF. Different colours in opposite corners
    // expose swapped channels as well as rows read upside down.
    dib.SetPixelValue(3, 0, 0xFF0000);  // red, top right
    dib.SetPixelValue(0, 2, 0x0000FF);  // blue, bottom left
    ASSERT_TRUE(dib.WriteFile(path.c_str()));
    TDib read(path.c_str());
    EXPECT_EQ(read.GetPixel(3, 0), TColor(255, 0, 0));
    EXPECT_EQ(read.GetPixel(0, 2), TColor(0, 0, 255));
    EXPECT_EQ(read.GetPixel(1, 1), TColor(0, 0, 0));

    // Bits placed after a gap, as the file header's offset says.
    std::string gap = (dir / "gap.bmp").string();
    {
        // Only the 40-byte header of this block is used; the pixel bytes are written by hand
        // below, after the gap.
        auto packed = PackedDib(1, 1, 24, 0);
        BITMAPFILEHEADER fh{};
        fh.bfType = 0x4D42;
        // 14 + 40 + 6 = 60: the pixels start six bytes later than the end of the header would
        // suggest.
        fh.bfOffBits = DWORD(sizeof fh + sizeof(BITMAPINFOHEADER) + 6);
        std::vector<std::uint8_t> file(sizeof fh);
        std::memcpy(file.data(), &fh, sizeof fh);
        file.insert(file.end(), packed.begin(), packed.begin() + sizeof(BITMAPINFOHEADER));
        // The pixel is stored blue, green, red, and one pad byte fills the row to 4. A reader that
        // ignored the offset would take 9, 9, 9 from the gap.
        file.insert(file.end(), {9, 9, 9, 9, 9, 9, 0x00, 0xFF, 0x00, 0});  // gap, green, pad
        // Binary mode matters: text mode on Windows would alter line-feed bytes.
        std::FILE* out = std::fopen(gap.c_str(), "wb");
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }
    EXPECT_EQ(TDib(gap.c_str()).GetPixel(0, 0), TColor(0, 255, 0));

    std::string junk = (dir / "junk.bmp").string();
    std::FILE* f = std::fopen(junk.c_str(), "wb");
    // The text starts with the letters of a real bitmap file but has only 30 bytes, fewer than the
    // 54 that both headers take, so checking the first two letters alone is not enough.
    std::fputs("BM this is not a bitmap at all", f);
    std::fclose(f);
    EXPECT_THROW(TDib(junk.c_str()), TXGdi);
    EXPECT_THROW(TDib((dir / "missing.bmp").string().c_str()), TXGdi);
    EXPECT_THROW(TDib(static_cast<const char*>(nullptr)), TXGdi);
    // Writing reports failure by its return value, while the constructors that read a file throw.
    EXPECT_FALSE(dib.WriteFile(nullptr));
}

}  // namespace
