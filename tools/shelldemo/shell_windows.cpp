// The shell demo's frame, client and document windows.
#include "shell_windows.h"

#include <cstdio>
#include <string>

#include "owl/buttonga.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "shelldemo_ids.h"

namespace shelldemo {

// ---- Document windows ---------------------------------------------------------------------

TShellChild::TShellChild(TMDIClient& parent, int number)
    : TMDIChild(parent, (platform::Utf8ToCp1251("Документ ") + std::to_string(number)).c_str()) {}

// Fills the whole client area rather than just the rectangle passed in, then writes the caption in
// white with a transparent background, so the page colour shows between the letters.
void TShellChild::Paint(TDC& dc, bool, TRect&) {
    TRect area = GetClientRect();
    dc.FillRect(area, TBrush(TColor(kPageColor)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor(RGB(255, 255, 255)));
    dc.TextOut(8, 8, GetCaption());
    // Painted() returns this flag, and TShellApp::IdleAction holds back its report and snapshot
    // until it is set.
    PaintedOnce = true;
}

// ---- The client -----------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TShellClient, TMDIClient)
    EV_COMMAND(CM_NEWCHILD, CmNewChild)
END_RESPONSE_TABLE;

// Increments before use, so the first document is number 1. Nothing here lowers Opened, so a
// number is not reused after its document closes, and Count() gives the windows opened, not those
// still open.
TMDIChild* TShellClient::InitChild() {
    return new TShellChild(*this, ++Opened);
}

void TShellClient::SetupWindow() {
    TMDIClient::SetupWindow();
    CreateChild();  // the desktop opens with one document
}

// CreateChild reaches InitChild, which has raised Opened by the time it is printed: after the
// document made in SetupWindow, the first use of this command prints 2. The flush lets a test
// reading through a pipe see the line at once.
void TShellClient::CmNewChild() {
    CreateChild();
    std::printf("shelldemo: children %d\n", Opened);
    std::fflush(stdout);
}

// ---- The frame ------------------------------------------------------------------------------

DEFINE_RESPONSE_TABLE1(TShellFrame, TDecoratedMDIFrame)
    EV_COMMAND(CM_EXIT, CmExit)
    EV_WM_CLOSE
    EV_COMMAND(CM_HELPCONTENTS, CmHelpContents)
    EV_COMMAND(CM_HELPUSING, CmHelpUsing)
    EV_COMMAND(CM_CALCULATOR, CmCalculator)
END_RESPONSE_TABLE;

// The client is made here because the private constructor needs the same object twice, for the
// base class and for ShellClient.
TShellFrame::TShellFrame(const char* title) : TShellFrame(title, new TShellClient) {}

TShellFrame::TShellFrame(const char* title, TShellClient* client)
    : TDecoratedMDIFrame(title, IDM_SHELL, *client, true), ShellClient(client) {
    ControlBar = new TControlBar(this);
    ControlBar->SetHintMode(TGadgetWindow::EnterHints);
    // The first argument picks the button's bitmap resource and the second the command it sends;
    // both use the same number.
    ControlBar->Insert(*new TButtonGadget(CM_NEWCHILD, CM_NEWCHILD, TButtonGadget::Command, true));
    ControlBar->Insert(*new TSeparatorGadget(6));
    ControlBar->Insert(
        *new TButtonGadget(CM_CASCADECHILDREN, CM_CASCADECHILDREN, TButtonGadget::Command, true));
    ControlBar->Insert(
        *new TButtonGadget(CM_TILECHILDREN, CM_TILECHILDREN, TButtonGadget::Command, true));
    ControlBar->Insert(*new TSeparatorGadget(6));
    ControlBar->Insert(
        *new TButtonGadget(CM_HELPCONTENTS, CM_HELPCONTENTS, TButtonGadget::Command, true));
    StatusBar = new TStatusBar(this);
    Insert(*StatusBar, TDecoratedFrame::Bottom);
    Insert(*ControlBar, TDecoratedFrame::Top);
}

void TShellFrame::CmExit() {
    CloseWindow();
}

// Prints before calling the base class, which may go on to close the window.
void TShellFrame::EvClose() {
    std::printf("shelldemo: asked to close\n");
    std::fflush(stdout);
    TDecoratedMDIFrame::EvClose();
}

void TShellFrame::CmHelpContents() {
    ::WinHelp(HWindow, "shelldemo.hlp", HELP_CONTENTS, 0);
}

void TShellFrame::CmHelpUsing() {
    ::WinHelp(HWindow, "shelldemo.hlp", HELP_HELPONHELP, 0);
}

void TShellFrame::CmCalculator() {
    ::WinExec("calc.exe", SW_SHOWNORMAL);  // failures are ignored, as the manager does
}

}  // namespace shelldemo
