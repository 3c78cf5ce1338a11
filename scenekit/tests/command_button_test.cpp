/*
 * Checks how owner-drawn command buttons place and paint their picture, caption and focus frame,
 * how the library's ready-made buttons share one bitmap record, and how an action button reports
 * being held and let go. The drawing tests fill in a draw request by hand, pass it straight to the
 * button and read window pixels back, so a colour names the picture used. The bitmap switch and
 * the shared record are static and outlive a button: the fixture puts the switch back, and the
 * sharing test empties the record before it starts. The action button tests compare an event log
 * after simulated mouse input.
 */
#include "scenekit/command_button.h"

#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "hostlink/display_settings.h"
#include "owl/dc.h"
#include "scenekit/action_button.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/std_command_button.h"

namespace {

using btntest::TLog;

constexpr int captionId = 4000;  // "Go" in the test program's strings
constexpr int emptyId = 4001;    // no such string

// Pictures of one colour each, so that the drawn face tells which one it was.
struct TFaces {
    TBmp face{TSize(10, 8)};
    TBmp pressed{TSize(10, 8)};
    TGrayBmp gray{TSize(10, 8)};
    TFaces() {
        Fill(face, TColor(255, 0, 0));
        Fill(pressed, TColor(0, 255, 0));
        Fill(gray, TColor(0, 0, 255));
    }
    static void Fill(TBmp& bmp, TColor colour) {
        TBmp::TBmpDCPtr dc(bmp);
        // Much larger than the picture on every side, so it is covered completely even if the
        // drawing origin is not at its corner; the rest is clipped.
        dc->FillRect(TRect(-100, -100, 100, 100), TBrush(colour));
    }
};

class CommandButton : public ::testing::Test {
  protected:
    // The switch is static and would carry over into later tests. Its old value was saved when the
    // fixture was constructed, before a test could change it.
    ~CommandButton() override { TButtonStyle::enableCBBitmaps = savedEnable; }

    // A fresh host on a fresh screen for each button.
    TCommandButton* Make(int caption) {
        // The pictures belong to the screen session they are made in.
        fx.reset();
        faces.reset();
        fx = std::make_unique<btntest::TControlsFixture>();
        // Made after the new fixture, because the pictures need its screen.
        faces = std::make_unique<TFaces>();
        auto* b = new TCommandButton(fx->host, 5, TRect(10, 10, 110, 40), caption, &faces->face,
                                     &faces->pressed, &faces->gray, 0, objtest::ProgramModule());
        // The button gets its window here. Draw and Pixel use its handle, so they can't be called
        // earlier.
        fx->OpenHost();
        return b;
    }
    // Draws the button with the item state onto its window; the drawn face colour at p.
    void Draw(TCommandButton* b, UINT state) {
        TClientDC dc(b->GetHandle());
        // Stands in for the request Windows sends to the owner of an owner-drawn button. Unset
        // fields are zero, and itemState alone decides between the normal, pressed and disabled
        // picture.
        DRAWITEMSTRUCT di{};
        di.CtlType = ODT_BUTTON;
        di.itemAction = ODA_DRAWENTIRE;
        di.itemState = state;
        di.hwndItem = b->GetHandle();
        di.hDC = HDC(dc);
        di.rcItem = b->GetClientRect();
        b->DrawAndSelect(di);
    }
    COLORREF Pixel(TCommandButton* b, TPoint p) {
        return platform::harness::GetWindowPixel(b->GetHandle(), p.x, p.y);
    }

