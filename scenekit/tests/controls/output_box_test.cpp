// The output box: the sunken field, the text centred in it, the hidden and the greyed look, and
// redrawing on any event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "hostlink/colour.h"
#include "scenekit/ev_info.h"  // before the support header, which uses it
#include "obj_test_support.h"
#include "scenekit/ev_handler.h"
#include "scenekit/output_box.h"

namespace {

using objtest::TProbeRgn;
using objtest::TTestHost;

// Five distinct colours, so that a count of exact pixel values tells field, text, markup, hidden
// and greyed looks apart.
const TColor white(255, 255, 255);
const TColor black(0, 0, 0);
const TColor red(255, 0, 0);
const TColor hiddenGrey(160, 160, 160);
const TColor disabledBlue(0, 0, 200);

// A module's read-out: its text is set by the test; it counts the calls for it.
class TReadout : public TOutputBox {
  public:
    using TObjWindowBase::Gray;
    using TOutputBox::TOutputBox;

    // Counts the requests, which lets a test tell a fresh drawing from a reused text. The counter
    // is mutable because the method is const.
    std::string GetOutputText() const override {
        ++asked;
        return text;
    }

    std::string text;
    mutable int asked = 0;
};

// Opens a host with a plain output box, a box whose text the test controls, and a source whose
// events redraw the second box. Results are judged from the pixels in the windows.
class OutputBox : public ::testing::Test {
  protected:
    void SetUp() override {
        // TearDown puts these back by index, so the order here and there must stay the same.
        saved = {TColour::bkg, TColour::frg, TColour::red, TColour::hidden, TColour::disabledBox};
        // The colours are replaced before the controls exist, so that even the first drawing uses
        // them.
        TColour::bkg = white;
        TColour::frg = black;
        TColour::red = red;
        TColour::hidden = hiddenGrey;
        TColour::disabledBox = disabledBlue;
        host = new TTestHost();
        plain = new TOutputBox(host, 40, TRect(10, 10, 110, 50));
        box = new TReadout(host, 41, TRect(10, 60, 130, 100));
        box->text = "{cF}WWW{cr}WWW";
        source = new TProbeRgn(host, 42, TRect(200, 10, 210, 20), "source", nullptr);
        // Binds the box to region 42 under the default mask, with the update method as the
        // response.
        new TEvHandler<TOutputBox>(host, 42, TEvent::evDefault, box, &TOutputBox::RfUpdate);
        fx.Open(host);
    }
    void TearDown() override {
        TColour::bkg = saved[0];
        TColour::frg = saved[1];
        TColour::red = saved[2];
        TColour::hidden = saved[3];
        TColour::disabledBox = saved[4];
    }

    // How many pixels of the field inside the frame have each colour.
    static std::map<COLORREF, int> Inside(const TOutputBox* b) {
        std::map<COLORREF, int> count;
        const HWND h = b->GetHandle();
        // Skips the two-pixel frame on each side. Pixels are read from the window itself, so the
        // count shows what was really painted.
        for (int y = 2; y < b->Height() - 2; ++y) {
            for (int x = 2; x < b->Width() - 2; ++x) {
                ++count[platform::harness::GetWindowPixel(h, x, y)];
            }
        }
        return count;
    }
    // A colour that does not occur is missing from the map and counts as 0.
    static int Of(const std::map<COLORREF, int>& m, TColor c) {
        const auto it = m.find(c.GetValue());
        return it == m.end() ? 0 : it->second;
    }
    // The number of pixels Inside looks at: a box of 100 by 40 gives 96 * 36 = 3456. A count equal
    // to this means the whole field has that colour.
    static int Area(const TOutputBox* b) { return (b->Width() - 4) * (b->Height() - 4); }

