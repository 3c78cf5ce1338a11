// Support for the button and switch tests: a host on the headless screen whose control changes
// and events are logged as text.
#pragma once

#include <memory>
#include <string>

#include "hostlink/control_change_listener.h"
#include "obj_test_support.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/rect_rgn.h"

namespace btntest {

using objtest::TLog;

// "bc <id> <value> <final>", "ic ..." for every report of the host.
class TChangeLog : public TControlChangeListener {
  public:
    explicit TChangeLog(TLog* log) : log(log) {}
    void CompleteProcess(TSimulationWindow*) override {}
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int id, short value, int final) override {
        Note("ic", id, value, final);
    }
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int id, int value, int final) override {
        Note("bc", id, value, final);
    }
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

  private:
    void Note(const char* kind, int id, int value, int final) {
        log->push_back(std::string(kind) + " " + std::to_string(id) + " " + std::to_string(value) +
                       " " + std::to_string(final));
    }
    TLog* log;
};

// A region that logs the events it receives: "ev <bits>" plus " = <value>" for an int payload.
class TEventProbe : public TRectRgn {
  public:
    TEventProbe(TObj* parent, TLog* log) : TRectRgn(parent, 999, TRect(0, 0, 1, 1)), log(log) {}
    void Show(TDC&) const override {}
    void RfLog(const TEvInfoBase* info) {
        std::string text = "ev " + std::to_string(info->GetEvent().Bits());
        if (info->PayloadType() == typeid(int)) {
            text += " = " + std::to_string(*static_cast<const TEvInfo<int>*>(info)->GetData());
        }
        log->push_back(text);
    }
    TLog* log;
};

// A host that logs its control changes and the events of one source id (any mask given).
class TControlsFixture : public objtest::THostFixture {
  public:
    TControlsFixture() : changes(&log) {
        host = new objtest::TTestHost(100, TSize(300, 200));
        host->controlChangeListener = &changes;
        probe = new TEventProbe(host, &log);
    }
    ~TControlsFixture() {
        frame.reset();
        if (!opened) {
            delete host;  // no frame took it
        }
        platform::harness::PumpUntilIdle();
    }
    TControlsFixture(const TControlsFixture&) = delete;
    TControlsFixture& operator=(const TControlsFixture&) = delete;

    // Before Open: events of sourceId that meet mask reach the log.
    void Listen(int sourceId, TEvent mask = TEvent::evDefault) {
        new TEvHandler<TEventProbe>(host, sourceId, mask, probe, &TEventProbe::RfLog);
    }
    void OpenHost() {
        Open(host);
        opened = true;
    }

    TLog log;
    TChangeLog changes;
    objtest::TTestHost* host = nullptr;
    TEventProbe* probe = nullptr;
    bool opened = false;
};

}  // namespace btntest