    objtest::TTestStrings strings{{{captionId, "Go"}}};
    std::int16_t savedEnable = TButtonStyle::enableCBBitmaps;
    // Made at once for the tests that build their buttons themselves; Make replaces it.
    std::unique_ptr<btntest::TControlsFixture> fx = std::make_unique<btntest::TControlsFixture>();
    std::unique_ptr<TFaces> faces;
};

TEST_F(CommandButton, WithoutCaptionTheFaceIsCentredAndFramedWhateverTheSetting) {
    // Both settings must give the same result, since a button without a caption has nothing else
    // to show.
    for (int enable : {0, 1}) {
        TButtonStyle::enableCBBitmaps = std::int16_t(enable);
        TCommandButton* b = Make(emptyId);
        ASSERT_FALSE(b->HasCaption());
        // Client 102 x 32; inner (4, 4, 98, 28); the 10 x 8 face at (4 + 42, 4 + 8).
        Draw(b, 0);
        // The inner area is 94 x 24, so the face starts at 4 + (94 - 10) / 2 = 46 and 4 + (24 - 8)
        // / 2 = 12. The frame lies 2 pixels outside it on each side: (44, 10, 58, 22).
        EXPECT_EQ(b->GetFocusRect(), TRect(46 - 2, 12 - 2, 56 + 2, 20 + 2)) << enable;
        EXPECT_EQ(Pixel(b, {46, 12}), RGB(255, 0, 0)) << enable;
        Draw(b, ODS_SELECTED);
        EXPECT_EQ(b->GetFocusRect(), TRect(45, 11, 59, 23)) << enable;
        // The pressed picture is drawn one pixel right and down, so its first pixel is (47, 13),
        // and the frame moves with it.
        EXPECT_EQ(Pixel(b, {47, 13}), RGB(0, 255, 0)) << enable;
        Draw(b, ODS_DISABLED);
        EXPECT_EQ(Pixel(b, {46, 12}), RGB(0, 0, 255)) << enable;
    }
}

TEST_F(CommandButton, CaptionIsCentredInTheSpaceBesideTheFaceWhenBitmapsAreShown) {
    const struct {
        int enable;
        int centreX;  // of the caption: inner left + (inner width + shown face width) / 2
        bool faceDrawn;
    } cases[] = {{0, 4 + 94 / 2, false}, {1, 4 + (94 + 10) / 2, true}};
    // Hidden pictures leave the whole inner width, with the centre at 4 + 47 = 51. A shown picture
    // takes 10 pixels on the left and moves the centre to 4 + 52 = 56.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enable);
        TButtonStyle::enableCBBitmaps = std::int16_t(c.enable);
        TCommandButton* b = Make(captionId);
        ASSERT_TRUE(b->HasCaption());
        Draw(b, 0);
        const TRect f = b->GetFocusRect();
        // The middle of the rectangle is computed in whole pixels, so an odd width can put it one
        // pixel off.
        EXPECT_NEAR((f.left + f.right) / 2, c.centreX, 1);
        // The picture stands at the inner left edge, x 4, and is centred vertically from y 12, so
        // this pixel is red exactly when it is drawn.
        EXPECT_EQ(Pixel(b, {4, 12}) == RGB(255, 0, 0), c.faceDrawn);
        // Pressed: the caption sinks by one pixel both ways.
        Draw(b, ODS_SELECTED);
        EXPECT_EQ(b->GetFocusRect(), f.OffsetBy(1, 1));
    }
}

TEST_F(CommandButton, FocusFrameSurroundsTheCaptionAndTogglesOnFocusChanges) {
    TCommandButton* b = Make(captionId);
    Draw(b, 0);
    // The rectangle is known without the focus too, which allows the same corner pixel to be
    // compared before and after the frame appears.
    const TRect f = b->GetFocusRect();
    const COLORREF before = Pixel(b, f.TopLeft());
    Draw(b, ODS_FOCUS);
    EXPECT_EQ(b->GetFocusRect(), f);
    const COLORREF framed = Pixel(b, f.TopLeft());
    EXPECT_NE(framed, before);
    TClientDC dc(b->GetHandle());
    DRAWITEMSTRUCT di{};
    di.itemAction = ODA_FOCUS;
    di.hDC = HDC(dc);
    di.rcItem = b->GetClientRect();
    // Both calls carry the same request with itemState 0, so the frame is switched by the call
    // itself: the first removes the one drawn above, the second brings it back.
    b->ODAFocus(di);
    EXPECT_EQ(Pixel(b, f.TopLeft()), before);
    b->ODAFocus(di);
    EXPECT_EQ(Pixel(b, f.TopLeft()), framed);
}

TEST_F(CommandButton, OwnedBitmapsAreLoadedFromTheModule) {
    // Uses the constructor that takes a bitmap id instead of picture pointers, and the fixture's
    // first host.
    auto* b = new TCommandButton(fx->host, 5, TRect(10, 10, 110, 40), captionId, captionId + 1, 0,
                                 objtest::ProgramModule());
    fx->OpenHost();
    EXPECT_TRUE(b->HasCaption());
    EXPECT_EQ(b->GetWindowText(), "Go");
}

