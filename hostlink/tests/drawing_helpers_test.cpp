// Drawing helpers: the memory DC's origin and modes, bitmap making, copying and inversion, and
// the bitmap that stands in for a missing resource.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/test_resource_ids.h"
#include "hostlink/bitmaps.h"
#include "hostlink/memory_dc.h"
#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "test_module.h"

namespace {

class Drawing : public ::testing::Test {
  protected:
    void TearDown() override { platform::owl::SetMessageBoxHandler(nullptr); }
    platform::harness::Session session;
};

std::vector<COLORREF> Pixels(const TBitmap& bitmap) {
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    std::vector<COLORREF> out;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            out.push_back(dc.GetPixel(x, y));
        }
    }
    return out;
}

TEST_F(Drawing, MemoryDcDrawsAtThePointPlusTheOrigin) {
    auto bitmap = MakeBitmap(TSize(10, 10), 0);
    {
        TMemoryDCx dc(bitmap.get(), TPoint(-3, -4));
        EXPECT_EQ(dc.GetViewportOrg(), TPoint(-3, -4));
        EXPECT_EQ(dc.GetWindowOrg(), TOWLx::ptZero);
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        dc.SetPixel(5, 6, TColor(255, 0, 0));
    }
    TMemoryDC check;
    check.SelectObject(*bitmap);
    EXPECT_EQ(check.GetPixel(2, 2), TColor(255, 0, 0));
    EXPECT_EQ(check.GetPixel(5, 6), TColor(0, 0, 0));
}

TEST_F(Drawing, MemoryDcCompatibleWithAnotherStartsAtZero) {
    TScreenDC screen;
    TMemoryDCx dc(screen);
    EXPECT_EQ(dc.GetViewportOrg(), TOWLx::ptZero);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    TMemoryDCx noBitmap(nullptr, TPoint(7, 7));
    EXPECT_EQ(noBitmap.GetViewportOrg(), TPoint(7, 7));
}

TEST_F(Drawing, MakeBitmapOfASize) {
    auto mono = MakeBitmap(TSize(9, 5), 1);
    EXPECT_EQ(mono->Size(), TSize(9, 5));
    EXPECT_EQ(mono->Planes() * mono->BitsPixel(), 1);
    auto colour = MakeBitmap(TSize(4, 3), 0);
    EXPECT_EQ(colour->Size(), TSize(4, 3));
    EXPECT_GT(colour->BitsPixel(), 1);
    // A new colour bitmap is black.
    for (COLORREF c : Pixels(*colour)) {
        EXPECT_EQ(c, RGB(0, 0, 0));
    }
}

TEST_F(Drawing, MakeBitmapFromAResourceBothWays) {
    const std::vector<COLORREF> expected = {RGB(255, 0, 0),     RGB(0, 255, 0), RGB(0, 0, 255),
                                            RGB(255, 255, 255), RGB(0, 0, 0),   RGB(128, 128, 128)};
    for (int flag : {0, 1}) {
        auto bitmap = MakeBitmap(TestModule()->GetInstance(), ID_BITMAP, flag);
        EXPECT_EQ(bitmap->Size(), TSize(3, 2)) << flag;
        EXPECT_EQ(Pixels(*bitmap), expected) << flag;
    }
}

TEST_F(Drawing, MissingBitmapIsReportedOnceAndReplacedByOnePixel) {
    std::vector<std::string> texts;
    std::vector<uint> types;
    platform::owl::SetMessageBoxHandler([&](HWND owner, const char* text, const char*, uint type) {
        EXPECT_EQ(owner, nullptr);
        texts.push_back(text);
        types.push_back(type);
        return IDOK;
    });
    for (int flag : {0, 1}) {
        auto bitmap = MakeBitmap(TestModule()->GetInstance(), 77, flag);
        EXPECT_EQ(bitmap->Size(), TSize(1, 1));
        EXPECT_GT(bitmap->BitsPixel(), 1);
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Can't load a bitmap from resource #77\nat module hostlink_tests");
    EXPECT_EQ(types[0], unsigned(MB_OK | MB_ICONEXCLAMATION));
}

TEST_F(Drawing, DrawBitmapCopiesTheWholeBitmapAtThePoint) {
    auto source = MakeBitmap(TestModule()->GetInstance(), ID_BITMAP, 0);
    auto target = MakeBitmap(TSize(6, 6), 0);
    {
        TMemoryDC dc;
        dc.SelectObject(*target);
        DrawBitmap(dc, *source, TPoint(2, 3));
    }
    TMemoryDC check;
    check.SelectObject(*target);
    EXPECT_EQ(check.GetPixel(2, 3), TColor(255, 0, 0));
    EXPECT_EQ(check.GetPixel(4, 3), TColor(0, 0, 255));
    EXPECT_EQ(check.GetPixel(4, 4), TColor(128, 128, 128));
    EXPECT_EQ(check.GetPixel(5, 3), TColor(0, 0, 0));
    EXPECT_EQ(check.GetPixel(1, 3), TColor(0, 0, 0));
}

TEST_F(Drawing, InvertBitmapTwiceGivesBackThePixels) {
    auto bitmap = MakeBitmap(TestModule()->GetInstance(), ID_BITMAP, 0);
    const auto before = Pixels(*bitmap);
    InvertBitmap(*bitmap);
    const auto inverted = Pixels(*bitmap);
    ASSERT_EQ(inverted.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(inverted[i], before[i] ^ 0xFFFFFFu) << i;
    }
    InvertBitmap(*bitmap);
    EXPECT_EQ(Pixels(*bitmap), before);

    auto mono = MakeBitmap(TSize(8, 1), 1);
    const auto monoBefore = Pixels(*mono);
    InvertBitmap(*mono);
    EXPECT_NE(Pixels(*mono), monoBefore);
    InvertBitmap(*mono);
    EXPECT_EQ(Pixels(*mono), monoBefore);
}

TEST(Zero, PointAndSize) {
    EXPECT_EQ(TOWLx::ptZero, TPoint(0, 0));
    EXPECT_EQ(TOWLx::szZero, TSize(0, 0));
}

}  // namespace
