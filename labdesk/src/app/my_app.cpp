// The manager's application object: its name, the single-instance rule and the main window.
#include "my_app.h"

#include <cstring>

#include "hostlink/string_helpers.h"
#include "labdesk_ids.h"
#include "my_main_window.h"
#include "owl/profile.h"

namespace {

constexpr const char* kFrameClass = "OwlWindow";

struct TCaptionSearch {
    const char* name;
    HWND found = nullptr;
};

BOOL CALLBACK MatchMainFrame(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<TCaptionSearch*>(lParam);
    char className[64] = {};
    ::GetClassName(hwnd, className, int(sizeof className));
    if (std::strcmp(className, kFrameClass) != 0 || (::GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) {
        return TRUE;
    }
    char caption[256] = {};
    ::GetWindowText(hwnd, caption, int(sizeof caption));
    if (!TMyApp::IsMainFrameCaption(caption, search->name)) {
        return TRUE;
    }
    search->found = hwnd;
    return FALSE;
}

}  // namespace

TMyApp::TMyApp() : TApplication(nullptr) {
    AppName = TmpString(IDS_APPNAME, this);
    SetName(AppName.c_str());
    if (hPrevInstance) {
        if (HWND first = FindMainFrame(AppName.c_str())) {
            ::BringWindowToTop(first);
        }
        SecondInstance = true;
    }
}

bool TMyApp::IsMainFrameCaption(const char* caption, const char* name) {
    if (!caption || !name || !*name) {
        return false;
    }
    const std::size_t n = std::strlen(name);
    if (std::strncmp(caption, name, n) != 0) {
        return false;
    }
    return caption[n] == '\0' || std::strncmp(caption + n, " - [", 4) == 0;
}

HWND TMyApp::FindMainFrame(const char* name, bool askByClass) {
    if (!name || !*name) {
        return nullptr;
    }
    // The caption as it is, here or in another instance.
    if (HWND exact = ::FindWindow(kFrameClass, name)) {
        return exact;
    }
    // Here: the caption with a maximised child's name after it.
    TCaptionSearch search{name};
    ::EnumWindows(&MatchMainFrame, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
        return search.found;
    }
    if (!askByClass) {
        return nullptr;
    }
    // Another instance whose caption carries a maximised child's name can be found by its
    // frame class only. A window of this process was checked above.
    HWND any = ::FindWindow(kFrameClass, nullptr);
    return any && !::IsWindow(any) ? any : nullptr;
}

void TMyApp::InitMainWindow() {
    TProfile profile(TmpString(IDS_PROFILESECTION, this).c_str());
    if (profile.GetInt("maximized", 0) != 0) {
        nCmdShow = SW_SHOWMAXIMIZED;
    }
    SetMainWindow(new TMyMainWindow(AppName.c_str()));
}