TEST_F(CommandButton, StandardButtonsShareTheirRecordAndKeepItLoaded) {
    // An earlier test in the same process may have filled the static record; emptying it makes the
    // first button below do the loading.
    TRunButton::FreeBmps(TRunButton::bBmps);
    TObjWindow* host = fx->host;
    auto* a = new TRunButton(host, 5, TRect(10, 10, 90, 40));
    TBmp* face = TRunButton::bBmps.face;
    ASSERT_NE(face, nullptr);
    auto* b = new TRunButton(host, 6, TRect(10, 50, 90, 80));
    auto* calc = new TCalculateButton(host, 7, TRect(10, 90, 90, 120), 1);
    fx->OpenHost();
    // Still the pointer read after the first button, so the second one used the loaded picture and
    // did not load its own.
    EXPECT_EQ(TRunButton::bBmps.face, face);
    EXPECT_EQ(TRunButton::bBmps.faceId, 27108);
    EXPECT_EQ(TRunButton::bBmps.pressedId, 27109);
    EXPECT_EQ(face->GetSize(), TSize(20, 20));
    // Captions from the library, in code page 1251: "{&С}тарт" and "C{&ч}ет" (Latin C).
    EXPECT_EQ(a->GetWindowText(), "{&\xD1}\xF2\xE0\xF0\xF2");
    EXPECT_EQ(b->GetWindowText(), a->GetWindowText());
    EXPECT_EQ(calc->GetWindowText(), "C{&\xF7}\xE5\xF2");
    // Set by the last constructor argument, 1.
    EXPECT_TRUE(calc->IsDefPB);
    // Takes the host and its buttons down. The pictures must survive this, because later buttons
    // rely on the record.
    fx.reset();
    EXPECT_EQ(TRunButton::bBmps.face, face);
    EXPECT_NE(TRunButton::bBmps.gray, nullptr);
}

// Inherits the controls fixture, so host and log are its own members and one host serves the whole
// test.
class ActionButton : public ::testing::Test, public btntest::TControlsFixture {
  protected:
    TActionButton* Make() {
        auto* b = new TActionButton(host, 5, TRect(10, 10, 90, 40), captionId, captionId + 1, 0,
                                    objtest::ProgramModule());
        // 5 is the id the button was made with. The log is emptied after opening, so it holds just
        // what the test causes.
        Listen(5);
        OpenHost();
        log.clear();
        return b;
    }
    objtest::TTestStrings strings{{{captionId, "Hold"}}};
};

TEST_F(ActionButton, HoldingAndLettingGoAreReportedButTheClickIsNot) {
    TActionButton* b = Make();
    platform::harness::MouseDown(b->GetHandle(), {20, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(b->Get(), 1);
    platform::harness::MouseUp(b->GetHandle(), {20, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(b->Get(), 0);
    // A change gives a pair: the "bc" entry with id 5 and the new state, then the "ev" entry with
    // the value. Nothing follows the last pair, so the click that ends the press is not passed on.
    EXPECT_EQ(log, (TLog{"bc 5 1 1", "ev 2 = 1", "bc 5 0 1", "ev 1 = 0"}));
}

TEST_F(ActionButton, ADoubleClickHoldsOnceAndLetsGo) {
    // Owner-drawn: the second press is a double click notification, not a hold.
    TActionButton* b = Make();
    // The log is the same as for a single press, because the second press changes no state, and
    // the button ends up let go.
    platform::harness::DoubleClick(b->GetHandle(), {20, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(b->Get(), 0);
    EXPECT_EQ(log, (TLog{"bc 5 1 1", "ev 2 = 1", "bc 5 0 1", "ev 1 = 0"}));
}

TEST_F(ActionButton, SetInformsTheTreeOnlyAndIsRefusedWhenItCannotSet) {
    TActionButton* b = Make();
    b->Set(1);
    EXPECT_EQ(b->Get(), 1);
    b->Set(0);
    // No "bc" entries here: a change made by the program is told to the tree but not sent as a
    // button notification.
    EXPECT_EQ(log, (TLog{"ev 2 = 1", "ev 1 = 0"}));
    log.clear();
    b->EnableWindow(false);
    b->Set(1);
    b->EnableWindow(true);
    // The window is enabled again first, so this second refusal comes from the work state alone.
    // One check of Get() covers both attempts, as either would have left the value at 1.
    b->EnableWork(0);
    b->Set(1);
    EXPECT_EQ(b->Get(), 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
