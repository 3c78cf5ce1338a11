// Support for the mouse region tests: a host on the headless screen whose point-control
// reports and events are recorded, a filled block to drag, mouse input in the host's client
// coordinates and the cursors the regions show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlink/control_change_listener.h"
#include "hostlink/cursors.h"
#include "obj_test_support.h"
#include "owl/module.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/mouse_rgn.h"

namespace mousetest {

namespace h = platform::harness;

// PCChanged calls as the hosting program hears them.
class TPCLog : public TControlChangeListener {
  public:
    struct TEntry {
        int id;
        TPoint point;
        int final;
        bool operator==(const TEntry&) const = default;
    };
    void PCChanged(TSimulationWindow*, int id, const TPoint& value, int final) override {
        entries.push_back({id, value, final});
    }
    void CompleteProcess(TSimulationWindow*) override {}
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

    std::vector<TEntry> entries;
};

inline void PrintTo(const TPCLog::TEntry& e, std::ostream* os) {
    *os << "{" << e.id << " (" << e.point.x << ", " << e.point.y << ") " << e.final << "}";
}

// Events with a point payload, as a response function bound to a source id receives them.
class TEventLog {
  public:
    struct TEntry {
        std::uint32_t event;
        TPoint point;
        int sourceId;
        bool operator==(const TEntry&) const = default;
    };
    void RfPoint(const TEvInfoBase* info) {
        if (const auto* i = EvInfoCast<TPoint>(info, "test", 0)) {
            entries.push_back({info->GetEvent().Bits(), *i->GetData(), info->GetSource()->GetId()});
        }
    }

    std::vector<TEntry> entries;
};

inline void PrintTo(const TEventLog::TEntry& e, std::ostream* os) {
    *os << "{ev " << e.event << " (" << e.point.x << ", " << e.point.y << ") from " << e.sourceId
        << "}";
}

constexpr std::uint32_t kChoice = 2;
constexpr std::uint32_t kSet = 1;

// A filled square region to drag.
class TBlock : public TRectRgn {
  public:
    TBlock(TObj* parent, int id, const TPoint& at, int size = 10)
        : TRectRgn(parent, id, at, TRect(0, 0, size, size)) {}
    void Show(TDC& dc) const override { dc.FillRect(rect, TBrush(TColor(0, 160, 0))); }
};

class MouseFixture : public ::testing::Test {
  protected:
    MouseFixture() { host = new objtest::TTestHost(100, TSize(300, 200)); }
    ~MouseFixture() override { EXPECT_EQ(::GetCapture(), nullptr) << "a test left a capture"; }

    // Records the point events of every object with the id.
    void Listen(int id) {
        new TEvHandler<TEventLog>(host, id, TEvent::evDefault, &events, &TEventLog::RfPoint);
    }
    void Open() {
        host->controlChangeListener = &reports;
        fx.Open(host);
    }

    // Mouse input at client points of the host, each pumped through. A press or a release
    // moves the mouse to its point first, as the desktop does.
    void Move(const TPoint& p) {
        h::MouseMove(*host, p);
        h::PumpUntilIdle();
    }
    void Down(const TPoint& p, h::Button b = h::Button::Left) {
        h::MouseDown(*host, p, b);
        h::PumpUntilIdle();
    }
    void Up(const TPoint& p, h::Button b = h::Button::Left) {
        h::MouseUp(*host, p, b);
        h::PumpUntilIdle();
    }
    // Presses at from, moves through the points and releases at the last one.
    void Drag(const TPoint& from, const std::vector<TPoint>& through) {
        Down(from);
        for (std::size_t i = 0; i + 1 < through.size(); ++i) {
            Move(through[i]);
        }
        Up(through.empty() ? from : through.back());
    }

    static HCURSOR Shown() { return h::ShownCursor(); }
    static HCURSOR Cursor(int id) { return GetCursorsModule()->LoadCursor(id); }
    static HCURSOR Arrow() { return ::LoadCursor(nullptr, IDC_ARROW); }

    objtest::THostFixture fx;
    objtest::TTestHost* host;
    TPCLog reports;
    TEventLog events;
};

}  // namespace mousetest
