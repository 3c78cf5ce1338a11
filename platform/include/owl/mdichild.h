// TMDIChild: a frame window that lives as an MDI child in the client of an MDI frame.
#pragma once

#include "owl/framewin.h"
#include "owl/mdiclien.h"

namespace platform::owl::crack {
// void (HWND activated, HWND deactivated) from WM_MDIACTIVATE as children receive it.
template <class T, auto F>
LRESULT V_MDIACTIVATE(T& o, WPARAM w, LPARAM l) {
    (o.*F)(reinterpret_cast<HWND>(l), reinterpret_cast<HWND>(w));
    return 0;
}
}  // namespace platform::owl::crack

// WM_MDIACTIVATE: void EvMDIActivate(HWND hWndActivated, HWND hWndDeactivated).
#define EV_WM_MDIACTIVATE OWL_EV_(WM_MDIACTIVATE, V_MDIACTIVATE, EvMDIActivate)

class TMDIChild : virtual public TFrameWindow {
  public:
    TMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
              bool shrinkToClient = false, TModule* module = nullptr);
    ~TMDIChild() override;

    // Created at the client's next default place for the attributes left at CW_USEDEFAULT,
    // maximised when the active child is.
    bool Create() override;
    // Through the client (WM_MDIDESTROY), as the system destroys MDI children.
    void Destroy(int retVal = 0) override;
    LRESULT DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) override;

    void EvMDIActivate(HWND hWndActivated, HWND hWndDeactivated);

  protected:
    TMDIChild();
    void Init();

    DECLARE_RESPONSE_TABLE(TMDIChild);
};
