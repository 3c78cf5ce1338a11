// TElectricControl: the experiment area of the point-charge simulation. A buffered view of one
// or two charges with their signs and labels, the distance marker, the force lines, the
// equipotentials and the probe; while the probe is dragged it raises the field strength and the
// potential there (evFieldStrength, evPotential). It answers the host's configuration, line
// switches, distance and charge bands.
#pragma once

#include <memory>

#include "electric_pnc.h"
#include "owl/geometry.h"
#include "probe_field.h"
#include "scenekit/buf_window.h"

class TAutoTransparentDoubleObj;
class TElectricLines;
class TEvInfoBase;
class THostWindow;
class TMode;
class TPotentialLines;
class TSimpleTextDec;
class TTransparentObj;

class TElectricControl : public TBufWindow {
  public:
    TElectricControl(TObjWindow* parent, int id);
    ~TElectricControl() override;

    double GetQ1() const { return q1; }
    double GetQ2() const { return q2; }
    double GetDistance100() const { return distance100; }
    double GetMetresPerPixel() const { return metresPerPixel; }
    const TPoint& GetCharge1() const { return charge1; }
    const TPoint& GetCharge2() const { return charge2; }
    const TPoint& GetCentre() const { return centre; }
    TElectricPNC* GetProbe() const { return probe; }
    TElectricLines* GetForceLines() const { return forceLines; }
    TPotentialLines* GetEquipotentials() const { return equipotentials; }
    TTransparentObj* GetCharge1Picture() const { return charge1Picture; }
    TTransparentObj* GetCharge2Picture() const { return charge2Picture; }

    // What the probe reads at p in the host's present configuration.
    TProbeReading ReadingAt(const TPoint& p) const;

    // Responses.
    void RfConfiguration(const TEvInfoBase* info);  // int: 0 one charge, 1 two
    void RfForceSwitch(const TEvInfoBase* info);    // int state
    void RfEquiSwitch(const TEvInfoBase* info);     // int state
    void RfDistance(const TEvInfoBase* info);       // double, metres
    void RfQ1(const TEvInfoBase* info);             // double, microcoulombs
    void RfQ2(const TEvInfoBase* info);             // double, microcoulombs
    void RfProbeMoved(const TEvInfoBase* info);     // TPoint
    void RfProbeReleased(const TEvInfoBase* info);  // TPoint

  private:
    // The mode the host is going to: a change asked for earlier in the same step counts.
    TMode BaseMode() const;
    void SetHostMode(const TMode& mode);
    void RaiseReading(const TProbeReading& reading);
    void SwitchLines(const TMode& lines, int on);

    std::unique_ptr<TElePointCnvt> convertor;
    TElectricPNC* probe;
    double distance100;
    double pixelsPerUnit;
    double metresPerPixel;
    TTransparentObj* charge1Picture;
    TTransparentObj* charge2Picture;
    TAutoTransparentDoubleObj* sign1;
    TAutoTransparentDoubleObj* sign2;
    double q1, q2;
    TPoint charge1, charge2;
    TPoint centre;
    TElectricLines* forceLines;
    TPotentialLines* equipotentials;
    TSimpleTextDec* label1;
    TSimpleTextDec* label2;
};
