// TThermoTube: the glass tube of the thermometer, a vertical slider: a mercury column beside a
// vertical scale, with a bitmap thumb at the column's top. One ruler pixel is one slider
// coordinate, coordinate 0 at the bulb.
#pragma once

#include "scenekit/eq_base.h"

class TVRuler;

class TThermoTube : public TEqBase {
  public:
    // The thumb at the ruler's position of value; the ruler is not owned.
    TThermoTube(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect, double value,
                TVRuler* ruler);
    ~TThermoTube() override;

    // The slider's background, then the mercury at the thumb's coordinate.
    void PaintBackground(TDC& dc) override;
    // The thumb at coordinate c, then the mercury up to it.
    void Draw(TDC& dc, int c) override;
    // (W - 25, H - 18 - c) of the client rectangle W x H.
    TPoint PointFromCoord(int c) const override;
    int CoordFromPoint(const TPoint& point) const override;
    // The relief, the face, the scale, the tube's top, the bulb and the glass.
    void DrawBackground(TDC& dc) const override;

    // The two walls and the highlight of the glass on r.
    void DrawTube(TDC& dc, const TRect& r) const;
    // The column up to coordinate c; an empty tube and bulb while hidden.
    void DrawMercury(TDC& dc, int c) const;

    const TVRuler* GetRuler() const { return ruler; }

  protected:
    // The point of coordinate 0.
    TPoint Bottom() const { return PointFromCoord(0); }
    // The tube's left wall.
    int TubeLeft() const;

    TVRuler* ruler;
};
