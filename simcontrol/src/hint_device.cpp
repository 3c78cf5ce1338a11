#include "simcontrol/hint_device.h"

#include "hostlink/environment.h"
#include "hostlink/simulation_window.h"
#include "win/winhelp.h"

void THintDeviceBase::PrintHint(const char* text) {
    if (!text) {
        return;
    }
    // The windows re-send the hint under the mouse on every step: show it once.
    if (shown && lastHint == text) {
        return;
    }
    lastHint = text;
    shown = true;
    ShowHint(text);
}

void THintDeviceBase::ActivateExtendedHint(int id, TSimulationWindow* window) {
    HWND owner = window && window->GetHandle() ? window->GetHandle() : HelpOwner();
    const std::string file = HelpFile();
    ::WinHelp(owner, file.c_str(), HELP_CONTEXT, ULONG_PTR(unsigned(id)));
}

std::string THintDeviceBase::HelpFile() {
    if (!TEnvironment::commonHlpFullName.empty()) {
        return TEnvironment::commonHlpFullName;
    }
    return TEnvironment::commonHlp;
}

THintDevice::THintDevice(TWindow* parent) : TStatusBar(parent) {}

void THintDevice::ShowHint(const char* text) {
    SetText(text);
}

HWND THintDevice::HelpOwner() const {
    return GetHandle();
}
