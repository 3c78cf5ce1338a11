// PNG writing and reading: pixel buffers and bitmaps round trip, errors return false.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "platform/png.h"
#include "win/windows.h"

namespace {

namespace fs = std::filesystem;

// Writes pictures as PNG files into a temporary directory, reads them back with ReadPng and
// compares the pixels as 0x00RRGGBB values. Pictures come either from a plain pixel buffer or from
// a GDI bitmap, and the last test checks that bad sizes, handles, paths and files give a false
// result. The fixture owns the directory, so the files live as long as the test.
class ImagePng : public testing::Test {
  protected:
    std::string Path(const char* name) const { return dir_.Path(name).string(); }

    lab_testing::TempDir dir_{"image_png"};
};

TEST_F(ImagePng, PixelsRoundTripExactly) {
    const int w = 7, h = 3;
    std::vector<std::uint32_t> px(w * h);
    // The unsigned product wraps and spreads the values over all three colour bytes; the mask
    // keeps the top byte clear so that the pixels can compare equal after reading.
    for (int i = 0; i < w * h; ++i) px[i] = 0x00FFFFFFu & (0x9E3779B9u * std::uint32_t(i + 1));
    px[0] = 0xFF123456;  // the unused top byte is not written
    ASSERT_TRUE(platform::WritePng(Path("a.png"), w, h, px.data()));
    auto back = platform::ReadPng(Path("a.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, w);
    EXPECT_EQ(back->height, h);
    // The written 0xFF123456 is expected back without its top byte.
    px[0] = 0x123456;
    EXPECT_EQ(back->pixels, px);
}

TEST_F(ImagePng, ColourAndMonochromeBitmapsAreWritten) {
    // Colour: B, G, R, X per pixel, 2 x 2.
    const BYTE colorBits[] = {0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0,
                              0xFF, 0x00, 0x00, 0, 0x80, 0x80, 0x80, 0};
    HBITMAP color = CreateBitmap(2, 2, 1, 32, colorBits);
    ASSERT_TRUE(color);
    ASSERT_TRUE(platform::WriteBitmapPng(color, Path("color.png")));
    auto c = platform::ReadPng(Path("color.png"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x808080}));
    DeleteObject(color);

    // Monochrome 10 x 2, rows WORD aligned: 1 bits are white.
    const BYTE monoBits[] = {0b10100000, 0b01000000, 0b00000000, 0b00000000};
    // Ten pixels take two bytes per row, so the first row is 10100000 01: white at 0, 2 and 9.
    HBITMAP mono = CreateBitmap(10, 2, 1, 1, monoBits);
    ASSERT_TRUE(mono);
    ASSERT_TRUE(platform::WriteBitmapPng(mono, Path("mono.png")));
    auto m = platform::ReadPng(Path("mono.png"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->width, 10);
    ASSERT_EQ(m->height, 2);
    const std::uint32_t W = 0xFFFFFF, K = 0;
    EXPECT_EQ(m->pixels, (std::vector<std::uint32_t>{W, K, W, K, K, K, K, K, K, W,  //
                                                     K, K, K, K, K, K, K, K, K, K}));
    DeleteObject(mono);
}

TEST_F(ImagePng, BadArgumentsAndFilesFail) {
    const std::uint32_t px[4] = {};
    EXPECT_FALSE(platform::WritePng(Path("x.png"), 0, 2, px));
    EXPECT_FALSE(platform::WritePng(Path("x.png"), 2, -1, px));
    // Ten thousand million pixels overflow a 32-bit count. The call must fail before it reads px,
    // which holds only four.
    EXPECT_FALSE(platform::WritePng(Path("x.png"), 100000, 100000, px));
    EXPECT_FALSE(platform::WritePng(Path("x.png"), 2, 2, nullptr));
    // Directories that do not exist are not created.
    EXPECT_FALSE(platform::WritePng(Path("missing/dir/x.png"), 2, 2, px));
    EXPECT_FALSE(platform::WriteBitmapPng(nullptr, Path("x.png")));
    // A made-up handle that names no object; the brush below is a real object of the wrong kind.
    EXPECT_FALSE(platform::WriteBitmapPng(reinterpret_cast<HBITMAP>(std::uintptr_t(0x7FFF0)),
                                          Path("x.png")));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_FALSE(platform::WriteBitmapPng(reinterpret_cast<HBITMAP>(brush), Path("x.png")));
    DeleteObject(brush);

    EXPECT_FALSE(platform::ReadPng(Path("none.png")));
    { std::ofstream(Path("text.png")) << "not a picture"; }
    EXPECT_FALSE(platform::ReadPng(Path("text.png")));

    // A valid file cut short is rejected, not half read.
    ASSERT_TRUE(platform::WritePng(Path("whole.png"), 2, 2, px));
    auto size = fs::file_size(Path("whole.png"));
    fs::copy_file(Path("whole.png"), Path("cut.png"));
    // The closing IEND chunk takes 12 bytes, so losing 20 also cuts into the chunk before it.
    fs::resize_file(Path("cut.png"), size - 20);
    EXPECT_FALSE(platform::ReadPng(Path("cut.png")));
}

}  // namespace
