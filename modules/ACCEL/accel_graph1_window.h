// TAccelGraph1Window: the graph of the coordinate x(t) (magenta) and the path s(t) (green) that
// grows by one segment a curve every running tick; the curves live only in the window's buffer,
// and a full repaint wipes them.
#pragma once

#include "scenekit/buf_window.h"

class TEvInfoBase;
class TStateMarker;

class TAccelGraph1Window : public TBufWindow {
  public:
    explicit TAccelGraph1Window(TObjWindow* parent);
    ~TAccelGraph1Window() override;

    // A mode change keeps the curves.
    void ChangeAppearance() override {}
    // DrawStep while the host runs.
    void DoStep(TDC& dc) override;
    void DrawStep(TDC& dc);
    void DrawCoordinateSegment(TDC& dc);
    void DrawPathSegment(TDC& dc);

    void RfSetTime(const TEvInfoBase* info);        // double
    void RfSetPath(const TEvInfoBase* info);        // double
    void RfSetCoordinate(const TEvInfoBase* info);  // double
    void RfRestart(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);

    TStateMarker* GetCoordinateMarker() const { return coordinateMarker; }
    TStateMarker* GetPathMarker() const { return pathMarker; }

  private:
    // The row of a value in metres: rounded to whole metres, then scaled.
    int Row(double q) const;

    double scale;
    double coordinate = 0.0;
    double path = 0.0;
    double time = 0.0;
    TStateMarker* coordinateMarker;
    TStateMarker* pathMarker;
};
