// TReElement: what stands on an edge of the circuit grid, a two-terminal branch with a
// resistance and an electromotive force (positive when it drives the current towards
// increasing i or j). It knows how to draw itself at its cell's centre, which mode the host
// takes while it is selected, which event carries its value to a band, and the value shown.
#pragma once

#include <cstdint>
#include <string>

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "owl/geometry.h"
#include "re_system.h"
#include "scenekit/event.h"
#include "scenekit/mode.h"
#include "scenekit/savers.h"

class TDC;
class TReArea;

class TReElement {
  public:
    TReElement(int column, int row, TReArea* owner, double resistance, double emf);
    virtual ~TReElement();
    TReElement(const TReElement&) = delete;
    TReElement& operator=(const TReElement&) = delete;

    // ---- Virtual operations, in slot order -------------------------------------------------
    // horizontal: 1 for an edge of an even row, 0 for one of an odd row.
    virtual void Draw(TDC& dc, const TPoint& centre, int horizontal) const = 0;
    // The host's mode while the element is selected.
    virtual TMode Mode() const = 0;
    // The event that carries the value to a band, evNothing for none.
    virtual TEvent Event() const = 0;
    // What the band or the meter shows.
    virtual double Value() const = 0;
    // 0 for the empty element only.
    virtual int Occupied() const { return 1; }

    int GetColumn() const { return column; }
    int GetRow() const { return row; }
    TReArea* GetOwner() const { return owner; }
    double GetResistance() const { return resistance; }
    double GetEmf() const { return emf; }
    void SetResistance(double r) { resistance = r; }
    void SetEmf(double e) { emf = e; }
    TReBranch Branch() const { return {resistance, emf}; }
    int GetSelectedMark() const { return selectedMark; }
    void SetSelectedMark(int on) { selectedMark = std::int16_t(on); }

    // The pen of the selection mark: bright magenta.
    static constexpr TColor highlight = TColor(255, 0, 255);

  protected:
    // The element's drawing tools, selected into the DC for its lifetime: the pen of
    // TColour::frg and the brush of TColour::bkg; the DC's pen and brush are put back at the end.
    class TPens {
      public:
        explicit TPens(TDC& dc);
        // The highlight pen when marked, else the ordinary one.
        void Select(int marked);

      private:
        TDC& dc;
        TPen pen;
        TPen mark;
        TBrush brush;
        TPenSaver penSaver;
        TBrushSaver brushSaver;
    };

    // A line between two points relative to the centre.
    static void Line(TDC& dc, const TPoint& c, int x1, int y1, int x2, int y2);
    // The edge's line from node to node.
    static void EdgeLine(TDC& dc, const TPoint& c, int horizontal);
    // What both meters draw after their marks: the reading (none when empty) beside the edge,
    // the round body and the unit in it.
    static void MeterBody(TDC& dc, const TPoint& c, int horizontal, const std::string& reading,
                          const std::string& unit);
    // The reading of a meter: its value while the grid is solved, else nothing.
    std::string Reading() const;
    // Markup placed on c + (dx, dy) by the TA_ flags of align.
    static void Text(TDC& dc, const TPoint& c, int dx, int dy, const std::string& text,
                     unsigned align);

  private:
    std::int16_t column, row;
    TReArea* owner;
    double resistance;
    double emf;
    std::int16_t selectedMark = 0;
};
