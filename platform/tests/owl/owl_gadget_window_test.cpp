// TGadgetWindow, TSeparatorGadget and TTextGadget: tiling inside the margins, the desired size
// before and after creation, gadgets as wide as possible, the gadget list, hit testing, text
// painting and the gadget-window font.
#include <gtest/gtest.h>

#include <memory>

#include "owl/textgadg.h"
#include "owl_gadget_fixture.h"

namespace {

using namespace gadgettest;

// The fixture holds only an uncreated frame. Tests build their own bars, and those that check just
// the list or the font never create a window.
class GadgetWindowTest : public owltest::OwlTest {
  protected:
    TCommandFrame frame;
};

// Measures with a screen DC, so it works before any window exists; tests use it to compute
// expected sizes from whatever font the bar has.
TEXTMETRIC MetricsOf(TFont& font) {
    TScreenDC dc;
    dc.SelectObject(font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    return tm;
}

TEST_F(GadgetWindowTest, GadgetsAreTiledInOrderInsideTheMarginsAndCentredAcross) {
    auto* bar = new TControlBar(&frame);
    auto* a = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true);
    auto* sep = new TSeparatorGadget(6);
    auto* b = new TButtonGadget(kGlyph, kCmSeventeen, TButtonGadget::Command, true);
    auto* text = new TTextGadget(7, TGadget::Recessed, TTextGadget::Left, 4, "ab");
    for (TGadget* g : std::vector<TGadget*>{a, sep, b, text}) {
        bar->Insert(*g);
    }
    // Before the window exists the bar already knows its height: the tallest gadget, the
    // margins (2 above and below) and the border.
    TEXTMETRIC tm = MetricsOf(bar->GetFont());
    TSize textSize;
    text->GetDesiredSize(textSize);
    // The width comes from the 4 characters asked for, not from the text "ab". With an average
    // width of 5 and a height of 13 this would be 20 + 6 by 13 + 4, so 26 by 17.
    EXPECT_EQ(textSize, TSize(4 * tm.tmAveCharWidth + 2 * (2 + 1), tm.tmHeight + 2 * (1 + 1)));
    TSize button;
    a->GetDesiredSize(button);
    EXPECT_EQ(button, TSize(3 + 7, 2 + 7));
    int tallest = std::max<int>(button.cy, textSize.cy);
    TSize before;
    bar->GetDesiredSize(before);
    EXPECT_EQ(before.cy, tallest + 2 + 2 + 2);

    frame.Insert(*bar);
    frame.Create();
    TSize after;
    bar->GetDesiredSize(after);
    EXPECT_EQ(after.cy, before.cy);
    // The client area holds the tallest gadget and the two margins of 2; the other 2 pixels of the
    // desired height are the border outside it.
    EXPECT_EQ(bar->GetClientRect().Height(), tallest + 4);

    // Gadgets touch one another here: x moves to the right edge of each one without a gap. The
    // first button takes 4 to 14, the separator 14 to 20 and the second button 20 to 30. If the
    // tallest gadget were 17 high, a button 9 high would start at 2 + 8 / 2 = 6.
    int x = 4;  // the left margin
    for (TGadget* g : std::vector<TGadget*>{a, sep, b, text}) {
        TSize s;
        g->GetDesiredSize(s);
        const TRect& r = g->GetBounds();
        EXPECT_EQ(r.left, x);
        EXPECT_EQ(r.Size(), s);
        EXPECT_EQ(r.top, 2 + (tallest - s.cy) / 2) << "centred in the inner height";
        x = r.right;
    }
    EXPECT_EQ(sep->GetBounds().Width(), 6);
}

TEST_F(GadgetWindowTest, AVerticalWindowStacksGadgetsAndShrinksItsWidth) {
    auto* bar = new TControlBar(&frame, TGadgetWindow::Vertical);
    auto* a = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true);
    auto* b = new TButtonGadget(kGlyph, kCmSeventeen, TButtonGadget::Command, true);
    bar->Insert(*a);
    bar->Insert(*new TSeparatorGadget(4));
    bar->Insert(*b);
    TSize size;
    bar->GetDesiredSize(size);
    // The button's width of 10, a margin of 4 on each side, and 2 for the border.
    EXPECT_EQ(size.cx, 10 + 4 + 4 + 2);
    // The bar is not inserted into the frame's layout, so its position and size must be set by
    // hand before Create.
    bar->Attr.X = 0;
    bar->Attr.Y = 0;
    bar->Attr.W = size.cx;
    bar->Attr.H = 200;
    frame.Create();
    // Down the window: margin 2, button 2 to 11, separator 11 to 15, second button 15 to 24.
    EXPECT_EQ(a->GetBounds(), TRect(4, 2, 14, 11));
    EXPECT_EQ(b->GetBounds(), TRect(4, 15, 14, 24));
}

