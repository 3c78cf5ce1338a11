// TApplication: start-up, the main window and the message loop with idle processing.
#include "owl/applicat.h"

#include <algorithm>
#include <vector>

#include "instance/remote_windows.h"
#include "owl/framewin.h"

namespace {

// Applications in construction order; the last one is the process's application object.
std::vector<TApplication*>& Applications() {
    static std::vector<TApplication*> apps;
    return apps;
}

}  // namespace

TApplication* GetApplicationObject() {
    auto& apps = Applications();
    return apps.empty() ? nullptr : apps.back();
}

TApplication::TApplication(const char* name)
    : TModule(name ? name : "", ::GetModuleHandle(nullptr)),
      hPrevInstance(platform::instance::PreviousInstance()) {  // another running instance
    Applications().push_back(this);
}

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                           const char* cmdLine, int cmdShow)
    : TModule(name ? name : "", instance ? instance : ::GetModuleHandle(nullptr), cmdLine),
      nCmdShow(cmdShow),
      hPrevInstance(prevInstance) {
    Applications().push_back(this);
}

TApplication::~TApplication() {
    // The main window goes while this is still the application object, so that its clean-up
    // can reach it; its handle is detached first, so no WM_QUIT is left behind.
    MainWindow.reset();
    auto& apps = Applications();
    apps.erase(std::remove(apps.begin(), apps.end(), this), apps.end());
}

void TApplication::InitApplication() {}

void TApplication::InitInstance() {
    InitMainWindow();
    if (!MainWindow) {
        throw TXOwl("No main window");
    }
    MainWindow->SetFlag(wfMainWindow);
    MainWindow->Create();
    MainWindow->Show(nCmdShow);
}

void TApplication::InitMainWindow() {
    SetMainWindow(new TFrameWindow(nullptr, GetName()));
}

int TApplication::TermInstance(int status) {
    return status;
}

std::unique_ptr<TFrameWindow> TApplication::SetMainWindow(TFrameWindow* window) {
    return SetMainWindow(std::unique_ptr<TFrameWindow>(window));
}

std::unique_ptr<TFrameWindow> TApplication::SetMainWindow(std::unique_ptr<TFrameWindow> window) {
    if (MainWindow) {
        MainWindow->ClearFlag(wfMainWindow);
    }
    std::unique_ptr<TFrameWindow> previous = std::move(MainWindow);
    MainWindow = std::move(window);
    if (MainWindow) {
        MainWindow->SetFlag(wfMainWindow);
    }
    return previous;
}

int TApplication::Run() {
    if (!MainWindow) {
        if (!hPrevInstance) {
            InitApplication();
        }
        InitInstance();
    } else if (!MainWindow->HWindow) {
        // Made beforehand but not created: without a window the loop would never end.
        MainWindow->SetFlag(wfMainWindow);
        MainWindow->Create();
        MainWindow->Show(nCmdShow);
    }
    if (MainWindow && MainWindow->HWindow) {
        platform::instance::AnnounceInstance(MainWindow->HWindow);  // a later start raises it
    }
    Status = MessageLoop();
    return TermInstance(Status);
}

bool TApplication::CanClose() {
    return !MainWindow || MainWindow->CanClose();
}

int TApplication::MessageLoop() {
    ++LoopDepth;
    struct Leave {
        TApplication& app;
        ~Leave() {
            app.BreakMessageLoop = false;
            --app.LoopDepth;
        }
    } leave{*this};

    BreakMessageLoop = false;
    long idleCount = 0;
    while (!BreakMessageLoop) {
        if (PumpWaitingMessages()) {
            idleCount = 0;
            continue;
        }
        if (BreakMessageLoop) {
            break;
        }
        bool more = IdleAction(idleCount++);
        platform::owl::ResumeThrow();
        if (!more && !BreakMessageLoop) {
            ::WaitMessage();
        }
    }
    return MessageLoopResult;
}

bool TApplication::PumpWaitingMessages() {
    bool any = false;
    MSG msg{};
    while (!BreakMessageLoop && ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (msg.message == WM_QUIT) {
            BreakMessageLoop = true;
            MessageLoopResult = int(msg.wParam);
            // A nested loop passes the quit on to the loops around it.
            if (LoopDepth > 1) {
                ::PostQuitMessage(int(msg.wParam));
            }
            break;
        }
        if (!ProcessAppMsg(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        platform::owl::ResumeThrow();
    }
    return any;
}

bool TApplication::ProcessAppMsg(MSG& msg) {
    if (!msg.hwnd) {
        return MainWindow && MainWindow->HWindow && MainWindow->PreProcessMsg(msg);
    }
    for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
        if (TWindow* w = TWindow::GetWindowPtr(h)) {
            if (w->PreProcessMsg(msg)) {
                return true;
            }
        }
    }
    // Then the keyboard handling of the innermost frame that has it (key messages only: the
    // walk is not paid by every mouse move and tick).
    if (!TFrameWindow::IsKBMessage(msg.message)) {
        return false;
    }
    for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
        auto* frame = dynamic_cast<TFrameWindow*>(TWindow::GetWindowPtr(h));
        if (frame && frame->IsKBHandlerEnabled()) {
            return frame->ProcessKBMessage(msg);
        }
    }
    return false;
}

bool TApplication::IdleAction(long idleCount) {
    return MainWindow && MainWindow->HWindow && MainWindow->IdleAction(idleCount);
}

void TApplication::EndMessageLoop(int result) {
    BreakMessageLoop = true;
    MessageLoopResult = result;
}
