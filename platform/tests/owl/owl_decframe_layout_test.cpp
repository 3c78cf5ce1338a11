// TDecoratedFrame: decorations at the top and the bottom, the client window in between, after
// creation and after every resize; the order of several decorations; decorations inserted,
// hidden or deleted later.
#include <gtest/gtest.h>

#include "owl_gadget_fixture.h"

namespace {

using namespace gadgettest;

// A plain decoration with a fixed height.
class TStrip : public TWindow {
  public:
    // Only the height is set here; position and width are left to the frame, so the expected
    // rectangles in the tests come from its layout and not from the strip.
    TStrip(TWindow* parent, int height) : TWindow(parent, nullptr) { Attr.H = height; }
};

// The frame is fresh for each test and has no window until the test calls Create, so decorations
// can be inserted both before and after that point.
class DecoratedFrameTest : public owltest::OwlTest {
  protected:
    // The window's rectangle in the frame's client coordinates.
    TRect InFrame(const TWindow& w) const {
        // GetWindowRect answers in screen coordinates, and ScreenToClient converts one point at a
        // time, so each corner is converted separately. Coordinates may be negative: a bar
        // overlapping the frame's left edge by one pixel has left == -1.
        TRect r = w.GetWindowRect();
        TPoint tl = r.TopLeft(), br = r.BottomRight();
        frame.ScreenToClient(tl);
        frame.ScreenToClient(br);
        return TRect(tl, br);
    }
    // The bar itself is asked for its height, so the expectations hold whatever the font and glyph
    // sizes are.
    int Desired(TGadgetWindow& g) {
        TSize s;
        g.GetDesiredSize(s);
        return s.cy;
    }

    TCommandFrame frame;
};

TEST_F(DecoratedFrameTest, TheClientSitsBetweenTheBarsAfterEveryResize) {
    auto* bar = new TControlBar(&frame);
    bar->Insert(*new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true));
    auto* status = new TStatusBar(&frame);
    frame.Insert(*bar, TDecoratedFrame::Top);
    frame.Insert(*status, TDecoratedFrame::Bottom);
    frame.Create();
    TWindow* client = frame.GetClientWindow();
    ASSERT_TRUE(client->IsWindow());
    // The sizes both grow and shrink, so a position left over from the previous round would show
    // up as a mismatch.
    for (TSize size : {TSize(400, 300), TSize(250, 180), TSize(640, 480), TSize(300, 120)}) {
        SCOPED_TRACE(size.cx);
        frame.MoveWindow(50, 40, size.cx, size.cy, true);
        TRect area = frame.GetClientRect();
        TRect top = InFrame(*bar), bottom = InFrame(*status), middle = InFrame(*client);
        // Bordered bars overlap the frame's edges: only the border facing the client shows.
        EXPECT_EQ(top, TRect(-1, -1, area.right + 1, Desired(*bar) - 1));
        // With a client area 300 high and a bar that wants 20, the bar runs from 281 to 301: its
        // full height, shifted down by the one pixel that hides its lower border.
        EXPECT_EQ(bottom,
                  TRect(-1, area.bottom - Desired(*status) + 1, area.right + 1, area.bottom + 1));
        // The client does not share the overlap at the sides: it runs from 0 to area.right and
        // touches both bars without a gap.
        EXPECT_EQ(middle, TRect(0, top.bottom, area.right, bottom.top));
        // The stored attribute has to follow the real window, not keep its value from before the
        // layout.
        EXPECT_EQ(client->Attr.Y, top.bottom);
    }
    // Minimized and restored, the layout is the same.
    TRect before = InFrame(*client);
    // Minimizing changes the frame's size as well, so the client's rectangle must be worked out
    // again on restoring.
    frame.Show(SW_SHOWMINIMIZED);
    frame.Show(SW_RESTORE);
    EXPECT_EQ(InFrame(*client), before);
}

