// Probe controls for the control framework tests: each records its hooks and looks in a log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "owl/window.h"
#include "platform/harness.h"
#include "scenekit/ctls_container_external.h"
#include "scenekit/ctls_container_internal.h"
#include "scenekit/line_ctl.h"
#include "platform/test_desktop.h"

namespace ctltest {

using TLog = std::vector<std::string>;

// A line control on range (0, 10) that logs its hooks, looks and drawing.
class TProbeLine : public TLineCtl {
  public:
    TProbeLine(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect, int pos, TLog& log,
               std::string name = "line")
        : TLineCtl(parent, ecc, rect, pos), log(log), name(std::move(name)) {}

    TRange<int> GetPosRange() const override { return range; }
    void Draw(TDC&, int c) override { Add("draw " + std::to_string(c)); }
    void EventMove() override { Add("move " + std::to_string(position)); }
    void EventStop() override { Add("stop " + std::to_string(position)); }
    void MouseButtonDown(const TPoint& p) override {
        Add("down " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void MouseButtonUp(const TPoint& p) override {
        Add("up " + std::to_string(p.x) + "," + std::to_string(p.y));
        TLineCtl::MouseButtonUp(p);
    }
    void MouseMove(const TPoint& p) override {
        Add("drag " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void PaintBackground(TDC&) override { Add("background"); }
    void ShowEnabled(TDC&) override { Add("enabled"); }
    void ShowDisabled(TDC&) override { Add("disabled"); }
    void ShowFocused(TDC&) override { Add("focused"); }
    void ShowHidden(TDC&) override { Add("hidden"); }

    void Add(const std::string& s) { log.push_back(name + ": " + s); }

    TRange<int> range{0, 10};
    TLog& log;
    std::string name;
};

// A group that adds its controls when it is set up.
class TProbeGroup : public TExternalCtlsContainer {
  public:
    TProbeGroup(TWindow* parent, const TRect& rect) : TExternalCtlsContainer(parent, rect) {}
    void SetupWindow() override {
        for (TCtlBase* c : pending) {
            AddItem(c);
        }
        pending.clear();
        TExternalCtlsContainer::SetupWindow();
    }
    std::vector<TCtlBase*> pending;
};

// A nested group of its own.
class TProbeInner : public TInternalCtlsContainer {
  public:
    using TInternalCtlsContainer::TInternalCtlsContainer;
    void SetupWindow() override {
        for (TCtlBase* c : pending) {
            AddItem(c);
        }
        pending.clear();
        TInternalCtlsContainer::SetupWindow();
    }
    std::vector<TCtlBase*> pending;
};

// A headless screen with a top-level frame to put groups in.
class TCtlFixture {
  public:
    TCtlFixture() {
        frame = platform::harness::OpenTestFrame(400, 300);
        ::SetCaretBlinkTime(500);
    }
    ~TCtlFixture() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }
    TCtlFixture(const TCtlFixture&) = delete;
    TCtlFixture& operator=(const TCtlFixture&) = delete;

    // A group with one probe line, created and pumped; the log starts empty.
    TProbeLine* OneLine(int pos = 3, DWORD extraStyle = 0) {
        group = new TProbeGroup(frame.get(), TRect(10, 10, 210, 40));
        group->Attr.Style |= extraStyle;
        auto* line = new TProbeLine(group, group, TRect(0, 0, 200, 30), pos, log);
        group->pending.push_back(line);
        group->Create();
        platform::harness::PumpUntilIdle();
        log.clear();
        return line;
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    TProbeGroup* group = nullptr;
    TLog log;
};

}  // namespace ctltest
