// TSaveRestore on the headless screen: the saved background comes back pixel for pixel, parts
// are saved to and restored from the bitmap's top-left, a moved region restores at its new or
// its old place, event links drive it, and a buffered window copies what it restored.
#include <gtest/gtest.h>

#include <memory>

#include "obj_test_support.h"
#include "owl/dc.h"
#include "platform/msgbox_script.h"
#include "scenekit/buf_window.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/save_restore.h"

namespace {

namespace h = platform::harness;
using objtest::TProbeRgn;
using objtest::TTestHost;

const TColor kScribble(255, 0, 0);

// A colour of its own for every pixel of the background.
TColor Pattern(int x, int y) {
    return TColor((x * 7) & 255, (y * 11) & 255, (x * y + 40) & 255);
}

class TPatternRgn : public TRectRgn {
  public:
    using TRectRgn::TRectRgn;
    void Show(TDC& dc) const override {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                dc.SetPixel(x, y, Pattern(x, y));
            }
        }
    }
};

// Fills a rectangle of an object's coordinates outside a pass and reports it.
void Scribble(const TObj* obj, const TRect& r) {
    TObj::TObjDC dc(obj);
    dc.FillRect(r, TBrush(kScribble));
    obj->AddUpdatedRect(dc, r);
}

class SaveRestore : public ::testing::Test {
  protected:
    // A host with the pattern under a region at (30, 20), 16 x 12; the first paint saves.
    void Build(TObjWindow* (*makeWindow)(TTestHost*) = nullptr) {
        host = new TTestHost(100, TSize(200, 150));
        window = makeWindow ? makeWindow(host) : host;
        new TPatternRgn(window, 1, TRect(0, 0, 120, 100));
        sr = new TSaveRestore(window, 2, TPoint(30, 20), TRect(0, 0, 16, 12));
        source = new TProbeRgn(window, 7, TRect(0, 0, 0, 0), "source", nullptr);
    }
    void Open() { fx.Open(host); }
    TColor Screen(int x, int y) const { return TColor(h::GetWindowPixel(*window, x, y)); }
    // Counts the pixels of a rectangle (window coordinates) that differ from the expectation.
    template <class F>
    int Mismatches(const TRect& r, F expected) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                n += Screen(x, y) != expected(x, y);
            }
        }
        return n;
    }
    int NotPattern(const TRect& r) const { return Mismatches(r, Pattern); }
    int NotScribble(const TRect& r) const {
        return Mismatches(r, [](int, int) { return kScribble; });
    }

    objtest::THostFixture fx;
    TTestHost* host = nullptr;
    TObjWindow* window = nullptr;
    TSaveRestore* sr = nullptr;
    TProbeRgn* source = nullptr;
};

