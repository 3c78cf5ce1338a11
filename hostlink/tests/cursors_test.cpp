// The shared cursors of the library: all four exist, with the hot spot on an
// opaque pixel at a finger tip (nothing opaque right above it).
#include <gtest/gtest.h>

#include "hostlink/cursors.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "win/windows.h"

namespace {

TEST(Cursors, FourHandsWithTheHotSpotAtAFingerTip) {
    platform::harness::Session session;
    TModule* module = GetCursorsModule();
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->GetInstance(), nullptr);
    const struct {
        int id;
        POINT hotSpot;
    } cases[] = {
        {IDC_DRAGREADY, {9, 0}},
        {IDC_DRAGBUSY, {9, 0}},
        {IDC_POINTREADY, {6, 0}},
        {IDC_POINTBUSY, {6, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HCURSOR cursor = module->LoadCursor(c.id);
        ASSERT_NE(cursor, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(int(info.xHotspot), c.hotSpot.x);
        EXPECT_EQ(int(info.yHotspot), c.hotSpot.y);
        // The mask (black where the cursor is opaque); a monochrome cursor keeps its picture
        // below the mask in the same bitmap.
        TBitmap mask(info.hbmMask, AutoDelete);
        if (info.hbmColor) {
            TBitmap colour(info.hbmColor, AutoDelete);
            EXPECT_EQ(colour.Size(), TSize(32, 32));
            ASSERT_EQ(mask.Size(), TSize(32, 32));
        } else {
            ASSERT_EQ(mask.Size(), TSize(32, 64));
        }
        TMemoryDC dc;
        dc.SelectObject(mask);
        const auto opaque = [&](int x, int y) {
            return y >= 0 && dc.GetPixel(x, y) == TColor(0, 0, 0);
        };
        EXPECT_TRUE(opaque(c.hotSpot.x, c.hotSpot.y));
        EXPECT_FALSE(opaque(c.hotSpot.x, c.hotSpot.y - 1));
        int opaqueCount = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                opaqueCount += opaque(x, y);
            }
        }
        EXPECT_GT(opaqueCount, 150);  // a whole hand, not a dot
    }
}

}  // namespace