TEST_F(DecoratedFrameTest, SeveralDecorationsStackTowardsTheClient) {
    auto* first = new TStrip(&frame, 10);
    auto* second = new TStrip(&frame, 20);
    auto* low1 = new TStrip(&frame, 7);
    auto* low2 = new TStrip(&frame, 5);
    // Top and bottom insertions alternate to show that each edge keeps its own order: the first
    // one inserted lies outermost, the next one nearer the client.
    frame.Insert(*first, TDecoratedFrame::Top);
    frame.Insert(*low1, TDecoratedFrame::Bottom);
    frame.Insert(*second, TDecoratedFrame::Top);
    frame.Insert(*low2, TDecoratedFrame::Bottom);
    frame.Create();
    TRect area = frame.GetClientRect();
    EXPECT_EQ(InFrame(*first), TRect(0, 0, area.right, 10));
    EXPECT_EQ(InFrame(*second), TRect(0, 10, area.right, 30));
    EXPECT_EQ(InFrame(*low1), TRect(0, area.bottom - 7, area.right, area.bottom));
    EXPECT_EQ(InFrame(*low2), TRect(0, area.bottom - 12, area.right, area.bottom - 7));
    // The client gets what is left: it starts at 10 + 20 = 30 and ends 7 + 5 = 12 above the
    // bottom. These strips have no border, so nothing overlaps the edge.
    EXPECT_EQ(InFrame(*frame.GetClientWindow()), TRect(0, 30, area.right, area.bottom - 12));
}

TEST_F(DecoratedFrameTest, LaterChangesLayTheFrameOutAgain) {
    frame.Create();
    TRect area = frame.GetClientRect();
    TWindow* client = frame.GetClientWindow();
    EXPECT_EQ(InFrame(*client), area);

    // Inserted after creation: created and placed at once.
    auto* strip = new TStrip(&frame, 15);
    frame.Insert(*strip, TDecoratedFrame::Top);
    ASSERT_TRUE(strip->IsWindow());
    EXPECT_EQ(InFrame(*client).top, 15);

    // A bar that grows (a taller gadget) pushes the client down.
    auto* bar = new TControlBar(&frame);
    frame.Insert(*bar, TDecoratedFrame::Bottom);
    int small = InFrame(*client).bottom;
    // There is no call to Layout here: inserting the gadget into a bar that already has a window
    // must itself make the frame lay out again.
    bar->Insert(*new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true));
    EXPECT_LT(InFrame(*client).bottom, small);
    EXPECT_EQ(InFrame(*client).bottom, InFrame(*bar).top);

    // Hidden: no room; deleted: forgotten.
    strip->Show(SW_HIDE);
    frame.Layout();
    EXPECT_EQ(InFrame(*client).top, 0);
    strip->Show(SW_SHOW);
    frame.Layout();
    EXPECT_EQ(InFrame(*client).top, 15);
    // The frame outlives the strip, so the next layout must neither reserve its 15 pixels nor use
    // the deleted object.
    delete strip;
    frame.Layout();
    EXPECT_EQ(InFrame(*client).top, 0);
}

TEST_F(DecoratedFrameTest, ADecorationMadeForAnotherParentBecomesTheFramesChild) {
    TWindow elsewhere(nullptr, nullptr);
    auto* strip = new TStrip(&elsewhere, 12);
    frame.Insert(*strip, TDecoratedFrame::Bottom);
    EXPECT_EQ(strip->GetParent(), &frame);
    // The old parent is destroyed before the fixture's frame, so it must have given up the strip
    // by then.
    EXPECT_EQ(elsewhere.NumChildren(), 0u);
    frame.Create();
    EXPECT_TRUE(::IsChild(frame.GetHandle(), strip->GetHandle()));
    EXPECT_EQ(InFrame(*strip).bottom, frame.GetClientRect().bottom);
}

TEST_F(DecoratedFrameTest, ANewClientWindowGetsTheMiddle) {
    auto* strip = new TStrip(&frame, 9);
    frame.Insert(*strip, TDecoratedFrame::Top);
    frame.Create();
    // It has neither a parent nor a window yet; SetClientWindow has to supply both, because the
    // frame already exists.
    auto* next = new TWindow(nullptr, nullptr);
    frame.SetClientWindow(next);
    ASSERT_TRUE(next->IsWindow());
    TRect area = frame.GetClientRect();
    EXPECT_EQ(InFrame(*next), TRect(0, 9, area.right, area.bottom));
}

}  // namespace
