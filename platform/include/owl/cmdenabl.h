// Command enablers: a window answering EV_COMMAND_ENABLE for a command id says whether the
// command is available (and its check state or text) to a menu item or a gadget.
#pragma once

#include <string>

#include "owl/eventhan.h"
#include "win/windows.h"

class TCommandEnabler {
  public:
    // receiver: the window the answer goes back to (the frame that asks), may be null.
    explicit TCommandEnabler(uint id, HWND receiver = nullptr) : Id(id), HWndReceiver(receiver) {}
    virtual ~TCommandEnabler() = default;

    uint GetId() const { return Id; }
    HWND GetReceiver() const { return HWndReceiver; }

    // Each of these marks the enabler handled.
    virtual void Enable(bool enable = true) {
        Enabled = enable;
        Handled = true;
    }
    enum { Unchecked, Checked, Indeterminate };
    virtual void SetCheck(int check) {
        Check = check;
        Handled = true;
    }
    virtual void SetText(const char* text) {
        Text = text ? text : "";
        Handled = true;
    }

    bool IsReceiver(HWND hwnd) const { return hwnd == HWndReceiver; }
    bool GetHandled() const { return Handled; }
    void SetHandled() { Handled = true; }

    bool GetEnabled() const { return Enabled; }
    int GetCheck() const { return Check; }
    const std::string& GetText() const { return Text; }

  protected:
    const uint Id;
    HWND HWndReceiver;
    bool Handled = false;
    bool Enabled = true;
    int Check = -1;  // -1: not set
    std::string Text;
};
