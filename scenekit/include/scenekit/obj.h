// TObj: a node of the object tree of a simulation.
//
// Every object has an id (also the number of its hint string and the key by which event
// handlers find it), a hint, children (regions, drawn and stepped in registration order, hit in
// the reverse order; the object owns them), a parent, the object window it draws in, the host
// window of the tree, a reference point relative to its parent's, a mode set (the modes in which
// it works) and an update-mode set (the modes in which it redraws on every step).
//
// Drawing always happens with the DC's viewport origin at the object's absolute reference point,
// so that objects draw in their own coordinates. During a step or a paint all objects of one
// window share one DC through TObjDCPtr; an object that draws outside a pass uses TObjDC and
// reports each changed rectangle with AddUpdatedRect.
//
// Construction, registration, modes and update modes come before set-up (THostWindow sets up the
// whole tree once, from its window set-up); events can be raised only after it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "owl/dc.h"
#include "owl/geometry.h"
#include "scenekit/event.h"
#include "scenekit/mode.h"

class TEvHandlerBase;
class TEvInfoBase;
class THostWindow;
class TModule;
class TObjWindow;
class TRgn;

class TObj {
  public:
    // Shared access to the object window's DC with the viewport origin at an object. The first
    // one opens the window's DC, nested ones only move the origin (and put it back), the last
    // one closes it (a buffered window then copies its updated rectangles to the screen).
    class TObjDCPtr {
      public:
        explicit TObjDCPtr(const TObj* obj);
        // For the window's Paint: the paint DC becomes the window's DC if none is open; the
        // origin is moved by the window's reference point.
        TObjDCPtr(TObjWindow* window, TDC& paintDC);
        ~TObjDCPtr();
        TObjDCPtr(const TObjDCPtr&) = delete;
        TObjDCPtr& operator=(const TObjDCPtr&) = delete;

        TDC& operator*() const;
        TDC* operator->() const;
        TDC& GetDC() const { return **this; }
        TObjWindow* GetWindow() const { return window; }

      private:
        TPoint savedOrigin;
        TObjWindow* window;
    };

    // A TDC over the window's shared DC, origin at the object, for drawing outside a pass.
    class TObjDC : public TDC {
      public:
        explicit TObjDC(const TObj* obj);
        // Puts back what was selected through it and detaches the borrowed handle before the
        // shared DC is released.
        ~TObjDC() override;

      private:
        TObjDCPtr ptr;
    };

    TObj(TObj* parent, int id, TObjWindow* window, const TPoint& refPoint);
    virtual ~TObj();
    TObj(const TObj&) = delete;
    TObj& operator=(const TObj&) = delete;

    // ---- Virtual operations, in slot order ------------------------------------------------
    // 0 switches the object (and so its descendants) off, 1 on again.
    virtual void EnableWork(int on);
    virtual void Update_ParentsEnableWork_ForChildren();
    // Hooks: a mode change that keeps the object working; it starts or stops working.
    virtual void ChangeAppearance();
    virtual void OnAppearance();
    virtual void OnDisappearance();
    // Draws the object itself (not its children) with the origin at its reference point.
    virtual void Show(TDC& dc) const = 0;
    // Shows the object when it UpdatesNow.
    virtual void DoStep(TDC& dc);
    // Hint search under the point (object coordinates) over the children, last first.
    virtual void Help(const TPoint& point) const;
    // Binds the host's handlers with this id, narrows the modes to the parent's, numbers the
    // object and sets up the children.
    virtual void SetupObj();
    // Mouse calls, passed to every working child, last registered first.
    virtual void MouseMove(const TPoint& point);
    virtual void MouseUp(const TPoint& point);
    virtual void MouseDown(const TPoint& point);

    // ---- Identity -------------------------------------------------------------------------
    int GetId() const { return id; }
    const std::string& GetHint() const { return hint; }
    TObj* GetParent() const { return parent; }
    TObjWindow* GetTheWindow() const { return window; }
    THostWindow* GetHost() const { return host; }
    // The module of the host window (null without host); the object's resources come from it.
    TModule* GetModule() const;
    const std::vector<TRgn*>& GetChildren() const { return children; }
    const std::vector<TEvHandlerBase*>& GetBoundHandlers() const { return boundHandlers; }

