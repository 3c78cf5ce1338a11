#include "re_area.h"

#include "circuitkit_ids.h"
#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "classlib/checks.h"
#include "re_ammeter.h"
#include "re_element.h"
#include "re_emf.h"
#include "re_empty.h"
#include "re_resistor.h"
#include "re_voltmeter.h"
#include "re_wire.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/pnc_rect.h"
#include "scenekit/relief.h"

namespace {
constexpr const char* kSource = "circuitkit";

constexpr int clickerMargin = 3;

TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

}  // namespace

TReArea::TReArea(TObjWindow* parent, int columns, int rows)
    : TBufWindow(parent, ID_GRID, LoadRect(ID_GRID, ModuleOf(parent)), TOWLx::ptZero),
      grid{columns, rows},
      cells(std::size_t(grid.Cells())),
      system(grid),
      valueFormat(TmpString(IDS_VALUEFORMAT, ModuleOf(parent))),
      readingFormat(TmpString(IDS_READINGFORMAT, ModuleOf(parent))) {
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            Cell(i, j) = std::make_unique<TReEmpty>(i, j, this);
        }
    }
    Select(Cell(0, 0).get());
    TRect area = GetRect();
    area.Inflate(-clickerMargin, -clickerMargin);
    clicker = new TRectPNC(this, ID_CLICKER, TPoint(Width() / 2, Height() / 2), area);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TReArea>;
    new THandler(host, ID_EMF, TEvent::evSet, this, &TReArea::RfSetEmf);
    new THandler(host, ID_RESISTANCE, TEvent::evSet, this, &TReArea::RfSetResistance);
    new THandler(host, ID_PALETTE, TEvent::evDefault, this, &TReArea::RfSetTool);
    new THandler(host, ID_CLICKER, TEvent::evSet, this, &TReArea::RfClick);
    new THandler(host, ID_CLEAR, TEvent::evDefault, this, &TReArea::RfClear);
    new THandler(host, ID_CALCULATE, TEvent::evDefault, this, &TReArea::RfCalculate);
}

TReArea::~TReArea() = default;

std::unique_ptr<TReElement>& TReArea::Cell(int i, int j) {
    const int k = grid.CellIndex(i, j);
    CHECK(k >= 0 && k < grid.Cells(), "i < w*h");
    return cells[std::size_t(k)];
}

TReElement* TReArea::GetElement(int i, int j) const {
    return const_cast<TReArea*>(this)->Cell(i, j).get();
}

void TReArea::Show(TDC& dc) const {
    TObjWindow::Show(dc);
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            GetElement(i, j)->Draw(dc, TReGrid::Centre(i, j), TReGrid::IsHorizontal(j) ? 1 : 0);
        }
    }
    const TBrush nodeBrush(TColour::frg);
    for (int j = 0; j < grid.rows; j += 2) {
        for (int i = 0; i < grid.columns; i += 2) {
            const TPoint c = TReGrid::Centre(i, j);
            dc.FillRect(c.x - 1, c.y - 1, c.x + 2, c.y + 2, nodeBrush);
        }
    }
    DrawRelief(dc, GetRect(), rsField, 0);
}

std::unique_ptr<TReElement> TReArea::NewElement(int kind, int i, int j) {
    switch (kind) {
        case toolWire:
            return std::make_unique<TReWire>(i, j, this);
        case toolResistor:
            return std::make_unique<TReResistor>(i, j, this);
        case toolBattery:
            return std::make_unique<TReEmf>(i, j, this);
        case toolAmmeter:
            return std::make_unique<TReAmmeter>(i, j, this);
        case toolVoltmeter:
            return std::make_unique<TReVoltmeter>(i, j, this);
        default:
            return std::make_unique<TReEmpty>(i, j, this);
    }
}

void TReArea::Select(TReElement* e) {
    if (selected) {
        selected->SetSelectedMark(0);
    }
    selected = e;
    if (selected) {
        selected->SetSelectedMark(1);
    }
}

void TReArea::UpdateBands() {
    if (!selected) {
        return;
    }
    GetHost()->SetMode(selected->Mode());
    const double value = selected->Value();
    RaiseEvent(selected->Event(), TEvInfo<double>(&value));
}

void TReArea::Edited() {
    solved = 0;
}

void TReArea::Click(const TPoint& point) {
    const std::optional<TPoint> edge = grid.EdgeAt(point);
    if (!edge) {
        return;
    }
    const int i = edge->x;
    const int j = edge->y;
    std::unique_ptr<TReElement>& cell = Cell(i, j);
    if (tool == toolChange) {
        if (cell.get() == selected || !cell->Occupied()) {
            return;
        }
        Select(cell.get());
        UpdateBands();
        ShowAll();
        return;
    }
    // The selection leaves an element before the element goes.
    if (cell->Occupied()) {
        std::unique_ptr<TReElement> empty = NewElement(-1, i, j);
        if (cell.get() == selected) {
            Select(empty.get());
        }
        cell = std::move(empty);
    } else {
        if (cell.get() == selected) {
            Select(nullptr);
        }
        cell = NewElement(tool, i, j);
        if (tool == toolResistor || tool == toolBattery) {
            Select(cell.get());
        }
    }
    UpdateBands();
    Edited();
    ShowAll();
}

void TReArea::SetTool(int t) {
    tool = std::int16_t(t);
}

void TReArea::SetResistance(double resistance) {
    if (!dynamic_cast<TReResistor*>(selected)) {
        return;
    }
    selected->SetResistance(resistance);
    Edited();
    ShowAll();
}

void TReArea::SetEmf(double emf) {
    if (!dynamic_cast<TReEmf*>(selected)) {
        return;
    }
    selected->SetEmf(emf);
    Edited();
    ShowAll();
}

void TReArea::Clear() {
    Select(nullptr);
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            Cell(i, j) = NewElement(-1, i, j);
        }
    }
    Select(Cell(0, 0).get());
    UpdateBands();
    Edited();
    ShowAll();
}

void TReArea::Calculate() {
    const TReSystem::TResult result =
        system.Calculate([this](int i, int j) { return Cell(i, j)->Branch(); });
    if (result != TReSystem::TResult::solved) {
        solved = 0;
        MessageBox(IDS_SHORTCIRCUIT, IDS_BADCIRCUIT, MB_OK);
        return;
    }
    solved = 1;
    ShowAll();
}

void TReArea::RfClick(const TEvInfoBase* info) {
    if (const auto* p = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        Click(*p->GetData());
    }
}

void TReArea::RfSetTool(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, __LINE__)) {
        SetTool(*v->GetData());
    }
}

void TReArea::RfSetResistance(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetResistance(*v->GetData());
    }
}

void TReArea::RfSetEmf(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetEmf(*v->GetData());
    }
}

void TReArea::RfClear(const TEvInfoBase*) {
    Clear();
}

void TReArea::RfCalculate(const TEvInfoBase*) {
    Calculate();
}
