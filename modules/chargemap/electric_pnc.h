// TElectricPNC: the probe of the field view, a point-and-click region whose allowed points lie
// inside the view (2 pixels from its edges) and more than 5 pixels from every charge shown.
// TElePointCnvt: its convertor; a refused point leaves the probe at its last allowed one.
#pragma once

#include "probe_area.h"
#include "scenekit/pnc.h"

class TElectricPNC;

class TElePointCnvt : public TMouseOperatingRgn::TPointConvertor {
  public:
    void SetProbe(const TElectricPNC* p) { probe = p; }
    // The point when the probe allows it, else the last allowed point; when that is no longer
    // allowed either (the charges moved), the allowed point nearest to the point, so that the
    // probe never stands on a charge.
    TPoint GetNearestPoint(const TPoint& point) const override;
    const TPoint& GetLast() const { return last; }

  private:
    const TElectricPNC* probe = nullptr;
    mutable TPoint last{10000, 10000};
};

class TElectricPNC : public TPointAndClick {
  public:
    TElectricPNC(TObj* view, int id, const TRect& viewRect, const TElePointCnvt& convertor);

    bool Contains(const TPoint& point) const override { return area.Allows(point); }

    void SetCharges(const TPoint& c1, const TPoint& c2) {
        area.charge1 = c1;
        area.charge2 = c2;
    }
    void SetCharge1(const TPoint& c1) { area.charge1 = c1; }
    void SetOneCharge(int on) { area.oneCharge = on; }
    const TProbeArea& GetArea() const { return area; }

  private:
    TProbeArea area;
};
