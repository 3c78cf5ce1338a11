// Device context classes: what each one draws on, where its origin is, and what it gives back
// when it goes.
#include <gtest/gtest.h>

#include <cstring>

#include "owl_fixture.h"

namespace {

using owltest::OwlTest;
using platform::harness::GetScreenPixel;
using platform::harness::GetWindowPixel;
using DcTest = OwlTest;

const TColor kRed(255, 0, 0);
const TColor kGreen(0, 255, 0);
const TColor kBlue(0, 0, 255);

// A framed window: client and window origins differ.
class TFramed : public TWindow {
  public:
    TFramed() : TWindow(nullptr, "framed") {
        Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_BORDER | WS_VISIBLE;
        Attr.X = 100;
        Attr.Y = 100;
        Attr.W = 200;
        Attr.H = 150;
    }
};

TEST_F(DcTest, ABorrowedDcGetsItsObjectsBackAndStaysOpen) {
    TFramed w;
    w.Create();
    HDC hdc = ::GetDC(w.GetHandle());
    HGDIOBJ pen0 = ::GetCurrentObject(hdc, OBJ_PEN);
    HGDIOBJ brush0 = ::GetCurrentObject(hdc, OBJ_BRUSH);
    HGDIOBJ font0 = ::GetCurrentObject(hdc, OBJ_FONT);
    TPen pen(kRed);
    TPen pen2(kGreen);
    TBrush brush(kBlue);
    TFont font("Arial", 20);
    {
        TDC dc(hdc);
        dc.SelectObject(pen);
        dc.SelectObject(pen2);  // the first original is what comes back
        dc.SelectObject(brush);
        dc.SelectObject(font);
        EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), pen2.GetHandle());
        dc.RestorePen();
        EXPECT_EQ(::GetCurrentObject(hdc, OBJ_PEN), pen0);
        dc.SelectObject(pen);
        EXPECT_EQ(::GetCurrentObject(hdc, OBJ_BRUSH), brush.GetHandle());
    }
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_PEN), pen0);
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_BRUSH), brush0);
    EXPECT_EQ(::GetCurrentObject(hdc, OBJ_FONT), font0);
    // Still usable: the borrowed DC was not released.
    EXPECT_NE(::SetPixel(hdc, 1, 1, kRed), COLORREF(0xFFFFFFFF));
    EXPECT_EQ(GetWindowPixel(w.GetHandle(), 1, 1), COLORREF(kRed));
    ::ReleaseDC(w.GetHandle(), hdc);
}

TEST_F(DcTest, ClientWindowAndScreenDcsHaveTheirOwnOriginsAndClips) {
    TFramed w;
    w.Create();
    HWND h = w.GetHandle();
    TRect win = w.GetWindowRect();
    TPoint client(0, 0);
    w.ClientToScreen(client);
    ASSERT_NE(TPoint(win.left, win.top), client);  // a caption above the client area

    {
        TClientDC dc(h);
        dc.SetPixel(0, 0, kRed);
        dc.SetPixel(0, -1, kRed);  // above the client area: clipped away
    }
    EXPECT_EQ(GetScreenPixel(client.x, client.y), COLORREF(kRed));
    EXPECT_NE(GetScreenPixel(client.x, client.y - 1), COLORREF(kRed));

    {
        TWindowDC dc(h);
        dc.SetPixel(0, 0, kGreen);  // the window's own top-left corner, frame included
    }
    EXPECT_EQ(GetScreenPixel(win.left, win.top), COLORREF(kGreen));

    {
        TScreenDC dc;
        dc.FillRect(TRect(5, 5, 8, 8), TBrush(kBlue));  // anywhere, over windows or not
        dc.SetPixel(win.left + 3, win.top + 3, kBlue);
    }
    EXPECT_EQ(GetScreenPixel(6, 6), COLORREF(kBlue));
    EXPECT_EQ(GetScreenPixel(win.left + 3, win.top + 3), COLORREF(kBlue));
}

