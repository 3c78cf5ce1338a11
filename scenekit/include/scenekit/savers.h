// Savers: each remembers one state of a DC when made and puts it back when destroyed.
#pragma once

#include "owl/dc.h"
#include "owl/geometry.h"

class TPenSaver {
  public:
    explicit TPenSaver(TDC& dc) : dc(dc), pen(dc.GetCurrentObject(OBJ_PEN)) {}
    ~TPenSaver() { ::SelectObject(dc, pen); }
    TPenSaver(const TPenSaver&) = delete;
    TPenSaver& operator=(const TPenSaver&) = delete;

  private:
    TDC& dc;
    HGDIOBJ pen;
};

class TBrushSaver {
  public:
    explicit TBrushSaver(TDC& dc) : dc(dc), brush(dc.GetCurrentObject(OBJ_BRUSH)) {}
    ~TBrushSaver() { ::SelectObject(dc, brush); }
    TBrushSaver(const TBrushSaver&) = delete;
    TBrushSaver& operator=(const TBrushSaver&) = delete;

  private:
    TDC& dc;
    HGDIOBJ brush;
};

class TFontSaver {
  public:
    explicit TFontSaver(TDC& dc) : dc(dc), font(dc.GetCurrentObject(OBJ_FONT)) {}
    ~TFontSaver() { ::SelectObject(dc, font); }
    TFontSaver(const TFontSaver&) = delete;
    TFontSaver& operator=(const TFontSaver&) = delete;

  private:
    TDC& dc;
    HGDIOBJ font;
};

// The viewport origin.
class TRefPointSaver {
  public:
    explicit TRefPointSaver(TDC& dc) : dc(dc), origin(dc.GetViewportOrg()) {}
    ~TRefPointSaver() { dc.SetViewportOrg(origin); }
    TRefPointSaver(const TRefPointSaver&) = delete;
    TRefPointSaver& operator=(const TRefPointSaver&) = delete;

  private:
    TDC& dc;
    TPoint origin;
};
