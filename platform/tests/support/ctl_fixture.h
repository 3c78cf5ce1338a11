// A fixture for the dialog and control tests: a headless session, a parent window that logs
// what controls send it (notifications, owner-draw requests, colour requests), a pump that runs
// messages through a dialog's keyboard interface, and dialog templates built in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/msgbox_script.h"
#include "win/windows.h"

namespace ctltest {

// One message as the parent saw it; the owner-draw records are copied (they live only during the
// message).
struct Logged {
    HWND hwnd = nullptr;
    UINT msg = 0;
    WPARAM wp = 0;
    LPARAM lp = 0;
    UINT ctlType = 0, ctlId = 0, itemId = 0, action = 0, state = 0;
    HWND item = nullptr;
    RECT rc{};
    ULONG_PTR data = 0;
};

inline std::vector<Logged>& Log() {
    static std::vector<Logged> log;
    return log;
}

// Answers a message of the parent instead of the default when it returns a value.
using Hook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
inline Hook& TheHook() {
    static Hook hook;
    return hook;
}

// Heights that WM_MEASUREITEM answers, by item data (default 20).
inline std::map<ULONG_PTR, UINT>& Heights() {
    static std::map<ULONG_PTR, UINT> h;
    return h;
}

inline LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Logged l{h, msg, wp, lp};
    switch (msg) {
        case WM_DRAWITEM: {
            auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            l.ctlType = d->CtlType;
            l.ctlId = d->CtlID;
            l.itemId = d->itemID;
            l.action = d->itemAction;
            l.state = d->itemState;
            l.item = d->hwndItem;
            l.rc = d->rcItem;
            l.data = d->itemData;
            break;
        }
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            l.ctlType = m->CtlType;
            l.ctlId = m->CtlID;
            l.itemId = m->itemID;
            l.data = m->itemData;
            auto it = Heights().find(m->itemData);
            m->itemHeight = it == Heights().end() ? 20 : it->second;
            break;
        }
        case WM_DELETEITEM: {
            auto* d = reinterpret_cast<DELETEITEMSTRUCT*>(lp);
            l.ctlId = d->CtlID;
            l.itemId = d->itemID;
            l.item = d->hwndItem;
            l.data = d->itemData;
            break;
        }
        default:
            break;
    }
    Log().push_back(l);
    if (TheHook()) {
        if (auto r = TheHook()(h, msg, wp, lp)) {
            return *r;
        }
    }
    if (msg == WM_MEASUREITEM) {
        return TRUE;
    }
    return DefWindowProc(h, msg, wp, lp);
}

inline constexpr const char* kParentClass = "CtlTestParent";

// A dialog template in the resource form, built item by item.
class TemplateBuilder {
  public:
    TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const std::string& caption,
                    int pointSize = 0, const std::string& face = {}, const std::string& cls = {}) {
        if (pointSize)
            style |= DS_SETFONT;
        Dword(style);
        bytes_.push_back(0);  // item count, fixed in Bytes()
        Word(x);
        Word(y);
        Word(cx);
        Word(cy);
        bytes_.push_back(0);  // no menu
        Str(cls);
        Str(caption);
        if (pointSize) {
            Word(pointSize);
            Str(face);
        }
    }
    // classCode: 0x80 button, 0x81 edit, 0x82 static, 0x83 list box; 0 with className.
    TemplateBuilder& Item(std::uint8_t classCode, const std::string& text, int id, DWORD style,
                          int x, int y, int cx, int cy, const std::string& className = {}) {
        Word(x);
        Word(y);
        Word(cx);
        Word(cy);
        Word(id);
        Dword(style | WS_CHILD | WS_VISIBLE);
        if (classCode) {
            bytes_.push_back(classCode);
        } else {
            Str(className);
        }
        Str(text);
        bytes_.push_back(0);
        ++count_;
        return *this;
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> b = bytes_;
        b[4] = std::uint8_t(count_);
        return b;
    }

  private:
    void Word(int v) {
        bytes_.push_back(std::uint8_t(v & 0xFF));
        bytes_.push_back(std::uint8_t((v >> 8) & 0xFF));
    }
    void Dword(DWORD v) {
        Word(int(v & 0xFFFF));
        Word(int(v >> 16));
    }
    void Str(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        bytes_.push_back(0);
    }
    std::vector<std::uint8_t> bytes_;
    int count_ = 0;
};

class CtlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASS wc{};
        if (!GetClassInfo(nullptr, kParentClass, &wc)) {
            wc.style = CS_DBLCLKS;
            wc.lpfnWndProc = ParentProc;
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            wc.lpszClassName = kParentClass;
            ASSERT_NE(RegisterClass(&wc), 0);
        }
        TheHook() = nullptr;
        Heights().clear();
        platform::msgbox::Reset();
        parent_ = CreateWindow(kParentClass, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400,
                               nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(parent_);
        Pump();
        Log().clear();
    }
    void TearDown() override {
        TheHook() = nullptr;
        platform::msgbox::Reset();
    }

    HWND Child(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id,
               HWND parent = nullptr) {
        return CreateWindow(
            cls, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h, parent ? parent : parent_,
            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    }

    // Dispatches everything waiting; messages of `dialog` go through its keyboard interface.
    static void Pump(HWND dialog = nullptr) {
        MSG m;
        for (int n = 0; n < 100000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++n) {
            if (dialog && IsWindow(dialog) && IsDialogMessage(dialog, &m)) {
                continue;
            }
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }

    static std::vector<Logged> Of(UINT msg, HWND from = nullptr) {
        std::vector<Logged> out;
        for (const Logged& l : Log()) {
            if (l.msg == msg && (!from || l.item == from ||
                                 (msg == WM_COMMAND && reinterpret_cast<HWND>(l.lp) == from) ||
                                 (msg == WM_CTLCOLOR && reinterpret_cast<HWND>(l.lp) == from))) {
                out.push_back(l);
            }
        }
        return out;
    }
    // The notification codes sent by one control (WM_COMMAND to the parent).
    static std::vector<UINT> Notifications(HWND control) {
        std::vector<UINT> out;
        for (const Logged& l : Of(WM_COMMAND, control)) {
            out.push_back(HIWORD(DWORD(l.wp)));
        }
        return out;
    }
    // A message sent in turn and the answer it must get.
    struct Step {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        LRESULT answer;
    };
    static void ExpectAnswers(HWND control, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            EXPECT_EQ(SendMessage(control, s.msg, s.wp, s.lp), s.answer)
                << "message " << s.msg << " " << s.wp;
        }
    }
    static POINT Center(HWND h) {
        RECT r{};
        GetClientRect(h, &r);
        return POINT{r.right / 2, r.bottom / 2};
    }

    platform::harness::Session session_;
    HWND parent_ = nullptr;
};

}  // namespace ctltest
