// TMDIClient: the MDI client window of an MDI frame (window class MDICLIENT) and the commands
// that arrange or close its children.
#pragma once

#include "owl/window.h"
#include "win/winmdi.h"

class TMDIChild;

// The commands of the Window menu that the client answers.
#ifndef CM_CASCADECHILDREN
#define CM_CASCADECHILDREN 24361
#define CM_TILECHILDREN 24362       // side by side (MDITILE_VERTICAL)
#define CM_TILECHILDRENHORIZ 24363  // one above the other (MDITILE_HORIZONTAL)
#define CM_ARRANGEICONS 24364
#define CM_CLOSECHILDREN 24365
#define CM_CREATECHILD 24366
#endif

// The client's own id, and the command id of its first child in the window list (the others
// follow it).
#define IDW_MDICLIENT 32000
#define IDW_FIRSTMDICHILD 0xFF00

class TMDIClient : public virtual TWindow {
  public:
    explicit TMDIClient(TModule* module = nullptr);
    ~TMDIClient() override;

    // Asks every child CanClose; when all agree, closes them all. False when one refused.
    virtual bool CloseChildren();
    virtual void CascadeChildren();
    virtual void TileChildren(int tile = MDITILE_VERTICAL);
    virtual void ArrangeIcons();
    // The active child's object (null when there is none or it has no object).
    TMDIChild* GetActiveMDIChild();

    // A new child from InitChild, created.
    virtual TWindow* CreateChild();
    // The child CreateChild makes: a plain TMDIChild of this client.
    virtual TMDIChild* InitChild();

    // Ctrl+F4 and Ctrl+F6 for the children.
    bool PreProcessMsg(MSG& msg) override;
    const char* GetClassName() override;

    // What the client window is created with (window menu and first child id).
    CLIENTCREATESTRUCT* GetClientAttr() { return &ClientAttr; }

    void CmCascadeChildren();
    void CmTileChildren();
    void CmTileChildrenHoriz();
    void CmArrangeIcons();
    void CmCloseChildren();
    void CmCreateChild();
    // Enabled while the client has a child window.
    void CmChildActionEnable(TCommandEnabler& commandEnabler);

    // WM_MDIDESTROY: the default destroys the child window.
    void EvMDIDestroy(HWND hWnd);

  protected:
    CLIENTCREATESTRUCT ClientAttr{nullptr, IDW_FIRSTMDICHILD};

    DECLARE_RESPONSE_TABLE(TMDIClient);
};

// WM_MDIDESTROY: void EvMDIDestroy(HWND child).
#define EV_WM_MDIDESTROY OWL_EV_(WM_MDIDESTROY, V_HWND, EvMDIDestroy)
