// TApplication: the program's module, its main window and its message loop.
#pragma once

#include <memory>

#include "owl/eventhan.h"
#include "owl/framewin.h"
#include "owl/module.h"

class TApplication : public TModule, public TEventHandler {
  public:
    explicit TApplication(const char* name = nullptr);
    TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance, const char* cmdLine,
                 int cmdShow);
    ~TApplication() override;

    // The start-up steps Run takes when there is no main window yet.
    virtual void InitApplication();
    // InitMainWindow, then creates and shows the main window (throws TXOwl without one).
    virtual void InitInstance();
    // The default makes a plain TFrameWindow titled with the application's name.
    virtual void InitMainWindow();
    virtual int TermInstance(int status);

    TFrameWindow* GetMainWindow() const { return MainWindow.get(); }
    // The application owns the main window; the previous one is handed back.
    std::unique_ptr<TFrameWindow> SetMainWindow(TFrameWindow* window);
    std::unique_ptr<TFrameWindow> SetMainWindow(std::unique_ptr<TFrameWindow> window);

    // Without a main window InitApplication (first instance only) and InitInstance; with one
    // not yet created, creates and shows it. Then the message loop; TermInstance's result.
    virtual int Run();
    virtual bool CanClose();

    // Until WM_QUIT: IdleAction while the queue is empty (waiting when it returns false),
    // then the waiting messages. Returns WM_QUIT's code.
    virtual int MessageLoop();
    // Dispatches every waiting message; true when there was any.
    bool PumpWaitingMessages();
    // Accelerators of the message's window and its parents, then the keyboard handling of the
    // innermost frame with one; true when the message was taken (translated or dispatched).
    virtual bool ProcessAppMsg(MSG& msg);
    // The default asks the main window; true to be called again before waiting.
    virtual bool IdleAction(long idleCount);

    // Ends the innermost message loop with that result.
    void EndMessageLoop(int result);

    // The custom controls of the grey dialogs: while enabled, the ObjectWindows check boxes,
    // radio buttons and statics use their classes.
    void EnableCustomControls(bool enable = true, uint language = 0);
    bool CustomControlsEnabled() const;

    int nCmdShow = SW_SHOWNORMAL;
    HINSTANCE hPrevInstance = nullptr;
    int Status = 0;

  protected:
    std::unique_ptr<TFrameWindow> MainWindow;
    bool BreakMessageLoop = false;
    int MessageLoopResult = 0;
    int LoopDepth = 0;
};

// The application object of the process (the one constructed last that still exists).
TApplication* GetApplicationObject();