    objtest::THostFixture fx;
    std::vector<TColor> saved;
    TTestHost* host = nullptr;
    TOutputBox* plain = nullptr;
    TReadout* box = nullptr;
    TProbeRgn* source = nullptr;
};

TEST_F(OutputBox, IsAShowHideControlUnderItsOwnId) {
    // Only the two boxes register, in the order they were made; the source region does not count.
    ASSERT_EQ(host->shRegistrar.GetControlsNum(), 2);
    EXPECT_EQ(host->shRegistrar[0]->GetId(), 40);
    EXPECT_EQ(host->shRegistrar[1]->GetId(), 41);
    // The cast to the base matters: with several base classes the base part may lie at another
    // address than the box.
    EXPECT_EQ(static_cast<TShowHideBase*>(box), host->shRegistrar[1]);
    EXPECT_EQ(box->GetObject(), static_cast<TObj*>(box));
}

TEST_F(OutputBox, WithoutATextShowsAnEmptySunkenField) {
    EXPECT_EQ(plain->GetOutputText(), "");
    const auto inside = Inside(plain);
    // Equality with the full area rules out stray ink as well as a wrong background.
    EXPECT_EQ(Of(inside, white), Area(plain));
    // The sunken frame: dark upper-left, light lower-right, not the field colour.
    const HWND h = plain->GetHandle();
    EXPECT_NE(TColor(platform::harness::GetWindowPixel(h, 0, 20)), white);
    EXPECT_NE(TColor(platform::harness::GetWindowPixel(h, 50, 0)), white);
    EXPECT_NE(TColor(platform::harness::GetWindowPixel(h, 0, 20)),
              TColor(platform::harness::GetWindowPixel(h, plain->Width() - 1, 20)));
}

TEST_F(OutputBox, DrawsItsTextCentredInTheMarkupColours) {
    const auto inside = Inside(box);
    EXPECT_GT(Of(inside, black), 0);
    EXPECT_GT(Of(inside, red), 0);
    // Centred: the black run left of the middle, the red one right of it, and the ink's
    // vertical extent balanced around the middle row.
    const HWND h = box->GetHandle();
    // The limits start inverted, so the first ink pixel sets all of them, and maxX still being -1
    // means that no ink was found.
    int minX = box->Width(), maxX = -1, minY = box->Height(), maxY = -1;
    int blackRight = -1, redLeft = box->Width();
    for (int y = 2; y < box->Height() - 2; ++y) {
        for (int x = 2; x < box->Width() - 2; ++x) {
            const TColor c(platform::harness::GetWindowPixel(h, x, y));
            // Anything but white counts as ink, so blended edge pixels widen the extent, while the
            // two colour limits take exact matches only.
            if (c == white) {
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            if (c == black) {
                blackRight = std::max(blackRight, x);
            }
            if (c == red) {
                redLeft = std::min(redLeft, x);
            }
        }
    }
    ASSERT_GE(maxX, 0);
    // For a box of 120 by 40 the middle is 59,19. Three pixels of slack allow for the spacing of
    // the letters, and two for the place where the black and red runs meet.
    const int midX = (box->Width() - 1) / 2, midY = (box->Height() - 1) / 2;
    EXPECT_LE(std::abs((minX + maxX) / 2 - midX), 3);
    EXPECT_LE(std::abs((minY + maxY) / 2 - midY), 3);
    EXPECT_LE(blackRight, midX + 2);
    EXPECT_GE(redLeft, midX - 2);
}

TEST_F(OutputBox, HiddenShowsTheFrameAndTheHiddenAreaThenTheTextAgain) {
    box->SetState(0);
    auto inside = Inside(box);
    EXPECT_EQ(Of(inside, hiddenGrey), Area(box));
    // Remembered while hidden, so that the final check proves the text is asked for again when the
    // box returns.
    const int asked = box->asked;

    box->SetState(1);
    inside = Inside(box);
    EXPECT_EQ(Of(inside, hiddenGrey), 0);
    EXPECT_GT(Of(inside, red), 0);
    EXPECT_GT(box->asked, asked);
}

TEST_F(OutputBox, GreyedDrawsTheWholeTextInTheDisabledColour) {
    // The flag is followed by ShowAll each time, so that the window shows the new look before its
    // pixels are counted.
    box->Gray(1);
    box->ShowAll();
    const auto inside = Inside(box);
    EXPECT_GT(Of(inside, disabledBlue), 0);
    // The markup asks for black and red, so finding neither shows that the disabled colour
    // overrides both.
    EXPECT_EQ(Of(inside, red), 0);
    EXPECT_EQ(Of(inside, black), 0);

    // The grey look ends with the grey flag.
    box->Gray(0);
    box->ShowAll();
    EXPECT_GT(Of(Inside(box), red), 0);
}

TEST_F(OutputBox, AnyEventOfTheBoundSourceRedrawsTheBox) {
    box->text = "{cr}MMMM";
    // Assigning the text does not redraw, so the window still shows the black letters of the old
    // one. Their presence here makes their absence after the event meaningful.
    const int before = Of(Inside(box), black);
    ASSERT_GT(before, 0);

    struct TPayload {
        double value;
    };
    const TPayload payload{2.5};
    const TEvInfo<TPayload> info(&payload);
    // The payload is a type the box knows nothing about, and the redraw must work without reading
    // it.
    source->RaiseEvent(TEvent(9), info);
    EXPECT_EQ(Of(Inside(box), black), 0);
    EXPECT_GT(Of(Inside(box), red), 0);

    // An empty text must leave a clean field, which shows that a redraw also erases the old
    // letters.
    box->text = "";
    source->RaiseEvent(TEvent::evSet, TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(Of(Inside(box), white), Area(box));
}

}  // namespace