TEST_F(DcTest, AMemoryDcDrawsIntoItsBitmapAndGivesItBack) {
    owltest::TTopWindow w(0, 0, 50, 50);
    w.Create();
    TClientDC screen(w);
    TBitmap bitmap(screen, 10, 10);
    {
        TMemoryDC mem(screen);
        mem.SelectObject(bitmap);
        EXPECT_EQ(mem.GetPixel(3, 3), TColor::Black);  // a new bitmap starts black
        mem.FillRect(TRect(2, 2, 6, 6), TBrush(kGreen));
        screen.BitBlt(TRect(20, 20, 30, 30), mem, TPoint(0, 0));
    }
    EXPECT_EQ(GetWindowPixel(w.GetHandle(), 23, 23), COLORREF(kGreen));
    EXPECT_EQ(GetWindowPixel(w.GetHandle(), 21, 21), COLORREF(TColor::Black));
    // Deselected when the memory DC went: it can be selected into another one.
    TMemoryDC other;
    other.SelectObject(bitmap);
    EXPECT_EQ(other.GetCurrentObject(OBJ_BITMAP), bitmap.GetHandle());
    EXPECT_EQ(other.GetPixel(3, 3), kGreen);
}

TEST_F(DcTest, TextAndCoordinatesGoThroughToTheCore) {
    TScreenDC screen;
    TMemoryDC dc(screen);
    TBitmap bitmap(screen, 200, 60);  // a fresh memory DC would make it monochrome
    dc.SelectObject(bitmap);
    TFont font("Arial", -12);
    dc.SelectObject(font);
    const char* text = "Шкала";
    TSize whole = dc.GetTextExtent(text);
    EXPECT_EQ(whole, dc.GetTextExtent(text, int(std::strlen(text))));
    EXPECT_LT(dc.GetTextExtent(text, 2).cx, whole.cx);
    EXPECT_GT(whole.cy, 0);
    EXPECT_EQ(dc.GetTextFace(), "Arial");

    // DT_CALCRECT measures through the modifiable rectangle only.
    TRect measured(0, 0, 0, 0);
    dc.DrawText(text, -1, measured, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measured.Width(), whole.cx);
    const TRect fixed(0, 0, 100, 30);
    dc.SetTextColor(kRed);
    dc.SetBkMode(TRANSPARENT);
    EXPECT_GT(dc.DrawText(text, -1, fixed, DT_CALCRECT | DT_SINGLELINE), 0);  // draws
    bool anyRed = false;
    for (int y = 0; y < 30 && !anyRed; ++y) {
        for (int x = 0; x < whole.cx && !anyRed; ++x) {
            anyRed = dc.GetPixel(x, y).Red() > 128 && dc.GetPixel(x, y).Green() == 0;
        }
    }
    EXPECT_TRUE(anyRed);

    // Viewport origins: offset returns the old origin; SaveDC and RestoreDC bracket changes.
    TPoint old;
    dc.SetViewportOrg(TPoint(10, 20));
    dc.OffsetViewportOrg(TPoint(1, 2), &old);
    EXPECT_EQ(old, TPoint(10, 20));
    EXPECT_EQ(dc.GetViewportOrg(), TPoint(11, 22));
    int saved = dc.SaveDC();
    dc.SetViewportOrg(TPoint(0, 0));
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetViewportOrg(), TPoint(11, 22));
    dc.MoveTo(TPoint(3, 4));
    EXPECT_EQ(dc.GetCurrentPosition(), TPoint(3, 4));
    dc.SetViewportOrg(TPoint(0, 0));
    dc.IntersectClipRect(TRect(0, 0, 5, 5));
    EXPECT_EQ(dc.GetClipBox(), TRect(0, 0, 5, 5));
    EXPECT_FALSE(dc.PtVisible(TPoint(6, 6)));
}

TEST_F(DcTest, DcsOverMissingWindowsOrHandlesFailQuietly) {
    HWND stale;
    {
        owltest::TTopWindow w;
        w.Create();
        stale = w.GetHandle();
    }
    TClientDC client(stale);
    EXPECT_FALSE(client.IsOk());
    EXPECT_EQ(client.GetTextExtent("abc"), TSize(0, 0));
    TPaintDC paint(stale);
    EXPECT_FALSE(paint.IsOk());
    TDC none(nullptr);
    TPen pen(kRed);
    none.SelectObject(pen);
    none.TextOut(0, 0, nullptr);
    EXPECT_FALSE(none.IsOk());
}

}  // namespace
