// TMouseOperatingRgn: a region of the object tree that the user operates with the mouse and that
// is at the same time a point control of the host. The left button pressed over it makes it the
// active region (it captures the mouse and shows its busy cursor) until the button is released;
// every change is reported to the host with PCChanged and raised into the tree with the point
// (TEvInfo<TPoint>). A point convertor decides which points are allowed.
//
// The cursor state is shared by all regions of the process: at most one region is active and at
// most one shows its cursor. Where regions overlap, the one set up later shows its cursor.
#pragma once

#include "hostlink/control_bases.h"
#include "owl/resid.h"
#include "scenekit/rgn.h"

class TMouseOperatingRgn : public TRgn, public TPointControlBase {
  public:
    // Maps any point to the nearest allowed one; the base allows every point.
    class TPointConvertor {
      public:
        virtual ~TPointConvertor() = default;
        virtual TPoint GetNearestPoint(const TPoint& point) const { return point; }
    };

    // The cursor last set by any region (an id or a name), so that it is not set twice on one
    // window.
    static TResId cursor;
    // The region being operated, or null.
    static TMouseOperatingRgn* active;
    // The region whose cursor is shown, or null.
    static TMouseOperatingRgn* hasCursor;
    // Allows every point.
    static const TPointConvertor defPointConvertor;

    // A region at (0, 0) of the parent, and a point control of the parent's host under the
    // same id. The convertor is not copied: it must outlive the region.
    TMouseOperatingRgn(TObj* parent, int id, const TPointConvertor& convertor);
    // Clears active and hasCursor when they name this region.
    ~TMouseOperatingRgn() override;

    // Names both bases offer: the object-tree meaning wins.
    using TObj::GetId;

    // ---- TObj ------------------------------------------------------------------------------
    // Draws nothing.
    void Show(TDC& dc) const override;
    // The default step; then, while no window holds the capture, the cursor follows objects
    // that move under a still mouse.
    void DoStep(TDC& dc) override;
    void OnAppearance() override;
    // An active region ends its operation (UpActions at the mouse position); otherwise it
    // gives the cursor back.
    void OnDisappearance() override;
    // Children first in each; then the down-move-up protocol.
    void MouseMove(const TPoint& point) override;
    void MouseUp(const TPoint& point) override;
    void MouseDown(const TPoint& point) override;

    // ---- Virtual operations added, in slot order -----------------------------------------
    // The point-control interface: the region works in the current mode.
    int CanSet() const override;
    // SetPosition with evChoice | evSet when CanSet.
    void Set(const TPoint& point) override;
    // GetPosition.
    TPoint Get() const override;
    // Cursor ids of the host support library's cursor module.
    virtual int GetReadyCursor() = 0;
    virtual int GetBusyCursor() = 0;
    // The button went down over the region, the mouse moved while it is active, the button
    // was released (or the operation ended otherwise); region coordinates.
    virtual void DownActions(const TPoint& point) = 0;
    virtual void MoveActions(const TPoint& point) = 0;
    virtual void UpActions(const TPoint& point) = 0;
    // The point the region stands for, in its parent's coordinates.
    virtual TPoint GetPosition() const = 0;
    // Moves to the point (through the convertor) and reports the event.
    virtual void SetPosition(const TPoint& point, TEvent event) = 0;

    // ---- Cursor and reports ----------------------------------------------------------------
    // The cursor id of GetCursorsModule, or a system cursor name, for the region's window;
    // nothing when it is the cursor set last on that window.
    void SetCursor(int id);
    void SetCursor(const char* name);
    // PCChanged to the host (final 1 exactly for evSet), then the event with a copy of
    // GetPosition as TEvInfo<TPoint>.
    void RaiseEventPassPoint(TEvent event);
    // Response function, TPoint payload: SetPosition with the point and the information's event.
    void RfSetPosition(const TEvInfoBase* info);

    const TPointConvertor& GetConvertor() const { return convertor; }

  protected:
    // The cursor state: takes the ready or the busy cursor, or gives the cursor back (arrow).
    void TakeReadyCursor();
    void TakeBusyCursor();
    void ReleaseCursor();
    // Ready cursor over the region, arrow when the mouse left it; nothing while a region is
    // active or a region set up no earlier holds the cursor.
    void UpdateCursorState(const TPoint& point);

    const TPointConvertor& convertor;

  private:
    // The window the cursor was set last on: the same cursor is skipped only there, so that
    // a window opened later (or another window of the tree) still gets it. Forgotten when a
    // region of that window goes.
    static TObjWindow* cursorWindow;
};