TEST_F(SaveRestore, ShowSavesAndRestoreBringsTheBackgroundBackExactly) {
    Build();
    Open();
    EXPECT_EQ(sr->GetSavedPosition(), TPoint(30, 20));
    Scribble(sr, TRect(-5, -5, 25, 20));
    ASSERT_EQ(NotScribble(TRect(25, 15, 55, 40)), 0);
    sr->RfRestore(&TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(NotPattern(TRect(30, 20, 46, 32)), 0);
    // Only the rectangle: the scribble around it stays.
    EXPECT_EQ(NotScribble(TRect(25, 15, 30, 40)), 0);
    EXPECT_EQ(NotScribble(TRect(46, 15, 55, 40)), 0);
    EXPECT_EQ(NotScribble(TRect(30, 32, 46, 40)), 0);
}

TEST_F(SaveRestore, TheRectangleFormPutsTheReferencePointAtItsTopLeft) {
    host = new TTestHost(100, TSize(200, 150));
    window = host;
    new TPatternRgn(host, 1, TRect(0, 0, 120, 100));
    sr = new TSaveRestore(host, 2, TRect(30, 20, 46, 32));
    EXPECT_EQ(sr->refPoint, TPoint(30, 20));
    EXPECT_EQ(sr->GetRect(), TRect(0, 0, 16, 12));
    Open();
    Scribble(sr, sr->GetRect());
    sr->RfRestore(&TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(NotPattern(TRect(30, 20, 46, 32)), 0);
}

TEST_F(SaveRestore, PartsGoToAndComeFromTheBitmapsTopLeft) {
    Build();
    Open();
    // The same part saved and restored: exactly its pixels.
    const TRect part(4, 3, 10, 8);
    {
        TObj::TObjDC dc(sr);
        sr->SavePart(dc, part);
    }
    Scribble(sr, sr->GetRect());
    {
        TObj::TObjDC dc(sr);
        sr->RestorePart(dc, part);
    }
    EXPECT_EQ(NotPattern(TRect(34, 23, 40, 28)), 0);
    EXPECT_EQ(NotScribble(TRect(30, 20, 34, 32)), 0);

    // After a whole Save, a part away from the top-left gets the rectangle's top-left pixels.
    Scribble(sr, sr->GetRect());
    host->ShowAll();  // the pattern again, and the region saves it
    Scribble(sr, sr->GetRect());
    const TRect lower(8, 6, 14, 10);
    {
        TObj::TObjDC dc(sr);
        sr->RestorePart(dc, lower);
    }
    EXPECT_EQ(Mismatches(TRect(38, 26, 44, 30), [](int x, int y) { return Pattern(x - 8, y - 6); }),
              0);
    EXPECT_EQ(NotScribble(TRect(30, 20, 38, 26)), 0);
}

TEST_F(SaveRestore, AMovedRegionRestoresAtItsNewPlaceOrSmartlyAtTheOldOne) {
    Build();
    new TEvHandler<TSaveRestore>(host, 7, TEvent::evSet, sr, &TSaveRestore::RfRestore);
    new TEvHandler<TSaveRestore>(host, 7, TEvent::evChoice, sr, &TSaveRestore::RfSmartRestore);
    Open();
    sr->refPoint = TPoint(50, 20);
    Scribble(host, TRect(25, 15, 75, 40));

    source->RaiseEvent(TEvent::evSet, TEvInfoBase::defaultEvInfo);
    // At the new place, the picture saved at the old one.
    EXPECT_EQ(Mismatches(TRect(50, 20, 66, 32), [](int x, int y) { return Pattern(x - 20, y); }),
              0);
    EXPECT_EQ(NotScribble(TRect(30, 20, 50, 32)), 0);

    source->RaiseEvent(TEvent::evChoice, TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(NotPattern(TRect(30, 20, 46, 32)), 0);
    // The region itself stays where it was moved to.
    EXPECT_EQ(sr->refPoint, TPoint(50, 20));
    EXPECT_EQ(sr->GetSavedPosition(), TPoint(30, 20));
}

TEST_F(SaveRestore, SetRectKeepsThePictureOnlyForTheSameSize) {
    Build();
    Open();
    const TColor savedTopLeft = Pattern(30, 20);
    const TRect moved(2, 2, 18, 14);
    sr->RfSetRect(std::make_unique<TEvInfo<TRect>>(&moved).get());
    EXPECT_EQ(sr->GetRect(), TRect(2, 2, 18, 14));
    Scribble(sr, TRect(0, 0, 20, 16));
    sr->RfRestore(&TEvInfoBase::defaultEvInfo);
    EXPECT_EQ(Mismatches(TRect(32, 22, 48, 34), [](int x, int y) { return Pattern(x - 2, y - 2); }),
              0);

    const TRect bigger(0, 0, 20, 16);
    sr->RfSetRect(std::make_unique<TEvInfo<TRect>>(&bigger).get());
    EXPECT_EQ(sr->GetRect(), bigger);
    Scribble(sr, bigger);
    sr->RfRestore(&TEvInfoBase::defaultEvInfo);
    EXPECT_NE(Screen(30, 20), savedTopLeft);  // a new, empty picture of the new size
    EXPECT_NE(Screen(49, 35), kScribble);     // covering the whole new rectangle
}

TEST_F(SaveRestore, ABufferedWindowCopiesWhatWasRestoredAndNoMore) {
    Build([](TTestHost* host) -> TObjWindow* {
        return new TBufWindow(host, 20, TRect(0, 0, 120, 100), TPoint(0, 0));
    });
    auto* buf = static_cast<TBufWindow*>(window);
    Open();
    Scribble(sr, TRect(-4, -4, 24, 20));
    ASSERT_EQ(NotScribble(TRect(26, 16, 54, 40)), 0);
    {
        TObj::TObjDC dc(sr);
        // A part beyond the bitmap restores and reports only what the bitmap holds.
        sr->RestorePart(dc, TRect(6, 4, 40, 40));
        ASSERT_EQ(buf->GetUpdatedRectCount(), 1);
        EXPECT_EQ(buf->GetUpdatedRect(0), TRect(36, 24, 52, 36));
    }
    EXPECT_EQ(Mismatches(TRect(36, 24, 52, 36), [](int x, int y) { return Pattern(x - 6, y - 4); }),
              0);
    EXPECT_EQ(NotScribble(TRect(52, 16, 54, 40)), 0);
    EXPECT_EQ(NotScribble(TRect(26, 36, 54, 40)), 0);
    EXPECT_EQ(NotScribble(TRect(26, 16, 36, 40)), 0);
}

TEST_F(SaveRestore, AResponseWithTheWrongPayloadAsksAndChangesNothing) {
    Build();
    Open();
    platform::msgbox::Reset();
    platform::msgbox::QueueAnswers({IDNO, IDNO});
    const int value = 5;
    const TEvInfo<int> wrong(&value);
    sr->RfSetRect(&wrong);
    h::PumpUntilIdle();  // the repaint where the box stood
    Scribble(sr, sr->GetRect());
    sr->RfRestorePart(&TEvInfoBase::defaultEvInfo);
    const auto& boxes = platform::msgbox::ShownBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind("Response function gets wrong event info in SAVEREST ", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(boxes[0].answer, IDNO);
    EXPECT_EQ(sr->GetRect(), TRect(0, 0, 16, 12));
    EXPECT_EQ(NotScribble(TRect(30, 20, 46, 32)), 0);
    platform::msgbox::Reset();
}

}  // namespace
