// Object windows on the headless screen: the shared DC and its origin, drawing outside a pass,
// the savers, mouse messages into the tree, and the window class.
#include <gtest/gtest.h>

#include <string>

#include "obj_test_support.h"
#include "owl/dc.h"
#include "scenekit/buf_window.h"
#include "scenekit/empty_obj.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/filled_window_shadow.h"
#include "scenekit/mouse_keys.h"
#include "scenekit/savers.h"

namespace {

using objtest::TLog;
using objtest::TProbeRgn;
using objtest::TTestHost;

const TColor red(255, 0, 0);
const TColor green(0, 255, 0);
const TColor blue(0, 0, 255);

// An object window that counts how often its DC is opened.
class TCountingWindow : public TObjWindow {
  public:
    using TObjWindow::TObjWindow;
    void OpenDC() override {
        ++opened;
        TObjWindow::OpenDC();
    }
    int opened = 0;
};

// A region that asks, while drawing, where the origin is and opens nested DCs on its children.
class TOriginProbe : public TRectRgn {
  public:
    TOriginProbe(TObj* parent, const TRect& rect) : TRectRgn(parent, 1, rect) {}
    void Show(TDC& dc) const override { seen.push_back(dc.GetViewportOrg()); }
    mutable std::vector<TPoint> seen;
};

class Windows : public ::testing::Test {
  protected:
    objtest::THostFixture fx;
    objtest::TTestStrings strings{{{100, "host hint"}, {30, "window hint"}, {31, "inside"}}};
};

TEST_F(Windows, ObjectsShareOneDCAndNestedUsersLeaveTheOriginWhereItWas) {
    auto* host = new TTestHost();
    auto* win = new TCountingWindow(host, 30, TRect(50, 60, 250, 160), TPoint(7, 3));
    auto* a = new TOriginProbe(win, TRect(10, 20, 30, 40));
    auto* b = new TOriginProbe(a, TRect(5, 6, 8, 9));
    fx.Open(host);
    win->opened = 0;
    b->seen.clear();
    {
        TObj::TObjDCPtr outer(a);
        EXPECT_EQ(outer->GetViewportOrg(), TPoint(17, 23));
        {
            TObj::TObjDCPtr inner(b);
            EXPECT_EQ(&*inner, &*outer);
            EXPECT_EQ(inner->GetViewportOrg(), TPoint(22, 29));
            EXPECT_EQ(win->GetDCUseCount(), 2);
        }
        EXPECT_EQ(outer->GetViewportOrg(), TPoint(17, 23));
        a->ShowAll(*outer);
        EXPECT_EQ(outer->GetViewportOrg(), TPoint(17, 23));
    }
    EXPECT_EQ(win->opened, 1);
    EXPECT_EQ(win->GetDCUseCount(), 0);
    EXPECT_EQ(win->GetCurrentDC(), nullptr);
    ASSERT_EQ(b->seen.size(), 1u);
    EXPECT_EQ(b->seen.back(), TPoint(22, 29));
    EXPECT_EQ(b->GetAbsRefPoint(), TPoint(22, 29));
}

TEST_F(Windows, AStepOpensEachWindowsDCOnce) {
    auto* host = new TTestHost();
    auto* win = new TCountingWindow(host, 30, TRect(0, 0, 100, 100), TPoint(0, 0));
    for (int i = 0; i < 5; ++i) {
        auto* r = new TOriginProbe(win, TRect(i, i, i + 5, i + 5));
        r->SetUpdateMode(TMode::modeAll);
    }
    fx.Open(host);
    win->opened = 0;
    host->DoStep(1);
    EXPECT_EQ(win->opened, 1);
    for (TRgn* r : win->GetChildren()) {
        EXPECT_EQ(static_cast<TOriginProbe*>(r)->seen.back(), r->refPoint);
    }
}

TEST_F(Windows, DrawingOutsideAPassLandsAtTheObject) {
    auto* host = new TTestHost();
    auto* win = new TObjWindow(host, 30, TRect(50, 60, 250, 160), TPoint(7, 3));
    win->SetBkColor(TColor(0, 0, 0));
    auto* a = new TOriginProbe(win, TRect(10, 20, 30, 40));
    fx.Open(host);
    const TPen pen(green);
    {
        TObj::TObjDC dc(a);
        dc.SetPixel(1, 2, red);
        dc.SelectObject(pen);
        dc.MoveTo(0, 5);
        dc.LineTo(3, 5);
    }
    EXPECT_EQ(win->GetCurrentDC(), nullptr);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*win, 7 + 10 + 1, 3 + 20 + 2)), red);
    EXPECT_EQ(TColor(platform::harness::GetScreenPixel(50 + 18, 60 + 25)), red);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*win, 17 + 2, 23 + 5)), green);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*win, 17 + 3, 23 + 5)), TColor(0, 0, 0));
}

