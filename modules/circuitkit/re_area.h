// TReArea: the grid editor of the circuit constructor, object 3301. Every edge of the grid of
// nodes holds one element (an empty one at first); a click on an empty edge puts the palette's
// element there, a click on an occupied edge removes its element, and the change tool selects
// an element for the bands. Calculate solves the circuit and lets the meters show their
// readings until the next edit; a short circuit is reported in a message box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "re_grid.h"
#include "re_system.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;
class TRectPNC;
class TReElement;

class TReArea : public TBufWindow {
  public:
    // The palette's items.
    enum TTool { toolWire = 0, toolResistor, toolBattery, toolAmmeter, toolVoltmeter, toolChange };

    TReArea(TObjWindow* parent, int columns, int rows);
    ~TReArea() override;

    // The background, the elements, the nodes and the frame.
    void Show(TDC& dc) const override;

    // ---- What the user does ----------------------------------------------------------------
    // A click at a point of the window (see the header comment); a point that is not nearest
    // to an edge of the grid does nothing.
    void Click(const TPoint& point);
    void SetTool(int tool);
    // For the selected resistor (respectively battery) only; anything else is left alone.
    void SetResistance(double resistance);
    void SetEmf(double emf);
    // Empties every edge.
    void Clear();
    // Solves the circuit: readings on the meters, or the short-circuit box.
    void Calculate();

    // ---- Responses --------------------------------------------------------------------------
    void RfClick(const TEvInfoBase* info);          // TPoint
    void RfSetTool(const TEvInfoBase* info);        // int
    void RfSetResistance(const TEvInfoBase* info);  // double
    void RfSetEmf(const TEvInfoBase* info);         // double
    void RfClear(const TEvInfoBase* info);
    void RfCalculate(const TEvInfoBase* info);

    // ---- State ------------------------------------------------------------------------------
    const TReGrid& GetGrid() const { return grid; }
    // The element of cell (i, j), inside the grid.
    TReElement* GetElement(int i, int j) const;
    TReElement* GetSelected() const { return selected; }
    int GetTool() const { return tool; }
    int IsSolved() const { return solved; }
    const TReSystem& GetSystem() const { return system; }
    TRectPNC* GetClicker() const { return clicker; }
    // The formats of the element labels and of the meter readings.
    const std::string& GetValueFormat() const { return valueFormat; }
    const std::string& GetReadingFormat() const { return readingFormat; }

  private:
    std::unique_ptr<TReElement>& Cell(int i, int j);
    std::unique_ptr<TReElement> NewElement(int kind, int i, int j);
    // Moves the selection mark from the selected element to e (null for none).
    void Select(TReElement* e);
    // The host's mode of the selected element, and its value to the band.
    void UpdateBands();
    // An edit: the readings go until the next calculation.
    void Edited();

    TReGrid grid;
    std::vector<std::unique_ptr<TReElement>> cells;
    TReElement* selected = nullptr;
    TRectPNC* clicker;
    TReSystem system;
    std::int16_t tool = toolWire;
    std::int16_t solved = 0;
    std::string valueFormat;
    std::string readingFormat;
};