TEST_F(GadgetWindowTest, AWideGadgetTakesWhatTheOthersLeaveAndFollowsTheWindow) {
    auto* status = new TStatusBar(&frame);
    auto* mode = new TTextGadget(9, TGadget::Recessed, TTextGadget::Center, 5, "NUM");
    status->Insert(*mode);
    EXPECT_EQ(mode->GetBorderStyle(), TGadget::Recessed);
    frame.Insert(*status, TDecoratedFrame::Bottom);
    frame.Create();
    // The width shrinks and then grows, so the message gadget must both give up space and take it
    // back. The fixed gadget stays at the right edge, 2 pixels from the end of the client area.
    for (int width : {400, 250, 600}) {
        frame.MoveWindow(50, 40, width, 300, true);
        TRect client = status->GetClientRect();
        const TRect& message = status->GetMessageGadget()->GetBounds();
        const TRect& right = mode->GetBounds();
        EXPECT_EQ(message.left, 2);
        EXPECT_EQ(right.right, client.right - 2) << width;
        EXPECT_EQ(right.left - message.right, 4) << "the bar's spacing";
    }
}

TEST_F(GadgetWindowTest, InsertRemoveAndTheGadgetList) {
    TControlBar bar(nullptr);
    auto* a = new TSeparatorGadget;
    auto* b = new TTextGadget(2);
    auto* c = new TTextGadget(3);
    bar.Insert(*b);
    // Without a sibling, Before means the front of the list; with one, the place directly ahead of
    // that sibling.
    bar.Insert(*a, TGadgetWindow::Before);     // first
    bar.Insert(*c, TGadgetWindow::Before, b);  // between a and b
    // Collects the gadgets by walking from the first to the next, so each use checks the links as
    // well as the order.
    auto order = [&] {
        std::vector<TGadget*> out;
        for (TGadget* g = bar.FirstGadget(); g; g = bar.NextGadget(*g)) {
            out.push_back(g);
        }
        return out;
    };
    EXPECT_EQ(order(), (std::vector<TGadget*>{a, c, b}));
    EXPECT_EQ(bar.GadgetWithId(3), c);
    EXPECT_EQ(bar.GadgetWithId(42), nullptr);
    EXPECT_EQ(c->GetGadgetWindow(), &bar);

    // Removed: handed back, no longer in the window, owned by the caller again.
    std::unique_ptr<TGadget> removed(bar.Remove(*c));
    EXPECT_EQ(removed.get(), c);
    EXPECT_EQ(c->GetGadgetWindow(), nullptr);
    EXPECT_EQ(bar.NumGadgets(), 2u);
    // The gadget is still alive, held by the unique_ptr, so a second Remove finds nothing to take
    // out and returns null.
    EXPECT_EQ(bar.Remove(*c), nullptr);

    // A gadget deleted while inside takes itself out.
    delete b;
    // The walk would run into freed memory if the deleted gadget were still linked.
    EXPECT_EQ(order(), (std::vector<TGadget*>{a}));

    // Inserting into another window moves the gadget.
    TControlBar other(nullptr);
    // There is no Remove beforehand: Insert itself must unlink the gadget from its old window, or
    // both windows would list it.
    other.Insert(*a);
    EXPECT_EQ(bar.NumGadgets(), 0u);
    EXPECT_EQ(a->GetGadgetWindow(), &other);
}

TEST_F(GadgetWindowTest, PointsFindGadgetsButNeverSeparators) {
    auto* bar = new TControlBar(&frame);
    auto* a = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true);
    auto* sep = new TSeparatorGadget(6);
    bar->Insert(*a);
    bar->Insert(*sep);
    frame.Insert(*bar);
    frame.Create();
    EXPECT_EQ(bar->GadgetFromPoint(Center(*a)), a);
    EXPECT_EQ(bar->GadgetFromPoint(Center(*sep)), nullptr);
    // This point lies in the empty part of the bar, right of the last gadget, which ends at 20.
    EXPECT_EQ(bar->GadgetFromPoint(TPoint(300, 5)), nullptr);
    EXPECT_FALSE(sep->GetEnabled());
}