TEST_F(Windows, ShowAllDrawsWorkingChildrenAtTheirPlaces) {
    auto* host = new TTestHost();
    host->SetBkColor(TColor(0, 0, 0));
    auto* a = new TProbeRgn(host, 1, TRect(10, 10, 20, 20), "a", nullptr);
    auto* b = new TProbeRgn(a, 2, TRect(2, 3, 4, 5), "b", nullptr);
    auto* off = new TProbeRgn(host, 3, TRect(40, 40, 50, 50), "off", nullptr);
    a->fill = &red;
    b->fill = &blue;
    off->fill = &green;
    fx.Open(host);
    off->EnableWork(0);
    host->ShowAll();
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*host, 10, 10)), red);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*host, 12, 13)), blue);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*host, 13, 14)), blue);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*host, 14, 15)), red);
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*host, 45, 45)), TColor(0, 0, 0));
}

TEST_F(Windows, SaversPutTheStateBack) {
    TScreenDC dc;
    const HGDIOBJ pen = dc.GetCurrentObject(OBJ_PEN);
    const HGDIOBJ brush = dc.GetCurrentObject(OBJ_BRUSH);
    const HGDIOBJ font = dc.GetCurrentObject(OBJ_FONT);
    const TPoint origin = dc.GetViewportOrg();
    TPen otherPen(red);
    TBrush otherBrush(red);
    TFont otherFont("Arial", 12);
    {
        TPenSaver p(dc);
        TBrushSaver b(dc);
        TFontSaver f(dc);
        TRefPointSaver o(dc);
        ::SelectObject(dc, otherPen);
        ::SelectObject(dc, otherBrush);
        ::SelectObject(dc, otherFont);
        dc.SetViewportOrg(TPoint(40, 50));
        EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), otherPen.GetHandle());
    }
    EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), pen);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_BRUSH), brush);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), font);
    EXPECT_EQ(dc.GetViewportOrg(), origin);
}

TEST_F(Windows, MouseMessagesReachTheTreeInObjectCoordinates) {
    TLog log;
    auto* host = new TTestHost();
    auto* win = new TObjWindow(host, 30, TRect(50, 60, 250, 160), TPoint(7, 3));
    auto* r = new TProbeRgn(win, 31, TRect(10, 20, 30, 40), "r", &log);
    fx.Open(host);
    platform::harness::MouseMove(*win, TPoint(7 + 15, 3 + 25));
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(TObjWindow::underMouse, win);
    ASSERT_FALSE(fx.hintLog.hints.empty());
    EXPECT_EQ(fx.hintLog.hints.back(), "inside");
    platform::harness::MouseMove(*win, TPoint(150, 80));
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(fx.hintLog.hints.back(), "window hint");

    platform::harness::Click(*win, TPoint(7 + 15, 3 + 25), platform::harness::Button::Right);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(log, TLog{"r.down"});
    EXPECT_EQ(r->lastPoint, TPoint(5, 5));
    EXPECT_EQ(fx.hintLog.extended, std::vector<int>{31});
    EXPECT_EQ(TMouseKeys::mask & MK_RBUTTON, 0);  // the release's flags
}

TEST_F(Windows, HintsFollowAnObjectMovingUnderARestingMouse) {
    auto* host = new TTestHost();
    auto* win = new TObjWindow(host, 30, TRect(0, 0, 200, 100), TPoint(0, 0));
    auto* r = new TProbeRgn(win, 31, TRect(0, 0, 10, 10), "r", nullptr);
    fx.Open(host);
    platform::harness::MouseMove(*win, TPoint(50, 50));
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(fx.hintLog.hints.back(), "window hint");
    r->refPoint = TPoint(45, 45);
    host->DoStep(1);
    EXPECT_EQ(fx.hintLog.hints.back(), "inside");
}

