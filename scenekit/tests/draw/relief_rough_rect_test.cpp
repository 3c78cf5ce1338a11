// TRoughRect: it follows its target, fills the target with its children in the buffer, and
// reports only the target's own rectangle, so only that part reaches the screen.
#include <gtest/gtest.h>

#include "owl/dc.h"
#include "owl/framewin.h"
#include "platform/harness.h"
#include "scenekit/buf_window.h"
#include "scenekit/host_window.h"
#include "scenekit/rect_rgn.h"
#include "scenekit/relief_rough_rect.h"
#include "scenekit/scenekit_module.h"

namespace {

namespace h = platform::harness;

constexpr TColor kFill(255, 0, 0);
constexpr TColor kWindow(0, 0, 255);

class TQuietRgn : public TRectRgn {
  public:
    using TRectRgn::TRectRgn;
    void Show(TDC&) const override {}
};

class RoughRect : public ::testing::Test {
  protected:
    void SetUp() override {
        host = new THostWindow(1, TSize(120, 90), GetScenekitModule());
        host->Attr.W = 120;
        host->Attr.H = 90;
        buf = new TBufWindow(host, 20, TRect(0, 0, 100, 80), TPoint(0, 0));
        buf->SetBkColor(kWindow);
        // The target at (20, 10), 30 x 20, with a child 10 x 5 to its right.
        target = new TQuietRgn(buf, 10, TRect(20, 10, 50, 30));
        new TQuietRgn(target, 11, TRect(30, 0, 40, 5));
        rough = new TRoughRect(buf, kFill);
        frame = std::make_unique<TFrameWindow>(nullptr, "Frame", host);
        frame->Attr.X = 0;
        frame->Attr.Y = 0;
        frame->Attr.W = 200;
        frame->Attr.H = 160;
    }
    void Open() {
        ASSERT_TRUE(frame->Create());
        frame->ShowWindow(SW_SHOW);
        h::PumpUntilIdle();
    }
    TColor Screen(int x, int y) const { return h::GetWindowPixel(buf->GetHandle(), x, y); }
    TColor Buffer(int x, int y) const {
        TMemoryDC dc;
        dc.SelectObject(*buf->GetBuffer());
        return dc.GetPixel(x, y);
    }

    h::Session session;
    std::unique_ptr<TFrameWindow> frame;
    THostWindow* host = nullptr;
    TBufWindow* buf = nullptr;
    TQuietRgn* target = nullptr;
    TRoughRect* rough = nullptr;
};

TEST_F(RoughRect, WithoutATargetItDrawsAndReportsNothing) {
    EXPECT_EQ(rough->GetRefPoint(), TPoint(0, 0));
    EXPECT_FALSE(rough->Contains(TPoint(0, 0)));
    Open();
    EXPECT_EQ(Screen(25, 15), kWindow);
    {
        TObj::TObjDCPtr dc(rough);
        rough->Show(*dc);
        EXPECT_EQ(buf->GetUpdatedRectCount(), 0);
        EXPECT_FALSE(buf->IsWholeUpdated());
    }
    EXPECT_EQ(Buffer(25, 15), kWindow);
}

TEST_F(RoughRect, FillsTheTargetWithItsChildrenAndReportsTheTargetAlone) {
    rough->SetTarget(target);
    Open();
    // The first paint shows the whole tree: the box around target and child is covered.
    EXPECT_EQ(Screen(20, 10), kFill);
    EXPECT_EQ(Screen(59, 29), kFill);
    EXPECT_EQ(Screen(60, 14), kWindow);
    EXPECT_EQ(Screen(20, 30), kWindow);
    EXPECT_EQ(Screen(19, 10), kWindow);
    EXPECT_EQ(rough->GetRefPoint(), TPoint(20, 10));

    // Moved, the decoration follows; only the target's own rectangle is copied to the screen.
    target->refPoint = TPoint(5, 40);
    {
        TObj::TObjDCPtr dc(rough);
        rough->Show(*dc);
        ASSERT_EQ(buf->GetUpdatedRectCount(), 1);
        EXPECT_EQ(buf->GetUpdatedRect(0), TRect(5, 40, 35, 60));
    }
    EXPECT_EQ(rough->GetRefPoint(), TPoint(5, 40));
    EXPECT_EQ(Screen(5, 40), kFill);
    EXPECT_EQ(Screen(34, 59), kFill);
    EXPECT_EQ(Screen(35, 40), kWindow);  // the child's part stays in the buffer
    EXPECT_EQ(Screen(4, 40), kWindow);
    EXPECT_EQ(Screen(5, 60), kWindow);
    EXPECT_EQ(Buffer(35, 40), kFill);
    EXPECT_EQ(Buffer(44, 44), kFill);
    EXPECT_EQ(Buffer(45, 44), kWindow);
}

}  // namespace