TEST_F(GadgetWindowTest, TextIsDrawnInsideTheBordersWithItsAlignment) {
    auto* bar = new TStatusBar(&frame);
    // Twelve characters of room let "Hi" fit within one half of the gadget, so the half with the
    // ink reveals the alignment.
    auto* left = new TTextGadget(5, TGadget::Recessed, TTextGadget::Left, 12, nullptr);
    auto* right = new TTextGadget(6, TGadget::Recessed, TTextGadget::Right, 12, nullptr);
    bar->Insert(*left);
    bar->Insert(*right);
    frame.Insert(*bar, TDecoratedFrame::Bottom);
    frame.Create();
    h::PumpUntilIdle();
    // The half of the gadget where dark pixels show.
    auto inkIn = [&](TGadget& g, bool leftHalf) {
        // The inner rectangle is relative to the gadget, while pixels are read in the bar's
        // coordinates, hence the shift by the gadget's top left corner.
        TRect inner;
        g.GetInnerRect(inner);
        inner += g.GetBounds().TopLeft();
        int mid = (inner.left + inner.right) / 2;
        int from = leftHalf ? inner.left : mid, to = leftHalf ? mid : inner.right;
        int n = 0;
        for (int y = inner.top; y < inner.bottom; ++y) {
            for (int x = from; x < to; ++x) {
                n += At(*bar, x, y) == Sys(COLOR_BTNTEXT);
            }
        }
        return n;
    };
    // With null text nothing is drawn, so ink found later must come from SetText.
    EXPECT_EQ(inkIn(*left, true) + inkIn(*left, false), 0);
    left->SetText("Hi");
    right->SetText("Hi");
    h::PumpUntilIdle();
    EXPECT_GT(inkIn(*left, true), 0);
    EXPECT_EQ(inkIn(*left, false), 0);
    EXPECT_EQ(inkIn(*right, true), 0);
    EXPECT_GT(inkIn(*right, false), 0);
    EXPECT_STREQ(left->GetText(), "Hi");

    // The recessed border: shadow above, highlight below.
    const TRect& r = left->GetBounds();
    // Three pixels in from the left avoids the corner, where the side border meets the top and
    // bottom lines.
    EXPECT_EQ(At(*bar, r.left + 3, r.top), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(At(*bar, r.left + 3, r.bottom - 1), Sys(COLOR_BTNHIGHLIGHT));

    // The same text again paints nothing.
    left->SetText("Hi");
    // The update region is read without pumping first, because pumping would paint and empty it
    // and so hide a needless repaint.
    RECT update{};
    EXPECT_FALSE(::GetUpdateRect(bar->GetHandle(), &update, FALSE));
}

TEST_F(GadgetWindowTest, TheGadgetWindowFontHasThePointSizeAtScreenResolution) {
    struct Case {
        int points;
        bool bold, italic;
        // Negative heights ask for the character height rather than the cell height. The values
        // fit 96 dots per inch: 6 * 96 / 72 = 8, and 10 * 96 / 72 = 13.3, which becomes 13.
        int height;
    } cases[] = {{6, false, false, -8}, {10, false, false, -13}, {10, true, true, -13}};
    for (const Case& c : cases) {
        TGadgetWindowFont font(c.points, c.bold, c.italic);
        LOGFONT lf{};
        ASSERT_TRUE(font.GetObject(lf));
        EXPECT_EQ(lf.lfHeight, c.height) << c.points;
        EXPECT_EQ(lf.lfWeight, c.bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(lf.lfItalic != 0, c.italic);
    }
    // A window without a font of its own makes a 6-point one; a given font is the window's.
    TControlBar plain(nullptr);
    LOGFONT lf{};
    plain.GetFont().GetObject(lf);
    EXPECT_EQ(lf.lfHeight, -8);
    auto* ten = new TGadgetWindowFont(10);
    TControlBar bar(nullptr, TGadgetWindow::Horizontal, ten);
    // Comparing addresses shows that the window uses the given font object itself, not a copy.
    EXPECT_EQ(&bar.GetFont(), ten);
}

}  // namespace