TEST_F(Windows, ClosingTheWindowUnderTheMouseLeavesNoDanglingPointer) {
    auto* host = new TTestHost();
    auto* win = new TObjWindow(host, 30, TRect(0, 0, 200, 100), TPoint(0, 0));
    fx.Open(host);
    platform::harness::MouseMove(*win, TPoint(50, 50));
    platform::harness::PumpUntilIdle();
    ASSERT_EQ(TObjWindow::underMouse, win);
    win->ShutDownWindow();
    EXPECT_EQ(TObjWindow::underMouse, nullptr);
    EXPECT_TRUE(host->GetChildWindows().empty());
    const auto hints = fx.hintLog.hints.size();
    host->DoStep(1);
    EXPECT_EQ(fx.hintLog.hints.size(), hints);
}

TEST_F(Windows, WindowShadowsStandForTheChildWindow) {
    auto* host = new TTestHost();
    host->refPoint = TPoint(0, 0);
    auto* win = new TObjWindow(host, 30, TRect(50, 60, 250, 160), TPoint(7, 3));
    auto* shadow = new THintRgn(win);
    auto* filled = new TFilledWindowShadow(win, blue);
    fx.Open(host);
    EXPECT_EQ(shadow->GetParent(), host);
    EXPECT_EQ(shadow->GetId(), 30);
    EXPECT_EQ(shadow->GetRect(), TRect(50, 60, 250, 160));
    EXPECT_TRUE(shadow->Contains(TPoint(50, 60)));
    EXPECT_FALSE(shadow->Contains(TPoint(250, 60)));
    EXPECT_EQ(filled->GetRoughRect(), TRect(50, 60, 250, 160));
    win->EnableWork(0);
    EXPECT_FALSE(shadow->Contains(TPoint(60, 70)));
    EXPECT_TRUE(filled->Contains(TPoint(60, 70)));
    EXPECT_FALSE(win->IsWindowVisible());
    // The host's own area under the hidden window shows the fill.
    host->ShowAll();
    EXPECT_EQ(TColor(platform::harness::GetWindowPixel(*host, 60, 70)), blue);
}

TEST_F(Windows, ChildControlsArePaintedOnTheWindowsColour) {
    auto* host = new TTestHost();
    auto* win = new TObjWindow(host, 30, TRect(0, 0, 100, 100), TPoint());
    auto* child = new TObjWindow(win, 31, TRect(0, 0, 10, 10), TPoint());
    win->SetBkColor(TColor(10, 20, 30));
    fx.Open(host);
    HDC dc = ::GetDC(*child);
    const LRESULT brush = ::SendMessage(*win, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc),
                                        reinterpret_cast<LPARAM>(child->GetHandle()));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), HBRUSH(win->GetBkBrush()));
    EXPECT_EQ(TColor(::GetBkColor(dc)), TColor(10, 20, 30));
    ::ReleaseDC(*child, dc);
}

TEST_F(Windows, OneWindowClassForTheProcess) {
    auto* first = new TTestHost(100);
    auto* win = new TObjWindow(first, 30, TRect(0, 0, 10, 10), TPoint());
    fx.Open(first);
    char name[64] = {};
    ::GetClassName(*win, name, sizeof name);
    EXPECT_STREQ(name, "TObjWindow");
    ::GetClassName(*first, name, sizeof name);
    EXPECT_STREQ(name, "TObjWindow");
    WNDCLASS wc{};
    ASSERT_TRUE(::GetClassInfo(nullptr, "TObjWindow", &wc));
    EXPECT_EQ(wc.hbrBackground, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
    // A second host of another module reuses the class.
    auto* second = new TTestHost(101);
    auto* other = new TBufWindow(second, 30, TRect(0, 0, 10, 10), TPoint());
    fx.Open(second);
    ASSERT_TRUE(other->GetHandle());
    ::GetClassName(*other, name, sizeof name);
    EXPECT_STREQ(name, "TObjWindow");
}

}  // namespace
