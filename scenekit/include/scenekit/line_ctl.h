// TLineCtl: a control holding an integer position drawn at a pixel coordinate. Keys move it by
// line or page steps or to the ends of its range; every change raises EventMove, the release
// of a moving key or of the mouse raises EventStop.
#pragma once

#include "scenekit/mouse_ctl.h"
#include "scenekit/range.h"

class TLineCtl : public TMouseCtl {
  public:
    TLineCtl(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, int position);
    ~TLineCtl() override;

    virtual TRange<int> GetPosRange() const = 0;
    // Draws the moving part at coordinate c.
    virtual void Draw(TDC& dc, int c) = 0;
    virtual int CoordFromPos(int pos) const;
    virtual int PosFromCoord(int c) const;

    void KeyPressed(uint key) override;
    void KeyReleased(uint key) override;
    void MouseButtonUp(const TPoint& point) override;

    // Clamps p into the range and moves there, without an event; ignored while dragging.
    // Returns the position.
    int SetPos(int p);
    // Ends a drag, then SetPos with EventMove when the position changed.
    void SetPosWithEvent(int p);
    void ChangePosByLineStep(int up);
    void ChangePosByPageStep(int up);
    // Moves the picture to the coordinate of the position.
    void SetCoordAndDraw();

    int GetPos() const { return position; }
    int GetCoord() const { return coordinate; }
    int GetLineStep() const { return lineStep; }
    int GetPageStep() const { return pageStep; }
    void SetLineStep(int step) { lineStep = static_cast<short>(step); }
    void SetPageStep(int step) { pageStep = static_cast<short>(step); }

  protected:
    TLineCtl();
    void Init(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, int position);

    short lineStep = 1;
    short pageStep = 10;
    short position = 0;
    short coordinate = 0;
};