    // ---- Construction and registration (before set-up) -----------------------------------
    // Appends a child (drawing order); the object takes ownership.
    void RegisterChild(TRgn* child);
    // The first call replaces the full mode set by m, later calls add to it.
    TObj& operator>>(const TMode& m);
    void SetUpdateMode(const TMode& m);
    // The hint becomes string stringId of the host's module, or the parent's hint when empty.
    void SetHint(int stringId);
    void SetRefPoint(const TPoint& p) { refPoint = p; }
    const TPoint& GetRefPoint() const { return refPoint; }

    // ---- State ----------------------------------------------------------------------------
    bool IsSetup() const { return setupNo != 0; }
    int GetSetupNo() const { return setupNo; }
    const TMode& GetModes() const { return modes; }
    const TMode& GetUpdateModes() const { return updateModes; }
    bool IsEnabled() const { return enabled != 0; }
    bool AreParentsEnabled() const { return parentsEnabled != 0; }
    // The modes meet the host's current mode, and enabled, and parents enabled.
    bool WorksNow() const;
    // The update modes meet the host's current mode.
    bool UpdatesNow() const;

    // ---- Drawing --------------------------------------------------------------------------
    // Show, then ShowAll of every working child with the origin moved to it; the origin is put
    // back at the end.
    void ShowAll(TDC& dc) const;
    // The same through a TObjDCPtr on the object.
    void ShowAll() const;
    // The same walk with DoStep.
    void DoStepAll(TDC& dc);
    // Sets the DC's viewport origin to GetAbsRefPoint.
    void ConvertDC(TDC& dc) const;
    // The origin in the window's client coordinates.
    TPoint GetAbsRefPoint() const;
    // The cursor in the object's own coordinates.
    TPoint GetMousePosition() const;
    // Reports a rectangle (object coordinates of the DC's current origin) as changed.
    void AddUpdatedRect(TDC& dc, const TRect& rect) const;
    // This object if the id matches, else the first direct child with it, else null.
    TObj* GetObjWithId(int id);

    // ---- Events ---------------------------------------------------------------------------
    // Calls, in binding order, every bound handler whose events meet e. Requires IsSetup.
    void RaiseEvent(const TEvent& e, const TEvInfoBase& info);
    // Response functions for links over TObj.
    void RfShowAll(const TEvInfoBase* info);
    void RfEnableWork(const TEvInfoBase* info);   // int payload
    void RfSetRefPoint(const TEvInfoBase* info);  // TPoint payload

    // ---- Enabling and modes ---------------------------------------------------------------
    void Update_ParentsEnableWork(int on);
    // After the host moved from its previous to its current mode; recursive.
    void OnModeChange();

    // ---- Hints and host services ----------------------------------------------------------
    // Passes the text to the host's simulation window and ends the hint search.
    void PrintHint(const char* text) const;
    void PrintOwnHint() const;
    // Text and caption are strings of the host's module; the box is owned by the object's
    // window. Returns the box's answer.
    int MessageBox(int textId, int captionId, unsigned flags) const;
    // Tells the hosting program that the running process has ended.
    void CompleteProcess() const;

    // The origin relative to the parent's; modules may move an object by assigning it.
    TPoint refPoint;

  protected:
    // For object windows, which are the window of their own TObj part.
    void SetTheWindow(TObjWindow* w) { window = w; }
    void SetHost(THostWindow* h) { host = h; }
    // For a parent that is destroyed before this object (object windows).
    void DetachParent() { parent = nullptr; }

  private:
    friend class TObjWindowBase;
    friend class TRgn;

    // A region destroyed on its own (not by this object) leaves the children.
    void RemoveChild(const TRgn* child);

    std::int16_t id;
    std::string hint;
    std::vector<TRgn*> children;
    std::vector<TEvHandlerBase*> boundHandlers;
    TObj* parent;
    TObjWindow* window;
    std::int16_t setupNo = 0;
    THostWindow* host;
    TMode modes = TMode::modeAll;
    std::int16_t enabled = 1;
    std::int16_t parentsEnabled = 1;
    TMode updateModes = TMode::modeNothing;
};
