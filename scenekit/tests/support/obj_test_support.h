// Support for the object tree tests: strings in the test program's module, a frame on the
// headless screen that holds hosts, a host built by the test, and objects that log their calls.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostlink/hint_receiver.h"
#include "owl/module.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "platform/resource_table.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/rect_rgn.h"
#include "platform/test_desktop.h"

namespace objtest {

// The test program's module.
inline TModule* ProgramModule() {
    static TModule module("scenekit_tests", GetModuleHandle(nullptr));
    return &module;
}

// String resources of the test program's module for as long as the object lives.
class TTestStrings {
  public:
    explicit TTestStrings(const std::map<int, std::string>& strings) {
        std::map<int, std::vector<unsigned char>> blocks;
        for (const auto& entry : strings) {
            blocks[entry.first / 16 + 1];
        }
        // Each block: 16 slots of a length byte and the bytes.
        for (auto& [blockId, block] : blocks) {
            for (int slot = 0; slot < 16; ++slot) {
                auto it = strings.find((blockId - 1) * 16 + slot);
                const std::string text = it == strings.end() ? std::string() : it->second;
                block.push_back(static_cast<unsigned char>(text.size()));
                block.insert(block.end(), text.begin(), text.end());
            }
            data.push_back(block);
            entries.push_back({nullptr, 6, nullptr, std::uint16_t(blockId), nullptr, 0});
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i].data = data[i].data();
            entries[i].size = std::uint32_t(data[i].size());
        }
        table = {platform::resources::kResourceTableFormat, entries.data(),
                 std::uint32_t(entries.size())};
        platform::resources::RegisterResourceTable(&anchor, &table);
    }
    ~TTestStrings() { platform::resources::UnregisterResourceTable(&table); }
    TTestStrings(const TTestStrings&) = delete;
    TTestStrings& operator=(const TTestStrings&) = delete;

  private:
    static inline int anchor = 0;
    std::vector<std::vector<unsigned char>> data;
    std::vector<platform::resources::ResourceEntry> entries;
    platform::resources::ResourceTable table{};
};

// A shared log of what the objects of a test were called for.
using TLog = std::vector<std::string>;

// A rectangle region that logs its hooks, steps and mouse calls as "<name>.<what>".
class TProbeRgn : public TRectRgn {
  public:
    TProbeRgn(TObj* parent, int id, const TRect& rect, std::string name, TLog* log)
        : TRectRgn(parent, id, rect), name(std::move(name)), log(log) {}

    void Show(TDC& dc) const override {
        ++shows;
        if (fill) {
            dc.FillRect(rect, TBrush(*fill));
        }
    }
    void ChangeAppearance() override { Note("change"); }
    void OnAppearance() override { Note("appear"); }
    void OnDisappearance() override { Note("disappear"); }
    void MouseDown(const TPoint& p) override {
        Note("down");
        lastPoint = p;
        TRectRgn::MouseDown(p);
    }
    void RfNote(const TEvInfoBase* info) {
        Note("rf" + std::to_string(info ? info->GetEvent().Bits() : 0));
    }

    void Note(const std::string& what) const {
        if (log) {
            log->push_back(name + "." + what);
        }
    }

    std::string name;
    TLog* log;
    mutable int shows = 0;
    const TColor* fill = nullptr;
    TPoint lastPoint;
};

// A host built by the test: the window class is the library's, the module the test program's.
class TTestHost : public THostWindow {
  public:
    explicit TTestHost(int id = 100, TSize size = TSize(300, 200))
        : THostWindow(id, size, ProgramModule()) {}
};

// Records what a simulation window sends to its hint receiver.
class THintLog : public THintReceiver {
  public:
    void PrintHint(const char* text) override { hints.emplace_back(text ? text : ""); }
    void ActivateExtendedHint(int id, TSimulationWindow*) override { extended.push_back(id); }

    std::vector<std::string> hints;
    std::vector<int> extended;
};

// A headless screen with a borderless frame at the screen's top-left that owns the hosts.
class THostFixture {
  public:
    THostFixture() { frame = platform::harness::OpenTestFrame(600, 500); }
    ~THostFixture() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }
    THostFixture(const THostFixture&) = delete;
    THostFixture& operator=(const THostFixture&) = delete;

    // The frame takes the host and creates its window.
    template <class Host>
    Host* Open(Host* host) {
        host->hintReceiver = &hintLog;
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        return host;
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    THintLog hintLog;
};

}  // namespace objtest
