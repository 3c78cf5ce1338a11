// The windows of the shell demo: a decorated MDI frame with a menu, a control bar and a status
// bar; its client, which opens numbered document windows; and the document window, a teal page
// with its name.
#pragma once

#include "owl/controlb.h"
#include "owl/decmdifr.h"
#include "owl/statusba.h"

namespace shelldemo {

// The colour of a document window's page.
inline constexpr COLORREF kPageColor = RGB(0, 128, 128);

class TShellChild : public TMDIChild {
  public:
    TShellChild(TMDIClient& parent, int number);
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool Painted() const { return PaintedOnce; }

  private:
    bool PaintedOnce = false;
};

class TShellClient : public TMDIClient {
  public:
    TMDIChild* InitChild() override;
    void SetupWindow() override;
    void CmNewChild();
    int Count() const { return Opened; }

  private:
    int Opened = 0;
    DECLARE_RESPONSE_TABLE(TShellClient);
};

class TShellFrame : public TDecoratedMDIFrame {
  public:
    explicit TShellFrame(const char* title);
    TShellClient& Client() { return *ShellClient; }
    TControlBar& Bar() { return *ControlBar; }
    TStatusBar& Status() { return *StatusBar; }

    void CmExit();
    void EvClose();
    void CmHelpContents();
    void CmHelpUsing();
    void CmCalculator();

  private:
    TShellFrame(const char* title, TShellClient* client);
    TShellClient* ShellClient;
    TControlBar* ControlBar;
    TStatusBar* StatusBar;
    DECLARE_RESPONSE_TABLE(TShellFrame);
};

}  // namespace shelldemo
